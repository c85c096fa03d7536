#include "game/events/live/live_event_data_dto.h"

#include "core/json/archive.h"

namespace velmora {

void RewardTierDto::Fields(Archive& a) {
  a("ranks", ranks);
  a("rewards", rewards);
}

void LiveEventDataDto::Fields(Archive& a) {
  a("id", id);
  a("groupId", groupId);
  a("longDescription", longDescription);
  a("groupingName", groupingName);
  a("startTime", startTime);
  a("endTime", endTime);
  a("promotionTime", promotionTime);
  a("groupSize", groupSize);
  a("heroId", heroId);
  a("heroOptions", heroOptions);
  a("personalRewards", personalRewards);
  a("subscriberRewards", subscriberRewards);
  a("rewardTiers", rewardTiers);
  a("exchangeRates", exchangeRates);
  a("exchangeRatesPerRarity", exchangeRatesPerRarity);
  a("exchangeRatesPerDifficulty", exchangeRatesPerDifficulty);
  a("exchangeRatesPerTomeTypes", exchangeRatesPerTomeTypes);
  a("tokenId", tokenId);
  a("backgroundId", backgroundId);
  a("didShowDialog", didShowDialog);
  a("isDeleted", isDeleted);
  a("name", name);
  a("questID", questID);
  a("shortDescription", shortDescription);
  a("shortTitle", shortTitle);
  a("questGraphic", questGraphic);
  a("victoryCondition", victoryCondition);
  a("minAppVersion", minAppVersion);
  a("questAvailability", questAvailability);
  a("variable1Levels", variable1Levels);
  a("type", type);
}

void LiveEventsDto::Fields(Archive& a) { a("events", events); }

}  // namespace velmora
