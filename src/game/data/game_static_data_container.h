/*
 * Ties the game's static data tables together under one object, so that code holding the container
 * can reach each table from it. Most tables hang from a Ref and are only forward declared here;
 * the random areas, allowed links, settings and milestones are held as members with their own
 * containers or types. The accessors below the data are thin views of milestones: each returns a
 * reference to one of its members and computes nothing, so the milestones object is the single
 * source for unlock stages.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/places/whitelisted_url.h"
#include "game/progress/story/game_progress_milestones.h"

namespace velmora {

// These declarations spare includers of this header the definitions of the tables. Code that reads
// a table's members must include that table's own header.
class ArtifactsBaseData;
class CharactersBaseData;
class ExpeditionDataObject;
struct AbilitiesBaseData;
struct AllEpisodesData;
struct ArenaChallenges;
struct ArtifactSchemesListData;
struct BattleMapsData;
struct BattleStatusesData;
struct CampaignDifficultyScalesObject;
struct CharacterPerAscensionProgressionObject;
struct CharacterPerLevelProgressionObject;
struct CharacterPerRankProgressionObject;
struct CharactersAISchemes;
struct CharactersClassData;
struct ChestOrbsDataObject;
struct ConsumableItems;
struct ExpeditionArtifactDataObject;
struct GameEconomyDataObject;
struct GeneratedOfferDataList;
struct KingdomLevelsData;
struct MainQuestsData;
struct MinesEconomyDataObject;
struct MinesStaticData;
struct OfferDataList;
struct PillarsOfPowerConfigObject;
struct PlayerRewardsPacksData;
struct RandomAreaData;
struct SideQuestsData;
struct WaypointsData;

// The root of the static data. It is loaded once, is whole from then on, and is only read.
class GameStaticDataContainer {
 public:
  // From here to allEpisodesData there is one Ref for each table. A new table needs a forward
  // declaration above and a member here.
  Ref<AbilitiesBaseData> abilitiesBaseData;
  Ref<ArenaChallenges> arenaChallenges;
  Ref<ArtifactSchemesListData> artifactSchemesData;
  Ref<ArtifactsBaseData> artifactsBaseData;
  Ref<BattleMapsData> battleMapsData;
  Ref<BattleStatusesData> battleStatusesData;
  Ref<CharactersAISchemes> charactersAISchemes;
  Ref<CharactersBaseData> charactersBaseData;
  Ref<CharactersClassData> charactersClassData;
  Ref<ConsumableItems> consumableItemsData;
  Ref<MainQuestsData> mainQuestsData;
  Ref<OfferDataList> offerDataList;
  Ref<GeneratedOfferDataList> generatedOfferDataList;
  Ref<PlayerRewardsPacksData> rewardsPacksData;
  Ref<SideQuestsData> sideQuestsData;
  Ref<WaypointsData> waypointsData;
  // The mines are split over two tables: this one says where they stand and at what level, and the
  // next one holds their upgrade economy.
  Ref<MinesStaticData> minesStaticData;
  Ref<MinesEconomyDataObject> minesEconomyDataObject;
  Ref<ChestOrbsDataObject> chestOrbsDataObject;
  Ref<ExpeditionDataObject> expeditionDataObject;
  Ref<ExpeditionArtifactDataObject> expeditionArtifactDataObject;
  Ref<CampaignDifficultyScalesObject> campaignDifficultyScalesData;
  Ref<CharacterPerLevelProgressionObject> characterPerLevelProgressionObject;
  Ref<CharacterPerRankProgressionObject> characterPerRankProgressionObject;
  Ref<CharacterPerAscensionProgressionObject> characterPerAscensionProgressionObject;
  // The prices, rates and weights, including the welcome-back gift and the energy configuration.
  Ref<GameEconomyDataObject> gameEconomyDataObject;
  Ref<PillarsOfPowerConfigObject> pillarsOfPowerConfigObject;
  Ref<KingdomLevelsData> kingdomLevelsData;
  Ref<AllEpisodesData> allEpisodesData;
  // A list of Refs and not one table, so it may be empty, and each area is a separate object.
  std::vector<Ref<RandomAreaData>> randomAreas;
  // Held by value, which is why the header of WhitelistedUrl is included and not just declared.
  std::vector<WhitelistedUrl> whitelistedUrlsData;
  // Looked up by name. As the map is to be read only, use find or at: operator[] would insert an
  // empty string for a missing key, and does not compile on a const map.
  std::map<std::string, std::string> settings;  // the defaults of addresses, links and keys
  // Held by value because the accessors below are inline and need the complete type.
  GameProgressMilestonesDataObject milestones;

  // The stage whose completion unlocks each feature.
  const auto& MinStageForTraining() const { return milestones.minStageForTrainingStageId; }
  // The return type is deduced from the member, so it follows a change of that member's type. The
  // reference points into this container and must not outlive it; a caller that needs the value
  // for longer should copy it.
  const auto& MinStageForBoost() const { return milestones.minStageForBoostStageId; }
  // By its name an upper bound on the learning stages, and not an unlock stage like its
  // neighbours.
  const auto& MaxLearningStage() const { return milestones.maxLearningStageId; }
  const auto& DailyDiamondsStructureNotificationUnlockStage() const {
    return milestones.dailyDiamondsStructureNotificationUnlockStageId;
  }
  const auto& BookNotificationUnlockStage() const { return milestones.bookNotificationUnlockStageId; }
  const auto& AutoBattleUnlockStage() const { return milestones.autoBattleUnlockStageId; }
  const auto& DedOvoArenaUnlockStage() const { return milestones.dedOvoArenaUnlockStageId; }
  const auto& TournamentsUnlockStage() const { return milestones.tournamentsUnlockStageId; }
  const auto& CampaignsUnlockStage() const { return milestones.campaignsUnlockStageId; }
  const auto& KingdomSceneUnlockStage() const { return milestones.kingdomSceneUnlockStageId; }
  const auto& AscensionAltarUnlockStage() const { return milestones.ascensionAltarUnlockStageId; }
  const auto& RankUpAltarUnlockStage() const { return milestones.rankUpAltarUnlockStageId; }
  const auto& GoldMineUnlockStage() const { return milestones.goldMineUnlockStageId; }
  const auto& RavezezoUnlockStage() const { return milestones.ravezezoUnlockStageId; }
  const auto& GuildStoryUnlockStage() const { return milestones.guildStoryUnlockStageId; }
  const auto& GuildCampaignUnlockStage() const { return milestones.guildCampaignUnlockStageId; }
  const auto& ForgeUnlockStage() const { return milestones.forgeUnlockStageId; }
  const auto& DuviriUnlockStage() const { return milestones.duviriUnlockStageId; }
  const auto& TrainingGroundsUnlockStage() const { return milestones.trainingGroundsUnlockStageId; }
  // The member's name has a plural in the middle, saleOfferUnlockStagesId, though the accessor is
  // singular.
  const auto& SaleOfferUnlockStage() const { return milestones.saleOfferUnlockStagesId; }
  // This accessor and the next reorder the words of their members, so search for both names when
  // tracing a use.
  const auto& UnlockArtifactOffersStage() const { return milestones.artifactOffersStageToUnlockId; }
  const auto& BackendOffersStageToUnlock() const { return milestones.backendOffersStageToUnlockId; }
  const auto& VersionBlockingEnabledStage() const { return milestones.versionBlockingEnabledStageId; }
  // From here to CampaignUnlockStageIds the accessors are named in the plural. Keep each apart
  // from its singular namesake: TournamentsUnlockStage and TournamentUnlockStageIds read different
  // members.
  const auto& MineUnlockStageIds() const { return milestones.mineUnlockStageIds; }
  const auto& ExpeditionUnlockStageIds() const { return milestones.expeditionUnlockStageIds; }
  const auto& TournamentUnlockStageIds() const { return milestones.tournamentUnlockStageIds; }
  // The member is blacksmithUnlockStages, without the Ids that the accessor adds; the campaign
  // accessor below does the same.
  const auto& BlacksmithUnlockStageIds() const { return milestones.blacksmithUnlockStages; }
  const auto& CampaignUnlockStageIds() const { return milestones.campaignUnlockStages; }
  const auto& LiveEventsUnlockStage() const { return milestones.liveEventsUnlockStageId; }
  const auto& SagaDifficultyUnlockStage() const { return milestones.sagaDifficultyUnlockStageId; }
  const auto& PlayModesUnlockStage() const { return milestones.playModesUnlockStageId; }
  // Reads seasonsUnlockStageId, with a plural that the accessor drops.
  const auto& SeasonUnlockStage() const { return milestones.seasonsUnlockStageId; }
  const auto& OfferBubbleUnlockStage() const { return milestones.offerBubbleUnlockStageId; }
};

using IGameStaticDataContainer = GameStaticDataContainer;

}  // namespace velmora
