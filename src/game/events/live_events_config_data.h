#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/text/enum.h"
#include "game/data/tables/per_enum_data.h"

namespace velmora {

class Archive;

VELMORA_ENUM(UpgradeHeroInfoType, LevelUp = 0, RankUp = 1, Ascend = 2, RarityMultiplier = 3);

struct LiveEventSingleInfoData {
  std::string icon;
  std::string textFormat;

  void Fields(Archive& a);
};

struct UpgradeHeroEventInfoConfig : LiveEventSingleInfoData {
  using InfoType = UpgradeHeroInfoType;

  InfoType type = InfoType::LevelUp;
  std::string title;

  void Fields(Archive& a);
};

struct UpgradeHeroEventConfig {
  std::vector<int32_t> levelUpPointsPerRank;  // For every tenth level, by rank minus one.
  std::vector<int32_t> rankUpPoints;          // By the rank before.
  std::vector<int32_t> ascensionPoints;       // By the ascension level reached, minus one.
  std::vector<UpgradeHeroEventInfoConfig> infoConfigs;

  void Fields(Archive& a);
};

struct SummonEventConfig {
  std::optional<PerRarityData<int32_t>> heroMultiplierPerRarity;

  void Fields(Archive& a);
};

// The numbers and texts of live events that the backend does not send.
struct LiveEventsConfigData {
  UpgradeHeroEventConfig upgradeHeroEventConfig;
  SummonEventConfig summonEventConfig;
  std::string tomesEventInfoFormat;
  std::string heroStageEventInfoFormat;
  std::vector<std::string> tokenSprites;  // What points look like, by an event's `tokenId`.

  void Fields(Archive& a);
};

using ILiveEventsConfigData = LiveEventsConfigData;

}  // namespace velmora
