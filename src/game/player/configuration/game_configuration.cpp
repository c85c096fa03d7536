/*
 * Binds the game's tuning values to their JSON keys, with healing, revive costs and personalized
 * rewards as nested records that have their own Fields. The keys are the contract with stored
 * content: a member can be renamed freely, but a changed key no longer matches it.
 */
#include "game/player/configuration/game_configuration.h"

#include "core/json/archive.h"

namespace velmora {

void HealingConfiguration::Fields(Archive& a) {
  a("smallHpHealPercent", smallHpHealPercent);
  a("mediumHpHealPercent", mediumHpHealPercent);
  a("bigHpHealPercent", bigHpHealPercent);
  a("reviveHpHealPercent", reviveHpHealPercent);
  a("fullReviveHpHealPercent", fullReviveHpHealPercent);
}

// This key sits inside a record that GameConfiguration stores under the same name.
void ReviveCostsConfiguration::Fields(Archive& a) { a("reviveCosts", reviveCosts); }

void PersonalizedRewardsConfiguration::Fields(Archive& a) {
  a("cacheExpiryDays", cacheExpiryDays);
  a("heroesQueueSizeLimit", heroesQueueSizeLimit);
  a("itemsQueueSizeLimit", itemsQueueSizeLimit);
  a("chestFactionsQueueSizeLimit", chestFactionsQueueSizeLimit);
  a("artifactTypesLimit", artifactTypesLimit);
  a("tomeClassesQueueLength", tomeClassesQueueLength);
}

void GameConfiguration::Fields(Archive& a) {
  a(Keys::GUILD_JOIN_INTERVAL_HOURS, guildJoinIntervalHours);
  a("healing", healing);
  a("reviveCosts", reviveCosts);
  a("personalizedRewards", personalizedRewards);
}

}  // namespace velmora
