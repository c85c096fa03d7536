/*
 * Checks loaded game data for repeated ids, references to ids that do not exist, short tables and
 * other values that contradict each other. CheckStaticData covers the shared data: constructing a
 * Checker gathers the known ids, and its Check then compares the references against them.
 * CheckStage does the same for a single stage and the node that stands for it in its episode. Both
 * only add to the problems, so the caller has to call ThrowIfAny. Records that are reported by
 * reference need a place set beforehand, or the lookup of their place throws.
 */
#include "game/data/content/static_data_checks.h"

#include <nlohmann/json.hpp>
#include <set>

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "core/text/version.h"
#include "game/arena/challenges/arena_challenge_data.h"
#include "game/battle/effects/battle_rule.h"
#include "game/battle/effects/character_battle_status_data.h"
#include "game/data/abilities/ability_base_data.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/artifacts/artifact_scheme_data.h"
#include "game/data/consts/character_consts.h"
#include "game/data/content/content_problems.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_class_data.h"
#include "game/data/heroes/characters_ai_schemes.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/data/offers/offer_data.h"
#include "game/data/places/expedition_data_object.h"
#include "game/data/progression/character_tier_configs.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/maps/areas/expedition_data.h"
#include "game/maps/areas/random_area_data.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/maps/overworld/waypoints_data.h"
#include "game/maps/spawning/enemy_spawn_probabilities.h"
#include "game/progress/quests/quests_data.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/shops/player_rewards_pack_data.h"

namespace velmora {

namespace {

using Ids = std::set<int32_t>;

// Reports the ids that repeat and returns them all.
template <typename Record, typename IdOf>
auto UniqueIds(const std::vector<Ref<Record>>& records, IdOf idOf, ContentProblems& problems) {
  // The id type follows from idOf, which may be a member, a method or a lambda, so the same code
  // serves number ids and text ids.
  std::set<std::remove_cvref_t<std::invoke_result_t<IdOf, Record&>>> ids;
  for (const Ref<Record>& record : records) {
    const auto id = std::invoke(idOf, *record);
    // The first record with an id passes and each later one is reported, so three records that
    // share an id give two problems.
    if (!ids.insert(id).second) problems.Add(record, Format("repeats the id {0}", id));
  }
  return ids;
}

// In a reference, 0 and below stand for none.
template <typename Place>
void RequireKnown(const Place& place, std::string_view field, const std::vector<int32_t>& references, const Ids& known,
                  ContentProblems& problems) {
  for (int32_t id : references) {
    // With 1 and 2 known, the references 0 and 7 give one problem, for the 7. The place may be a
    // record or plain text, as ContentProblems::Add accepts both.
    if (id > 0 && !known.contains(id)) problems.Add(place, Format("{0} names the unknown id {1}", field, id));
  }
}

class Checker {
 public:
  Checker(const GameStaticDataContainer& data, ContentProblems& problems) : data(data), problems(problems) {}

  // The order here affects only the order of the reported lines, since the id sets are complete
  // before this runs.
  void Check() const {
    for (const auto& character : data.charactersBaseData->charactersBase) CheckCharacter(character);
    for (const auto& ability : data.abilitiesBaseData->abilitiesBase) CheckAbility(ability);
    for (const auto& artifact : data.artifactsBaseData->allArtifacts) CheckArtifact(artifact);
    CheckOtherReferences();
    CheckOtherIds();
    CheckTables();
    CheckEpisodes();
  }

 private:
  template <typename Record>
  void Require(const Ref<Record>& record, std::string_view field, const std::vector<int32_t>& references,
               const Ids& known) const {
    RequireKnown(record, field, references, known, problems);
  }

  template <typename Record>
  void CheckVersion(const Ref<Record>& record) const {
    const std::string& version = record->minimumAppVersion;
    // An empty version is accepted; only text that is present has to parse.
    if (!version.empty() && !Version::TryParse(version)) problems.Add(record, "minimumAppVersion is no version number");
  }

  void CheckCharacter(const Ref<CharacterBaseData>& character) const {
    // References treat 0 and below as none, so a character with such an id could never be checked
    // as the target of a reference.
    if (character->id < 1) problems.Add(character, "id must be above 0");
    CheckVersion(character);
    // A single id is wrapped in braces to make a list of one, so that single and multiple
    // references share one check. An id of 0 passes as no reference.
    Require(character, "classId", {character->classId}, classes);
    Require(character, "abilities", character->abilities, abilities);
    Require(character, "defendAbilityId", {character->defendAbilityId}, abilities);
    Require(character, "immunities", character->immunities, statuses);
    Require(character, "artifactScheme", {character->artifactScheme}, artifactSchemes);
    for (const AreaStatuses& status : character->scenaryStatuses)
      Require(character, "scenaryStatuses", {status.statusId}, statuses);
    for (const CharacterAIOption& option : character->aiOptions)
      Require(character, "aiOptions", {option.scheme}, aiSchemes);
  }

  void CheckAbility(const Ref<AbilityBaseData>& ability) const {
    Require(ability, "battleStatusID", {ability->battleStatusID}, statuses);
    Require(ability, "derivedAbility", {ability->derivedAbility}, abilities);
    // Abilities refer to characters and characters to abilities, which works in any order because
    // both id sets are built up front.
    Require(ability, "spawnIDs", ability->spawnIDs, characters);
  }

  void CheckArtifact(const Ref<ArtifactData>& artifact) const {
    if (artifact->Stars() != 1)
      problems.Add(artifact, Format("itemID must be from 0 to {0}", ArtifactData::ARTIFACT_TIER_JUMPS - 1));
    Require(artifact, "allowedHeroes", artifact->allowedHeroes, characters);
  }

  void CheckOtherReferences() const {
    for (const auto& heroClass : data.charactersClassData->classes) {
      // Classes refer to each other here, and a class may come before the one it names.
      for (const CharacterClassEffect& effect : heroClass->effects)
        Require(heroClass, "effects", {effect.classId}, classes);
    }
    for (const auto& status : data.battleStatusesData->allStatuses) {
      Require(status, "clearsStatuses", status->clearsStatuses, statuses);
      Require(status, "negatesStatuses", status->negatesStatuses, statuses);
    }
    for (const auto& challenge : data.arenaChallenges->allChallenges) {
      Require(challenge, "requiredCharacterIds", challenge->requiredCharacterIds, characters);
      Require(challenge, "enemyIDs", challenge->enemyIDs, characters);
    }
    for (const auto& area : data.randomAreas) {
      // Each unknown enemy gets its own line under the same area, as the message holds the id but
      // not the position in the list.
      for (const EnemiesPerMapLevel& enemy : area->enemiesConfig.enemiesPerMapLevels)
        Require(area, "enemiesConfig", {enemy.characterId}, characters);
    }
    for (const auto& quest : data.mainQuestsData->allQuests) CheckVersion(quest);
    for (const auto& quest : data.sideQuestsData->sideQuests) CheckVersion(quest);
  }

  // Covers ids that no reference check here looks up, so the returned sets are dropped and only
  // the reports matter. Characters, classes, abilities, statuses and the two kinds of scheme had
  // their ids checked when the members below were built.
  void CheckOtherIds() const {
    // Items need a unique id only within their type: item 3 of one type and item 3 of another give
    // different keys.
    const auto itemKey = [](const ConsumableItemData& item) {
      return Format("{0} of {1}", item.itemID, ToString(item.type));
    };
    UniqueIds(data.consumableItemsData->consumableItems, itemKey, problems);
    UniqueIds(data.artifactsBaseData->allArtifacts, &ArtifactData::itemID, problems);
    UniqueIds(data.mainQuestsData->allQuests, &QuestData::questID, problems);
    UniqueIds(data.waypointsData->waypoints, &Waypoint::waypointId, problems);
    UniqueIds(data.rewardsPacksData->packs, &PlayerRewardsPackData::serialId, problems);
    UniqueIds(data.offerDataList->offers, &OfferData::UniqueIdWithFallback, problems);
    UniqueIds(data.arenaChallenges->allChallenges, &ArenaChallengeData::baseChallengeId, problems);
    UniqueIds(data.expeditionDataObject->expeditionsData, &ExpeditionData::id, problems);
    UniqueIds(data.randomAreas, &RandomAreaData::baseMapId, problems);
  }

  void CheckTables() const {
    using namespace GameConsts::Characters;
    // Only a shortage is reported, so a table may have more rows than needed.
    problems.RequireRows("data/levels.json", data.characterPerLevelProgressionObject->configs.size(), CONFIG_MAX_LEVEL);
    problems.RequireRows("data/ranks.json", data.characterPerRankProgressionObject->configs.size(), MAX_RANK);
    // Ascension counts from 0, so a maximum of 5 would need 6 rows.
    problems.RequireRows("data/ascensions.json", data.characterPerAscensionProgressionObject->configs.size(),
                         MAX_ASCENSION_LEVEL + 1);
    // Taken from the enum, so a new artifact position makes every scheme that lacks a row for it
    // show up here.
    const size_t positions = EnumValues<ArtifactPositions>().size();
    for (const auto& scheme : data.artifactSchemesData->artifactSchemes) {
      if (scheme->types.size() < positions) problems.Add(scheme, Format("types needs {0} rows", positions));
    }
  }

  void CheckEpisodes() const {
    for (EpisodeType type : EnumValues<EpisodeType>()) {
      // Numbers are compared within one type, so a story episode and a guild episode may both be
      // number 1.
      UniqueIds(
          data.allEpisodesData->OfType(type),
          [](const EpisodeIndex& episode) { return episode.episodeData->episodeNumber; }, problems);
    }
    // Stage ids must be unique across all episodes, not just within one, because the milestones
    // name a stage by its id alone.
    const std::set<std::string> stages =
        UniqueIds(data.allEpisodesData->AllStages(), &LightStageData::stageId, problems);
    // Every text among the milestones, but for the names of campaign areas, is a stage's id.
    const nlohmann::json milestones = nlohmann::json::parse(ToJson(data.milestones)).flatten();
    // Flattening turns nested data into pairs of path and value: {"a": {"b": ["x"]}} becomes
    // "/a/b/0" with "x". New text fields in the milestones are therefore checked as stage ids too,
    // unless they are exempted here.
    for (const auto& [path, value] : milestones.items()) {
      if (!value.is_string() || value == "" || path.ends_with("/areaName") || stages.contains(value.get<std::string>()))
        continue;
      // The leading slash of the path is dropped for the message.
      problems.Add("data/milestones.json", Format("{0} names the unknown stage {1}", path.substr(1), value.dump()));
    }
  }

  // These two must stay above the id sets. Members are initialised in the order they are declared,
  // and the initialisers below read data and report repeated ids to problems.
  const GameStaticDataContainer& data;
  ContentProblems& problems;
  Ids characters = UniqueIds(data.charactersBaseData->charactersBase, &CharacterBaseData::id, problems);
  Ids classes = UniqueIds(data.charactersClassData->classes, &CharacterClassData::id, problems);
  Ids abilities = UniqueIds(data.abilitiesBaseData->abilitiesBase, &AbilityBaseData::id, problems);
  Ids statuses = UniqueIds(data.battleStatusesData->allStatuses, &CharacterBattleStatusData::id, problems);
  Ids artifactSchemes = UniqueIds(data.artifactSchemesData->artifactSchemes, &ArtifactSchemeData::id, problems);
  Ids aiSchemes = UniqueIds(data.charactersAISchemes->aiSchemes, &CharactersAIScheme::id, problems);
};

}  // namespace

void CheckStaticData(const GameStaticDataContainer& data, ContentProblems& problems) {
  // The tables are dereferenced without a test for null, so the data must be loaded in full before
  // this call.
  Checker(data, problems).Check();
}

void CheckStage(const StageData& stage, const LightStageData& node, const GameStaticDataContainer& data,
                ContentProblems& problems) {
  // Problems are reported under this file name as text, so the stage needs no place set for it.
  const std::string file = node.DefinitionName() + ".json";
  if (stage.stageID != node.stageId)
    problems.Add(file, Format("stageID must be \"{0}\", as in its episode", node.stageId));

  Ids characters;
  // A plain insert, because repeated character ids are already reported by CheckStaticData and
  // would otherwise show up again for each stage.
  for (const auto& character : data.charactersBaseData->charactersBase) characters.insert(character->id);
  RequireKnown(file, "bossCharacterId", {stage.bossCharacterId}, characters, problems);
  RequireKnown(file, "recruitCharacterId", {stage.recruitCharacterId}, characters, problems);
  // As in the other reference checks, a characterId of 0 or below passes as none.
  for (const SingleEnemyProbability& enemy : stage.spawnProbabilities->enemyProbabilities)
    RequireKnown(file, "enemyProbabilities", {enemy.characterId}, characters, problems);
  for (size_t i = 0; i < stage.startRules.size(); ++i) {
    const BattleRule::Integrity integrity = stage.startRules[i].ValidateRuleDataIntegrity();
    // A rule judges its own data; only its message is taken over, with the index in startRules to
    // find it by.
    if (!integrity.valid) problems.Add(file, Format("startRules[{0}]: {1}", i, Trim(integrity.message)));
  }
  for (const auto& battle : stage.GetAllPotentialBattles()) {
    const CustomEnemyDefinition& party = battle->customEnemyDefinition;
    // Parties are checked for each battle the stage could produce, so an unknown character is
    // found even in a battle that is rarely picked.
    RequireKnown(file, "customEnemyDefinition", party.characterIds, characters, problems);
    // Such a party fights at the stage's level: a level of its own would only mislead.
    if (!party.customAttributes && (party.level != 0 || party.rank != 0 || party.ascensionLevel != 0))
      problems.Add(file, "customEnemyDefinition sets a level, rank or ascension without customAttributes");
  }
}

}  // namespace velmora
