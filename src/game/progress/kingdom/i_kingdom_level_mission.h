#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"

#include "game/data/enums/saga_difficulty.h"
#include "game/player/items/item_kinds.h"
#include "game/progress/kingdom/building_type.h"
#include "game/progress/missions/mission_type.h"

namespace velmora {

struct PlayerRandomAreaProgress;

// A task to finish before the castle can be raised. It reads the player's present state on every call.
class IKingdomLevelMission {
 public:
  virtual ~IKingdomLevelMission() = default;

  virtual bool IsCompleted() const = 0;
  virtual std::string GetDescription() const = 0;
  virtual KingdomLevelMissionType Type() const = 0;
  // The target.
  virtual int32_t Counter() const = 0;
  // As in "3/5"; empty for a mission that shows no counter.
  virtual std::string GetProgressString() const = 0;
  virtual std::string ReportedAnalyticsId() const = 0;
};

// A mission about mines or expeditions.
class IBuildingTypeMission {
 public:
  virtual ~IBuildingTypeMission() = default;

  virtual BuildingType GetBuildingType() const = 0;
};

// A mission about the story's stages on one difficulty.
class IDifficultyMission {
 public:
  virtual ~IDifficultyMission() = default;

  virtual SagaDifficulty GetDifficulty() const = 0;
};

// A mission won at a level of the King's Trials.
class ITrialMission {
 public:
  virtual ~ITrialMission() = default;

  // Any trial counts, whatever its class.
  virtual bool IsAnyTrial() const = 0;
  virtual TomeClass TrialClass() const = 0;
  virtual int32_t TrialLevel() const = 0;
};

// A mission won at a difficulty of the campaigns.
class ICampaignDifficultyMission {
 public:
  // Where its "Go" leads: the list of all campaigns, the campaigns of one area, or the map of an area's campaign.
  enum class Screen { CampaignsList, AreaCampaigns, AreaTileMap };
  struct Goal {
    Screen screen = Screen::CampaignsList;
    int32_t areaId = 0;
  };

  virtual ~ICampaignDifficultyMission() = default;

  // The progress of the areas that count: all of them for any campaign, else the one of the mission's campaign.
  virtual std::vector<Ref<PlayerRandomAreaProgress>> RelevantAreas() const = 0;
  virtual SagaDifficulty GetDifficulty() const = 0;
  // A single open area that has reached the difficulty leads to its campaigns while no difficulty was chosen there,
  // and to its map when the mission's one was; anything else to the list of all campaigns.
  Goal GoalToOpen() const;
};

}  // namespace velmora
