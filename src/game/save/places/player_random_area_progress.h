/*
 * Keeps what the player has done in a random area, with the campaign there as a nested record.
 */
#pragma once

#include <cstdint>

#include "core/ownership/ref.h"
#include "game/save/places/player_campaign_progress.h"

namespace velmora {

class Archive;

// The player's progress in one random area.
struct PlayerRandomAreaProgress {
  int32_t baseMapId = 0;
  // Made with the record, so a new area already has a campaign: locked, at level 1 and without a
  // map.
  Ref<PlayerCampaignProgress> campaignProgress = MakeRef<PlayerCampaignProgress>();
  int64_t lastUpdateTime = 0;
  int32_t exploreProgress = 0;   // legacy
  int32_t autoExploreLevel = 0;  // legacy
  int32_t totalHexesCompleted = 0;
  int32_t maxUnlockedDifficulty = 0;
  bool wasVisited = false;

  PlayerRandomAreaProgress() = default;
  explicit PlayerRandomAreaProgress(int32_t baseMapId);

  void Fields(Archive& a);
};

}  // namespace velmora
