#pragma once

#include <cstdint>
#include <vector>

#include "game/player/configuration/configuration_data_holder.h"

namespace velmora {

class Archive;

// What the healing pickups of explore mode restore, as shares of maximum health.
struct HealingConfiguration {
  float smallHpHealPercent = 0.2f;
  float mediumHpHealPercent = 0.5f;
  float bigHpHealPercent = 1.0f;
  float reviveHpHealPercent = 0.1f;
  float fullReviveHpHealPercent = 1.0f;

  void Fields(Archive& a);
};

struct ReviveCostsConfiguration {
  // In diamonds, by the number of revives already bought.
  std::vector<int32_t> reviveCosts{5, 10, 20, 40, 60, 80, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 200};

  void Fields(Archive& a);
};

// How long personalised rewards remember what they last chose.
struct PersonalizedRewardsConfiguration {
  int32_t cacheExpiryDays = 30;
  int32_t heroesQueueSizeLimit = 5;
  int32_t itemsQueueSizeLimit = 5;
  int32_t chestFactionsQueueSizeLimit = 3;
  int32_t artifactTypesLimit = 16;
  int32_t tomeClassesQueueLength = 3;

  void Fields(Archive& a);
};

struct GameConfiguration {
  // The key of the interval, which the server reads on its own from the same configuration.
  struct Keys {
    static constexpr char GUILD_JOIN_INTERVAL_HOURS[] = "guildJoinIntervalHours";
  };

  int32_t guildJoinIntervalHours = 24;
  HealingConfiguration healing;
  ReviveCostsConfiguration reviveCosts;
  PersonalizedRewardsConfiguration personalizedRewards;

  void Fields(Archive& a);
};

struct GameConfigurationDataHolderObject : ConfigurationDataHolder {
  GameConfiguration gameConfiguration;

  const GameConfiguration& Data() const { return gameConfiguration; }
};

}  // namespace velmora
