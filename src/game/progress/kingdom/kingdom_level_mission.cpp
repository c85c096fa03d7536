/*
 * Turns the configured missions of a castle level into objects that answer whether they are done
 * and what to show for them. `Create` picks the class from the mission's type. The base class
 * calls a mission done once `CurrentValue` reaches `Counter`, so many classes only supply the
 * value, while those with another target or a plain yes or no override `IsCompleted`. Values are
 * worked out from the player, the action counters or the progress services whenever they are asked
 * for, with nothing cached.
 */
#include "game/progress/kingdom/kingdom_level_mission.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/arena/arena_player.h"
#include "game/arena/i_local_arena_player_provider.h"
#include "game/data/consts/kingdom_consts.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/saga_difficulties_config_object.h"
#include "game/events/trials/ravezezo_definition_provider.h"
#include "game/heroes/character.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/party/party_query.h"
#include "game/player/counters/i_player_actions_count_manager.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

using Kind = KingdomLevelMissionType;
namespace Missions = GameConsts::KingdomLevel::Missions;

// Done when one given story stage is complete on Normal difficulty. It has no running value, so it
// answers `IsCompleted` itself.
class KingdomLevelMissionCompleteStage final : public KingdomLevelMission {
 public:
  using KingdomLevelMission::KingdomLevelMission;

  bool IsCompleted() const override {
    // Stage numbers are kept as text in the stage data, so the configured number is turned into
    // text once, before the search.
    const std::string number = std::to_string(dto.stageInfo.stage);
    const auto stage =
        episodeMaps->FindStageInEpisode([&](const LightStageData& node) { return node.stageNumber == number; },
                                        dto.stageInfo.episode, EpisodeType::Story);
    // A stage that is not found in the episode leaves the mission open.
    return stage && gameProgressManager->IsComplete(stage->StageId(), SagaDifficulty::Normal);
  }

  std::string GetDescription() const override {
    return Missions::CompleteStageDescription(dto.stageInfo.episode, dto.stageInfo.stage);
  }

 private:
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IEpisodeMapLookupService> episodeMaps;
};

// Reads its value from the player's action counters, under the quest id that belongs to the
// mission's type. Subclasses narrow the count through `SubdivisionId`.
class KingdomLevelMissionCounter : public KingdomLevelMission {
 public:
  using KingdomLevelMission::KingdomLevelMission;

  int32_t CurrentValue() const override {
    // A lifetime mission also counts what was done before; the other scope is the counter kept for
    // the castle level.
    const SideQuestType scope = dto.isLifetimeCounter ? SideQuestType::Lifetime : SideQuestType::KingdomLevel;
    return actionCounters->GetActionCount(MissionTypeToQuestId(Type()), scope, SubdivisionId());
  }

  std::string GetDescription() const override { return Missions::CounterMissionDescription(Type(), Counter()); }

 private:
  virtual std::string SubdivisionId() const { return ""; }

  Inject<IPlayerActionsCountManager> actionCounters;
};

// A counter mission narrowed to one difficulty: the difficulty's name is the subdivision under
// which the actions are counted, so that name has to match the one used when they are recorded.
class KingdomLevelMissionCompleteStoryStagesAtDifficulty final : public KingdomLevelMissionCounter,
                                                                 public IDifficultyMission {
 public:
  using KingdomLevelMissionCounter::KingdomLevelMissionCounter;

  SagaDifficulty GetDifficulty() const override { return dto.difficulty; }

  std::string GetDescription() const override {
    return Missions::CompleteStoryStagesAtDifficultyDescription(difficulties->ui[dto.difficulty].displayName,
                                                                Counter());
  }

 private:
  std::string SubdivisionId() const override { return ToString(dto.difficulty); }

  Inject<SagaDifficultiesConfigObject> difficulties;
};

// Counts the local player's heroes that meet the mission's demand; which of the configured hero
// fields matter depends on the mission's type.
class KingdomLevelMissionHeroQuery final : public KingdomLevelMission {
 public:
  using KingdomLevelMission::KingdomLevelMission;

  int32_t CurrentValue() const override {
    return PartyQuery::GetCharactersCount(LocalPlayer().AllCharacters(), std::nullopt,
                                          [this](const Character& hero) { return Counts(hero); });
  }

  std::string GetDescription() const override {
    return Missions::HeroQueryMissionDescription(Type(), Counter(), dto.heroLevel, dto.heroRank, dto.heroAscendLevel);
  }

 private:
  bool Counts(const Character& hero) const {
    switch (Type()) {
      case Kind::CommandHeroesAtLevel:
        // Rank outweighs level. With rank 3 and level 20 asked, a hero of rank 4 at level 1
        // counts, one of rank 3 at level 20 counts, and one of rank 3 at level 19 does not.
        return hero.Rank() > dto.heroRank || (hero.Rank() == dto.heroRank && hero.DisplayLevel() >= dto.heroLevel);
      case Kind::CommandHeroesAtRank:
        return hero.Rank() >= dto.heroRank;
      case Kind::CommandHeroesAtAscendLevel:
        return hero.AscensionLevel() >= dto.heroAscendLevel;
      // Hero missions of any other type count every hero.
      default:
        return true;
    }
  }
};

// Compares the best trial level reached with the level asked. The target is `trialsLevel` and not
// the counter, hence its own `IsCompleted`.
class KingdomLevelMissionCompleteTrialLevel final : public KingdomLevelMission, public ITrialMission {
 public:
  using KingdomLevelMission::KingdomLevelMission;

  bool IsAnyTrial() const override { return dto.isAnyType; }
  TomeClass TrialClass() const override { return dto.trialType; }
  int32_t TrialLevel() const override { return dto.trialsLevel; }

  int32_t CurrentValue() const override {
    // Takes the highest level and not the sum: with trials at 4 and 7 and any class allowed, the
    // value is 7. It stays 0 when no trial matches.
    int32_t highest = 0;
    for (const Ref<RavezezoDefinition>& trial : trials->GetAll()) {
      if (dto.isAnyType || trial->tomeClass == dto.trialType) {
        highest = std::max(highest, gameProgressManager->GetRavezezoLevel(trial->id));
      }
    }
    return highest;
  }

  bool IsCompleted() const override { return CurrentValue() >= dto.trialsLevel; }

  std::string GetDescription() const override { return Missions::CompleteTrialLevel(dto.trialType, dto.trialsLevel); }

 private:
  Inject<IGameProgressManager> gameProgressManager;
  Inject<RavezezoDefinitionProvider> trials;
};

// Here the value follows from `IsCompleted`, the reverse of the base class. Both must stay
// overridden: the base `IsCompleted` asks `CurrentValue`, so the two would otherwise call each
// other without end.
class KingdomLevelMissionJoinGuild final : public KingdomLevelMission {
 public:
  using KingdomLevelMission::KingdomLevelMission;

  int32_t CurrentValue() const override { return IsCompleted() ? 1 : 0; }

  bool IsCompleted() const override {
    // Without an arena provider or an arena player the mission just stays open.
    const Ref<ArenaPlayer> arenaPlayer = arena ? arena->LocalArenaPlayer() : nullptr;
    return arenaPlayer && arenaPlayer->HasGuild();
  }

  std::string GetDescription() const override { return Missions::JOIN_GUILD_MISSION_DESCRIPTION; }

 private:
  Inject<ILocalArenaPlayerProvider> arena;
};

// Shared by the missions about mines and expeditions: it gathers the levels of the player's
// structures of the configured type, and the subclasses turn them into a value.
class BuildingMission : public KingdomLevelMission, public IBuildingTypeMission {
 public:
  using KingdomLevelMission::KingdomLevelMission;

  BuildingType GetBuildingType() const override { return dto.buildingType; }

 protected:
  std::vector<int32_t> StructureLevels() const {
    if (dto.buildingType == BuildingType::Expedition) return LocalPlayer().GetExpeditionManager().ExpeditionLevels();
    std::vector<int32_t> levels;
    for (const Ref<Mine>& mine : LocalPlayer().Mines()) {
      // Online mines are left out, so their levels help no mission.
      if (!mine->IsOnlineMine()) levels.push_back(mine->Level());
    }
    return levels;
  }
};

// Counts upgrades made over all structures of the type, however they are spread.
class KingdomLevelMissionUpgradeStructureTimes final : public BuildingMission {
 public:
  using BuildingMission::BuildingMission;

  int32_t CurrentValue() const override {
    int32_t upgrades = 0;
    // A structure starts at level 1, so its upgrades are its level less one: levels 1, 3 and 4
    // give 0 + 2 + 3 = 5.
    for (const int32_t level : StructureLevels()) upgrades += level - 1;
    return upgrades;
  }

  std::string GetDescription() const override {
    return Missions::UpgradeStructureTimesDescription(dto.buildingType, Counter());
  }
};

// Counts how many structures have reached a level. With level 5 asked, levels 2, 5 and 6 give 2,
// which is then compared with the counter.
class KingdomLevelMissionUpgradeStructureToLevel final : public BuildingMission {
 public:
  using BuildingMission::BuildingMission;

  int32_t CurrentValue() const override {
    return static_cast<int32_t>(
        std::ranges::count_if(StructureLevels(), [this](int32_t level) { return level >= dto.buildingLevel; }));
  }

  std::string GetDescription() const override {
    return Missions::UpgradeStructureToLevelDescription(dto.buildingType, dto.buildingLevel, Counter());
  }
};

// Done when at least one area that counts has gone past the asked difficulty. `RelevantAreas`
// serves both this test and `GoalToOpen`, so the two agree on which areas matter.
class KingdomLevelMissionCompleteSpecificCampaignDifficulty final : public KingdomLevelMission,
                                                                    public ICampaignDifficultyMission {
 public:
  using KingdomLevelMission::KingdomLevelMission;

  // Finishing a campaign is what unlocks its next difficulty.
  bool IsCompleted() const override {
    // The comparison is strict: for a difficulty of value 1 the area must have unlocked 2, since 1
    // alone only means that it can be played. No areas at all gives false.
    return std::ranges::any_of(RelevantAreas(), [this](const Ref<PlayerRandomAreaProgress>& area) {
      return area->maxUnlockedDifficulty > static_cast<int32_t>(dto.difficulty);
    });
  }

  std::vector<Ref<PlayerRandomAreaProgress>> RelevantAreas() const override {
    std::vector<Ref<PlayerRandomAreaProgress>> areas;
    for (const Ref<PlayerRandomAreaProgress>& area : LocalPlayer().Data().infiniteMapsProgress) {
      // Empty entries in the save are skipped. A campaign type's number is also the base map id of
      // its area, so the two must be kept in step.
      if (area && (IsAnyCampaign() || area->baseMapId == static_cast<int32_t>(dto.campaignType))) {
        areas.push_back(area);
      }
    }
    return areas;
  }

  SagaDifficulty GetDifficulty() const override { return dto.difficulty; }

  std::string GetDescription() const override {
    const std::string campaignName = IsAnyCampaign() ? "any" : AddSpacesToCamelCase(ToString(dto.campaignType));
    return Missions::CompleteCampaignDifficultyDescription(campaignName, difficulties->ui[dto.difficulty].displayName);
  }

 private:
  bool IsAnyCampaign() const { return dto.campaignType == CampaignType::Any; }

  Inject<SagaDifficultiesConfigObject> difficulties;
};

}  // namespace

// Types with a class of their own are settled in the switch; the broader counter and hero tests
// then decide for what is left. A new type that fits neither group needs a case here, and callers
// must expect null for one that fits nowhere.
Ref<IKingdomLevelMission> KingdomLevelMission::Create(const KingdomMissionDto& dto, int32_t level) {
  switch (dto.missionType) {
    case Kind::CompleteSpecificStage:
      return MakeRef<KingdomLevelMissionCompleteStage>(dto, level);
    case Kind::CompleteStoryStagesAtDifficulty:
      return MakeRef<KingdomLevelMissionCompleteStoryStagesAtDifficulty>(dto, level);
    case Kind::CompleteTrialByLevel:
      return MakeRef<KingdomLevelMissionCompleteTrialLevel>(dto, level);
    case Kind::UpgradeStructure:
      return MakeRef<KingdomLevelMissionUpgradeStructureTimes>(dto, level);
    case Kind::JoinGuild:
      return MakeRef<KingdomLevelMissionJoinGuild>(dto, level);
    case Kind::CompleteCampaignDifficulty:
      return MakeRef<KingdomLevelMissionCompleteSpecificCampaignDifficulty>(dto, level);
    case Kind::UpgradeSpecificStructureToLevel:
      return MakeRef<KingdomLevelMissionUpgradeStructureToLevel>(dto, level);
    default:
      break;
  }
  if (IsCounter(dto.missionType)) return MakeRef<KingdomLevelMissionCounter>(dto, level);
  if (IsHeroQuery(dto.missionType)) return MakeRef<KingdomLevelMissionHeroQuery>(dto, level);
  VortisanLogger::LogWarning("No handling found for mission type " + ToString(dto.missionType), "KingdomLevelManager");
  return nullptr;
}

ICampaignDifficultyMission::Goal ICampaignDifficultyMission::GoalToOpen() const {
  const std::vector<Ref<PlayerRandomAreaProgress>> areas = RelevantAreas();
  // With no area or several there is no single place to lead to, so the default goal, the list of
  // all campaigns, is given.
  if (areas.size() != 1) return {};
  const PlayerRandomAreaProgress& area = *areas.front();
  const int32_t difficulty = static_cast<int32_t>(GetDifficulty());
  // This plain pointer stays valid because `areas` holds the area until the method ends.
  const PlayerCampaignProgress* campaign = area.campaignProgress.Get();
  if (!campaign || campaign->state == CampaignProgressState::Locked || area.maxUnlockedDifficulty < difficulty) {
    return {};
  }
  if (!campaign->didSelectDifficulty) return {Screen::AreaCampaigns, area.baseMapId};
  // For a mission on difficulty 1, an area now set to 1 opens its map, while one set to 2 falls
  // through to the list.
  if (campaign->selectedDifficulty == difficulty) return {Screen::AreaTileMap, area.baseMapId};
  return {};
}

std::string KingdomLevelMission::GetProgressString() const {
  // The value is capped at the target for show only: 7 of 5 reads "5/5".
  return DoesShowCounter(Type()) ? Format("{0}/{1}", std::min(CurrentValue(), Counter()), Counter()) : "";
}

std::string KingdomLevelMission::ReportedAnalyticsId() const {
  // The type goes in as its number, so renumbering the mission types would change the ids that are
  // reported.
  return Format("lvl_{0}_mission_type_{1}", kingdomLevel, static_cast<int32_t>(Type()));
}

// The provider is asked on each call and its answer is used unchecked, so there must be a local
// player whenever a mission reads one.
Player& KingdomLevelMission::LocalPlayer() const { return *localPlayerProvider->LocalPlayer(); }

}  // namespace velmora
