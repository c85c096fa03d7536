#include "game/progress/kingdom/kingdom_level_mission.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/arena/arena_player.h"
#include "game/arena/i_local_arena_player_provider.h"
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

class KingdomLevelMissionCompleteStage final : public KingdomLevelMission {
 public:
  using KingdomLevelMission::KingdomLevelMission;

  bool IsCompleted() const override {
    const std::string number = std::to_string(dto.stageInfo.stage);
    const auto stage =
        episodeMaps->FindStageInEpisode([&](const LightStageData& node) { return node.stageNumber == number; },
                                        dto.stageInfo.episode, EpisodeType::Story);
    return stage && gameProgressManager->IsComplete(stage->StageId(), SagaDifficulty::Normal);
  }

  std::string GetDescription() const override {
    return Format("Complete stage {0}-{1}", dto.stageInfo.episode, dto.stageInfo.stage);
  }

 private:
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IEpisodeMapLookupService> episodeMaps;
};

class KingdomLevelMissionCounter : public KingdomLevelMission {
 public:
  using KingdomLevelMission::KingdomLevelMission;

  int32_t CurrentValue() const override {
    const SideQuestType scope = dto.isLifetimeCounter ? SideQuestType::Lifetime : SideQuestType::KingdomLevel;
    return actionCounters->GetActionCount(MissionTypeToQuestId(Type()), scope, SubdivisionId());
  }

  std::string GetDescription() const override { return Format(DescriptionFormat(), Counter()); }

 private:
  virtual std::string SubdivisionId() const { return ""; }

  std::string DescriptionFormat() const {
    switch (Type()) {
      case Kind::RecruitHeroes:
        return "Recruit {0} more heroes";
      case Kind::TrainingDummiesUse:
        return "Train hero skills using {0} Training Dummies";
      case Kind::TomesUse:
        return "Train hero stats using {0} Tomes";
      case Kind::FightArenaBattles:
        return "Fight {0} Arena battles";
      case Kind::UpgradePillarsStats:
        return "Upgrade {0} times in the Pillars of Power";
      case Kind::SummonHeroes:
        return "Summon {0} times";
      case Kind::SacrificeHeroes:
        return "Sacrifice {0} heroes";
      case Kind::CollectTournamentPoints:
        return "Collect {0} Tournament points";
      case Kind::AscendHeroes:
        return "Ascend {0} times";
      case Kind::CompleteCampaignStages:
        return "Complete {0} Campaign stages";
      case Kind::CompleteKingTrials:
        return "Complete {0} King's Trials";
      default:
        return AddSpacesToCamelCase(ToString(Type())) + " {0} times";
    }
  }

  Inject<IPlayerActionsCountManager> actionCounters;
};

class KingdomLevelMissionCompleteStoryStagesAtDifficulty final : public KingdomLevelMissionCounter,
                                                                 public IDifficultyMission {
 public:
  using KingdomLevelMissionCounter::KingdomLevelMissionCounter;

  SagaDifficulty GetDifficulty() const override { return dto.difficulty; }

  std::string GetDescription() const override {
    return Format("Complete {0} stages at {1} difficulty", Counter(), difficulties->ui[dto.difficulty].displayName);
  }

 private:
  std::string SubdivisionId() const override { return ToString(dto.difficulty); }

  Inject<SagaDifficultiesConfigObject> difficulties;
};

class KingdomLevelMissionHeroQuery final : public KingdomLevelMission {
 public:
  using KingdomLevelMission::KingdomLevelMission;

  int32_t CurrentValue() const override {
    return PartyQuery::GetCharactersCount(LocalPlayer().AllCharacters(), std::nullopt,
                                          [this](const Character& hero) { return Counts(hero); });
  }

  std::string GetDescription() const override {
    switch (Type()) {
      case Kind::CommandHeroesAtLevel:
        return Format("Command {0} heroes at rank {1} level {2}", Counter(), dto.heroRank, dto.heroLevel);
      case Kind::CommandHeroesAtRank:
        return Format("Command {0} heroes at rank {1}", Counter(), dto.heroRank);
      case Kind::CommandHeroesAtAscendLevel:
        return Format("Command {0} heroes at ascend level {1}", Counter(), dto.heroAscendLevel);
      default:
        return Format("Command {0} heroes", Counter());
    }
  }

 private:
  bool Counts(const Character& hero) const {
    switch (Type()) {
      case Kind::CommandHeroesAtLevel:
        return hero.Rank() > dto.heroRank || (hero.Rank() == dto.heroRank && hero.DisplayLevel() >= dto.heroLevel);
      case Kind::CommandHeroesAtRank:
        return hero.Rank() >= dto.heroRank;
      case Kind::CommandHeroesAtAscendLevel:
        return hero.AscensionLevel() >= dto.heroAscendLevel;
      default:
        return true;
    }
  }
};

class KingdomLevelMissionCompleteTrialLevel final : public KingdomLevelMission, public ITrialMission {
 public:
  using KingdomLevelMission::KingdomLevelMission;

  bool IsAnyTrial() const override { return dto.isAnyType; }
  TomeClass TrialClass() const override { return dto.trialType; }
  int32_t TrialLevel() const override { return dto.trialsLevel; }

  int32_t CurrentValue() const override {
    int32_t highest = 0;
    for (const Ref<RavezezoDefinition>& trial : trials->GetAll()) {
      if (dto.isAnyType || trial->tomeClass == dto.trialType) {
        highest = std::max(highest, gameProgressManager->GetRavezezoLevel(trial->id));
      }
    }
    return highest;
  }

  bool IsCompleted() const override { return CurrentValue() >= dto.trialsLevel; }

  std::string GetDescription() const override {
    return Format("Defeat {0} King's Trials level {1}", ToString(dto.trialType), dto.trialsLevel);
  }

 private:
  Inject<IGameProgressManager> gameProgressManager;
  Inject<RavezezoDefinitionProvider> trials;
};

class KingdomLevelMissionJoinGuild final : public KingdomLevelMission {
 public:
  using KingdomLevelMission::KingdomLevelMission;

  int32_t CurrentValue() const override { return IsCompleted() ? 1 : 0; }

  bool IsCompleted() const override {
    const Ref<ArenaPlayer> arenaPlayer = arena ? arena->LocalArenaPlayer() : nullptr;
    return arenaPlayer && arenaPlayer->HasGuild();
  }

  std::string GetDescription() const override { return "Join a Guild"; }

 private:
  Inject<ILocalArenaPlayerProvider> arena;
};

class BuildingMission : public KingdomLevelMission, public IBuildingTypeMission {
 public:
  using KingdomLevelMission::KingdomLevelMission;

  BuildingType GetBuildingType() const override { return dto.buildingType; }

 protected:
  std::vector<int32_t> StructureLevels() const {
    if (dto.buildingType == BuildingType::Expedition) return LocalPlayer().GetExpeditionManager().ExpeditionLevels();
    std::vector<int32_t> levels;
    for (const Ref<Mine>& mine : LocalPlayer().Mines()) {
      if (!mine->IsOnlineMine()) levels.push_back(mine->Level());
    }
    return levels;
  }
};

class KingdomLevelMissionUpgradeStructureTimes final : public BuildingMission {
 public:
  using BuildingMission::BuildingMission;

  int32_t CurrentValue() const override {
    int32_t upgrades = 0;
    for (const int32_t level : StructureLevels()) upgrades += level - 1;
    return upgrades;
  }

  std::string GetDescription() const override {
    return Format("Upgrade {0} {1} times", ToString(dto.buildingType), Counter());
  }
};

class KingdomLevelMissionUpgradeStructureToLevel final : public BuildingMission {
 public:
  using BuildingMission::BuildingMission;

  int32_t CurrentValue() const override {
    return static_cast<int32_t>(
        std::ranges::count_if(StructureLevels(), [this](int32_t level) { return level >= dto.buildingLevel; }));
  }

  std::string GetDescription() const override {
    return Format("Upgrade {0} {1}{2} to level {3}", Counter(), ToString(dto.buildingType), Counter() >= 2 ? "s" : "",
                  dto.buildingLevel);
  }
};

class KingdomLevelMissionCompleteSpecificCampaignDifficulty final : public KingdomLevelMission {
 public:
  using KingdomLevelMission::KingdomLevelMission;

  // Finishing a campaign is what unlocks its next difficulty.
  bool IsCompleted() const override {
    return std::ranges::any_of(LocalPlayer().Data().infiniteMapsProgress, [this](const auto& area) {
      return (IsAnyCampaign() || area->baseMapId == static_cast<int32_t>(dto.campaignType)) &&
             area->maxUnlockedDifficulty > static_cast<int32_t>(dto.difficulty);
    });
  }

  std::string GetDescription() const override {
    const std::string campaignName = IsAnyCampaign() ? "any" : AddSpacesToCamelCase(ToString(dto.campaignType));
    return "Complete " + campaignName + " campaign at " + difficulties->ui[dto.difficulty].displayName + " difficulty";
  }

 private:
  bool IsAnyCampaign() const { return dto.campaignType == CampaignType::Any; }

  Inject<SagaDifficultiesConfigObject> difficulties;
};

}  // namespace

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

std::string KingdomLevelMission::GetProgressString() const {
  return DoesShowCounter(Type()) ? Format("{0}/{1}", std::min(CurrentValue(), Counter()), Counter()) : "";
}

std::string KingdomLevelMission::ReportedAnalyticsId() const {
  return Format("lvl_{0}_mission_type_{1}", kingdomLevel, static_cast<int32_t>(Type()));
}

Player& KingdomLevelMission::LocalPlayer() const { return *localPlayerProvider->LocalPlayer(); }

}  // namespace velmora
