/*
 * Builds the container of static game data from a content store and checks it before handing it
 * out. A reader fills the container group by group, heroes first, then progression, economy and
 * world, and notes where each listed record came from so that a later problem can be tied to its
 * place. Problems are gathered during the run and thrown together at the end, while a null record
 * stops the reading at once. A second entry point works on a container that is already filled: it
 * follows the episodes to each stage definition and checks it against that container.
 */
#include "game/data/content/static_data_loader.h"

#include "game/arena/challenges/arena_challenge_data.h"
#include "game/battle/effects/character_battle_status_data.h"
#include "game/battle/records/battle_data.h"
#include "game/campaigns/records/campaign_map_level.h"
#include "game/data/abilities/ability_base_data.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/artifacts/artifact_scheme_data.h"
#include "game/data/content/authored_character.h"
#include "game/data/content/content_problems.h"
#include "game/data/content/content_store.h"
#include "game/data/content/episodes_loader.h"
#include "game/data/content/key_rows.h"
#include "game/data/content/static_data_checks.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/economy/mines_static_data.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_class_data.h"
#include "game/data/heroes/characters_ai_schemes.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/data/offers/offer_data.h"
#include "game/data/places/expedition_data_object.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/pillars/pillars_config.h"
#include "game/maps/areas/expedition_data.h"
#include "game/maps/areas/random_area_data.h"
#include "game/maps/overworld/waypoints_data.h"
#include "game/progress/kingdom/kingdom_level_config.h"
#include "game/progress/quests/quests_data.h"
#include "game/rewards/records/chest_orbs_data_object.h"
#include "game/rewards/records/expedition_artifact_data_object.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/shops/player_rewards_pack_data.h"

namespace velmora {

namespace {

// Meant for a single Read: the container and the gathered problems are created with the reader,
// and Read hands out that same container. The store is held by reference and has to outlive the
// reader.
class StaticDataReader {
 public:
  explicit StaticDataReader(const ContentStore& store) : store(store) {}

  // The checks get the whole container, so each reading step has to come before them. ThrowIfAny
  // stands before the return so that a container with recorded problems does not reach the caller.
  Ref<GameStaticDataContainer> Read() {
    ReadHeroes();
    ReadProgression();
    ReadEconomy();
    ReadWorld();
    CheckStaticData(*data, problems);
    problems.ThrowIfAny();
    return data;
  }

 private:
  // Loads one family of records and ties each record to its source. The places run parallel to the
  // records, so places[2] names records[2], both in the null error and in later reports. Null
  // entries are refused here because callers such as ReadCharacters use the records without
  // testing them.
  template <typename Record>
  std::vector<Ref<Record>> Family(const std::string& name) {
    std::vector<std::string> places;
    std::vector<Ref<Record>> records = store.LoadFamily<Ref<Record>>("data/" + name, &places);
    for (size_t index = 0; index < records.size(); ++index) {
      if (!records[index]) throw ContentError(places[index] + ": is null");
      problems.SetPlace(records[index].Get(), places[index]);
    }
    return records;
  }

  // An asset that is nothing but one list.
  template <typename Asset, typename Record>
  Ref<Asset> ListAsset(std::vector<Ref<Record>> Asset::* list, const std::string& name) {
    // The member pointer says which vector to fill and also lets the compiler deduce Asset and
    // Record, so callers pass just the member and the family name.
    auto asset = MakeRef<Asset>();
    (*asset).*list = Family<Record>(name);
    return asset;
  }

  // For rows held by value rather than by Ref: there is no null to refuse, and no place is
  // recorded for them.
  template <typename Asset, typename Row>
  Ref<Asset> Table(std::vector<Row> Asset::* rows, const std::string& name) const {
    auto asset = MakeRef<Asset>();
    (*asset).*rows = store.LoadFamily<Row>("data/" + name);
    return asset;
  }

  // The content holds key rows, which ExpandKeyRows turns into the rows the asset keeps. For
  // "levels" it reads the family "data/levels" and passes "data/levels.json" along as the file's
  // name. KeyRow appears in no argument, so callers must spell out both types.
  template <typename Asset, typename KeyRow>
  Ref<Asset> KeyRowTable(const std::string& name) const {
    return MakeRef<Asset>(Asset{ExpandKeyRows(store.LoadFamily<KeyRow>("data/" + name), "data/" + name + ".json")});
  }

  // Puts each character in the hero list and appends the abilities unpacked from its kit to the
  // shared ability list. That list must therefore exist before this runs.
  void ReadCharacters() {
    data->charactersBaseData = MakeRef<CharactersBaseData>();
    for (const Ref<AuthoredCharacter>& character : Family<AuthoredCharacter>("characters")) {
      data->charactersBaseData->charactersBase.push_back(character);
      for (const Ref<AbilityBaseData>& ability : character->UnpackKit()) {
        // A kit ability is not an entry of the abilities family, so its place is put together from
        // the hero's and the ability's names.
        problems.SetPlace(ability.Get(), "the kit of " + character->displayName + ": " + ability->name);
        data->abilitiesBaseData->abilitiesBase.push_back(ability);
      }
    }
  }

  void ReadHeroes() {
    data->charactersClassData = ListAsset(&CharactersClassData::classes, "classes");
    data->charactersAISchemes = ListAsset(&CharactersAISchemes::aiSchemes, "ai_schemes");
    // Has to come before ReadCharacters, which appends to this list; assigned afterwards, it would
    // replace the object and lose the kit abilities.
    data->abilitiesBaseData = ListAsset(&AbilitiesBaseData::abilitiesBase, "abilities");
    data->abilitiesBaseData->varTypes = store.LoadFamily<AbilityVarBase>("data/ability_vars");
    ReadCharacters();
    data->battleStatusesData = ListAsset(&BattleStatusesData::allStatuses, "battle_statuses");
    data->artifactsBaseData = ListAsset(&ArtifactsBaseData::allArtifacts, "artifacts");
    data->artifactSchemesData = ListAsset(&ArtifactSchemesListData::artifactSchemes, "artifact_schemes");
  }

  void ReadProgression() {
    data->characterPerLevelProgressionObject = KeyRowTable<CharacterPerLevelProgressionObject, LevelKeyRow>("levels");
    data->characterPerRankProgressionObject = Table(&CharacterPerRankProgressionObject::configs, "ranks");
    data->characterPerAscensionProgressionObject =
        Table(&CharacterPerAscensionProgressionObject::configs, "ascensions");
    data->pillarsOfPowerConfigObject = store.LoadOrDefault<PillarsOfPowerConfigObject>("data/pillars");
    data->kingdomLevelsData = ListAsset(&KingdomLevelsData::kingdomLevelConfigs, "kingdom_levels");
    data->mainQuestsData = ListAsset(&MainQuestsData::allQuests, "main_quests");
    data->sideQuestsData = ListAsset(&SideQuestsData::sideQuests, "side_quests");
    // The container holds the milestones by value, so they are copied out of the loaded object.
    data->milestones = *store.LoadOrDefault<GameProgressMilestonesDataObject>("data/milestones");
  }

  void ReadEconomy() {
    data->gameEconomyDataObject = store.Load<GameEconomyDataObject>("data/economy");
    data->consumableItemsData = ListAsset(&ConsumableItems::consumableItems, "items");
    data->offerDataList = ListAsset(&OfferDataList::offers, "offers");
    data->generatedOfferDataList = ListAsset(&GeneratedOfferDataList::generatedOffers, "generated_offers");
    data->rewardsPacksData = ListAsset(&PlayerRewardsPacksData::packs, "reward_packs");
    data->chestOrbsDataObject = store.LoadOrDefault<ChestOrbsDataObject>("data/chest_orbs");
    data->minesEconomyDataObject = KeyRowTable<MinesEconomyDataObject, UpgradeMineEconomyData>("mine_levels");
    data->expeditionArtifactDataObject = store.LoadOrDefault<ExpeditionArtifactDataObject>("data/expedition_artifacts");
    data->whitelistedUrlsData = store.LoadFamily<WhitelistedUrl>("data/whitelisted_urls");
    // decltype ties the loaded type to the member, so a change of the member's type is followed
    // here.
    data->settings = *store.LoadOrDefault<decltype(data->settings)>("data/settings");
  }

  void ReadWorld() {
    // The loader of episodes shares this reader's problems, so whatever it records there is thrown
    // together with the rest.
    data->allEpisodesData = LoadEpisodes(store, problems);
    data->waypointsData = ListAsset(&WaypointsData::waypoints, "waypoints");
    data->minesStaticData = ListAsset(&MinesStaticData::datas, "mines");
    data->expeditionDataObject = ListAsset(&ExpeditionDataObject::expeditionsData, "expeditions");
    data->randomAreas = Family<RandomAreaData>("campaigns");
    data->campaignDifficultyScalesData =
        Table(&CampaignDifficultyScalesObject::difficultyScales, "campaign_difficulty_scales");
    data->battleMapsData = ListAsset(&BattleMapsData::maps, "battle_maps");
    data->arenaChallenges = ListAsset(&ArenaChallenges::allChallenges, "challenges");
  }

  const ContentStore& store;
  // Created up front, since each reading step assigns into it.
  Ref<GameStaticDataContainer> data = MakeRef<GameStaticDataContainer>();
  ContentProblems problems;
};

}  // namespace

// The reader lasts for this one expression; the returned Ref keeps the container alive after it.
Ref<GameStaticDataContainer> LoadStaticData(const ContentStore& store) { return StaticDataReader(store).Read(); }

// Needs a container whose episodes are loaded. Failed checks of all stages are gathered before
// anything is thrown, so one run can report several stages, but a definition that cannot be read
// ends the run at once.
void CheckStageDefinitions(const ContentStore& store, const GameStaticDataContainer& data) {
  ContentProblems problems;
  for (const Ref<LightStageData>& node : data.allEpisodesData->AllStages()) {
    CheckStage(*store.Load<StageData>(node->DefinitionName()), *node, data, problems);
  }
  problems.ThrowIfAny();
}

}  // namespace velmora
