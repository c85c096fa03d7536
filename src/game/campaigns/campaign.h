#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/ownership/ref.h"
#include "game/campaigns/map/campaign_map_data.h"
#include "game/campaigns/records/campaign_data.h"
#include "game/maps/areas/random_area_data.h"
#include "game/maps/overworld/overworld_map_data.h"
#include "game/save/places/player_campaign_progress.h"

namespace velmora {

struct CharacterData;

// The current map level of a random area: a view over its definition and the saved progress.
class Campaign {
 public:
  struct Target {
    CampaignVictoryConditionType victoryCondition{};
    // A hero, a structure or an item, as the condition has it.
    std::optional<int32_t> id;
  };

  struct OrbsOrRecruits {
    bool hasOrbs = false;
    bool hasRecruits = false;
  };

  struct RescuesAndQuests {
    int32_t rescues = 0;
    int32_t quests = 0;
  };

  Campaign(Ref<RandomAreaData> areaData, Ref<CampaignData> campaignData, Ref<PlayerCampaignProgress> progress)
      : areaData(std::move(areaData)), data(std::move(campaignData)), progress(std::move(progress)) {}

  int32_t MapLevel() const { return progress->mapLevel; }
  int32_t SelectedDifficulty() const { return progress->selectedDifficulty; }
  bool DidSelectDifficulty() const { return progress && progress->didSelectDifficulty; }
  CampaignProgressState State() const { return progress->state; }
  bool IsLocked() const { return State() == CampaignProgressState::Locked; }
  bool AllowSelection() const { return !IsLocked(); }
  bool ShouldAllowStartNewLocation() const { return State() == CampaignProgressState::Available; }
  bool IsGuildCampaign() const { return areaData->areaType == AreaType::Guild; }
  bool IsFinalLevel() const;

  // ---- The hex map ----

  // Empty until the level has been generated.
  const Ref<CampaignMapData>& HexMap() const { return progress->hexMap; }
  // These two need a map.
  Ref<CampaignMapHexData> GetHex(OffsetCoord location) const;
  bool HasUncollectedRewards() const;
  // The hex that the local player is playing, if any.
  Ref<CampaignMapHexData> CurrentLocation() const;
  int32_t NumOfStagesCompleted() const;
  int32_t NumOfStagesInMap() const;
  bool DidCollectAllRewards() const { return NumOfStagesCompleted() == NumOfStagesInMap(); }

  // ---- What the stages hold. These need the level's definition. ----

  Target GetCampaignTarget() const;
  Ref<RandomAreaSpecialLevel> SpecialLevel(int32_t levelId) const { return data->SpecialLevel(levelId, MapLevel()); }
  // The boss, or else the hero to rescue; may be empty.
  Ref<CharacterData> SpecialCharacterForLevel(int32_t levelId) const;
  // A goal that holds a hero pays orbs to a player who owns that hero.
  OrbsOrRecruits HasOrbsOrRecruits(OffsetCoord knownLocation) const;
  RescuesAndQuests NumberOfRescuesAndQuestsForLevel(int32_t levelId) const;
  int32_t NumberOfEnemiesForTile(int32_t tileLevel) const;
  int32_t NumberOfTreasuresForLevel(int32_t tileLevel) const;
  CampaignCollectiblesAndEnemiesCount CollectiblesAndEnemiesCount(const CampaignMapHexData& tile) const;
  // "Haunted Woods 3-12": the area's name, the map level and the tile's level; without a tile the last part is empty.
  // A stage of the campaign goes by it on its loading screen, on its panel and in its reports.
  std::string StageDisplayName(const CampaignMapHexData* tile) const;

  const Ref<RandomAreaData> areaData;
  // Empty until the level has been generated.
  const Ref<CampaignData> data;
  const Ref<PlayerCampaignProgress> progress;

 private:
  bool CanCountStages(const char* what) const;
};

}  // namespace velmora
