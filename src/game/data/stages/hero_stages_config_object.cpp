/*
 * Names the fields of the hero stage tables for the archive, from the whole configuration down to
 * the single pairing of a hero with a stage.
 */
#include "game/data/stages/hero_stages_config_object.h"

#include "core/json/archive.h"

namespace velmora {

void HeroStageDefinition::Fields(Archive& a) {
  a("characterId", characterId);
  a("stageId", stageId);
}

void HeroStagesData::Fields(Archive& a) { a("definitions", definitions); }

void HeroStagesConfigObject::Fields(Archive& a) {
  a("rewardBundleForRarityMap", rewardBundleForRarityMap);
  a("heroStagesPerDifficulty", heroStagesPerDifficulty);
}

}  // namespace velmora
