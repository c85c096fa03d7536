/*
 * Computes shop prices, limits and texts that depend on an argument. Most functions are small
 * lookups with a fallback for values they don't list, so a new item, advert place or pack usually
 * needs its own entry here. Chest key prices are the exception, as they are read from the loaded
 * economy data.
 */
#include "game/data/consts/shop_consts.h"

#include <algorithm>
#include <cmath>

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/offers/offer_data.h"
#include "game/rewards/records/player_reward.h"

namespace velmora::GameConsts {

namespace Shop {

// Builds a new map with new reward objects on each call, so a caller that needs it repeatedly
// should keep the result. The king packs give item 928 and the valor packs item 960;
// "standard.summon.king.30" holds 4 of item 928, 500000 gold and 320 diamonds.
std::map<std::string, SummonCurrencyIAPData> SUMMON_CURRENCY_IAPS_DICT() {
  const auto pack = [](int32_t itemId, int32_t amount, int32_t gold, int32_t diamonds) {
    return SummonCurrencyIAPData{
        itemId,
        amount,
        {MakeRef<PlayerReward>(RewardType::gold, gold), MakeRef<PlayerReward>(RewardType::diamond, diamonds)}};
  };
  return {{"standard.summon.king.10", pack(928, 1, 100000, 230)},
          {"standard.summon.king.30", pack(928, 4, 500000, 320)},
          {"standard.summon.king.50", pack(928, 7, 1200000, 1050)},
          {"standard.summon.king.100", pack(928, 15, 2500000, 2200)},
          {"standard.summon.valor.30", pack(960, 1, 600000, 650)},
          {"standard.summon.valor.50", pack(960, 2, 1500000, 1200)},
          {"standard.summon.valor.100", pack(960, 5, 3000000, 2400)}};
}

int32_t DISCOUNT_PER_DOUBLE_CHEST_SALE(int32_t itemId) {
  switch (itemId) {
    case 202:
      return 50;
    case 203:
      return 55;
    case 204:
      return 60;
    default:
      return 0;
  }
}

int32_t DIAMONDS_PER_LOCATION_BOOST(int32_t /*itemId*/) { return 5; }

// Legendary chests have set prices for 3 and 5, below the usual 50 each: 135 instead of 150, and
// 200 instead of 250. Other amounts, and rarities not named here, cost 50 each.
int32_t DIAMONDS_PER_CHEST(ObjectRarity rarity, int32_t amount) {
  if (rarity == ObjectRarity::Common || rarity == ObjectRarity::Uncommon) return 5 * amount;
  if (rarity == ObjectRarity::Rare) return 10 * amount;
  if (rarity == ObjectRarity::Epic) return 20 * amount;
  if (rarity == ObjectRarity::Legendary && amount == 3) return 135;
  if (rarity == ObjectRarity::Legendary && amount == 5) return 200;
  return 50 * amount;
}

int32_t DIAMONDS_PER_INSTANT_CHEST_KEY_IN_STORE(int32_t keyCount) {
  return keyCount * DataLoader::GameEconomyData().diamondsCostPerChestKey;
}

std::string GetOrbDisplayTitle(std::string_view tavernName) { return Format("{0} - Possible orbs:", tavernName); }

}  // namespace Shop

namespace Shop::Offers {

// The number is a zero-based index held within the list: 0 gives the rare pack, and 9 gives the
// last name. The clamp's type is spelled out because size() is unsigned and both bounds must share
// one type.
std::string OFFER_ARTIFACTS_NAME_PER_OFFER_NUMBER(int32_t tierNum) {
  return std::string(
      ARTIFACT_OFFERS_DEFAULT_NAMES.at(std::clamp<int32_t>(tierNum, 0, ARTIFACT_OFFERS_DEFAULT_NAMES.size() - 1)));
}

}  // namespace Shop::Offers

namespace Shop::Sales {

std::string AddedValueText(float percentage) {
  if (percentage < 0) {
    VortisanLogger::LogError("Trying to get added value text for negative percentage");
    return {};
  }
  // Whole hundreds become a multiplier that counts the original value too: 200 gives "x3" and 0
  // gives "x1". The test comes before rounding, so 99.6 reads "+100%", not "x2".
  if (std::fmod(percentage, 100.0f) == 0) return Format("x{0}", TruncateToInt(percentage / 100) + 1);
  return Format("+{0}%", std::lround(percentage));
}

}  // namespace Shop::Sales

namespace Shop::HeroUpgradeOffer {

std::string BuildOfferId(ObjectRarity rarity, int32_t internalId) {
  return Format("{0}.{1}.{2}", ID_BASE, ToLower(ToString(rarity)), internalId);
}

}  // namespace Shop::HeroUpgradeOffer

namespace RewardedAd {

// Ten minutes for the two listed places, and no wait for others.
int32_t REWARDED_MIN_SECONDS_BETWEEN(std::string_view placement) {
  return placement == "doublereward" || placement == "summon" ? 600 : 0;
}

// A place that isn't listed gets 0, so a new one needs a limit here as well as its advert.
int32_t REWARDED_MAX_IMPRESSIONS_PER_DAY(std::string_view placement) {
  if (placement == "summon") return 1;
  if (placement == "shopchest") return 3;
  return placement == "doublereward" || placement == "freechest" || placement == "freediamond" ||
                 placement == "freebrew"
             ? 10
             : 0;
}

}  // namespace RewardedAd

namespace SeasonalBrews {

std::string SeasonBrewsTitle(std::string_view seasonName) { return Format("GET THE {0} BREWS!", ToUpper(seasonName)); }

}  // namespace SeasonalBrews

namespace DailyDiamonds {

std::string DaysCounterText(int32_t currentDay, int32_t daysAmount) {
  return Format("DAY {0}/{1}", currentDay, daysAmount);
}

std::string PackTitleText(std::string_view packDataID) {
  // The old pack has no title of its own and shows the basic one.
  if (packDataID == OLD_PACK_ID || packDataID == BASIC_PACK_ID) return BASIC_PACK_TITLE;
  return packDataID == PREMIUM_PACK_ID ? PREMIUM_PACK_TITLE : "";
}

}  // namespace DailyDiamonds

}  // namespace velmora::GameConsts
