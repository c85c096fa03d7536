/*
 * Ties each field to its key in an Archive, nested records included, so the strings here are the
 * data format.
 */
#include "game/save/migrations/quest_to_stage_migration_data.h"

#include "core/json/archive.h"

namespace velmora {

void QuestToStageMigrationData::QuestToStages::Fields(Archive& a) {
  a("questId", questId);
  a("stages", stages);
  a("currentStage", currentStage);
  a("currentEpisodeIndex", currentEpisodeIndex);
}

void QuestToStageMigrationData::Fields(Archive& a) { a("data", data); }

}  // namespace velmora
