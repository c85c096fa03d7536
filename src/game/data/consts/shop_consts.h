/*
 * Holds the shop's ids, texts, limits and pack contents, and declares the functions for values
 * that depend on an item, rarity or place. Packs and offers are known by text ids, and several
 * constants are the beginnings of such ids, so the lists and the prefixes have to stay in step.
 * Fixed lists are constexpr arrays, while the rarity lists are vectors built at run time. Summon
 * packs come from a function that returns a map keyed by pack id.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/enums/object_rarity.h"

namespace velmora {
// Enough for holding references to rewards; a source that creates or reads one needs the full
// definition.
struct PlayerReward;
}  // namespace velmora

namespace velmora::GameConsts {

namespace Shop {
inline constexpr char ORIGIN[] = "shop";
// The three chest origins differ by how the chest is paid for, so they must stay distinct for the
// sources to be told apart.
inline constexpr char ORIGIN_SHOP_CHEST[] = "ShopChestsDiamonds";
inline constexpr char ORIGIN_SHOP_CHEST_FREE[] = "ShopChestsFree";
inline constexpr char ORIGIN_SHOP_CHEST_AD[] = "ShopChestsAd";
inline constexpr char SHOP_POPULAR_ITEMS[] = "diamonds.chest";
inline constexpr char SHOP_ITEM_NOT_READY_YET[] = "Not ready yet...";
// Must remain a key of SUMMON_CURRENCY_IAPS_DICT. There it stands for 15 of item 928 with 2500000
// gold and 2200 diamonds.
inline constexpr char SHOP_SUMMON_CURRENCY_SPECIAL_ITEM[] = "standard.summon.king.100";
// The shop's chests for adverts: each advert's place with the chests that it may give, a common or a rare one.
inline constexpr std::array<std::pair<std::string_view, std::array<int32_t, 2>>, 1> REWARDED_AD_PLACEMENT_ITEMS{
    {{"shopchest", {304, 300}}}};
// Three periods of this length fill a day.
inline constexpr int32_t SHOP_REFRESH_HOURS = 8;
inline constexpr char SHOP_UNAVAILABLE[] = "There are no special offers at this time.\nPlease come back later!";
inline constexpr char SHOP_PURCHASING_UNAVAILABLE[] =
    "We've encountered an issue, offers unavailable.\nPlease come back later!";
inline constexpr char SHOP_PURCHASING_SYSTEM_BLOCK[] =
    "I'm sorry my lord,\nwe cannot process purchases at this time.\nPlease try again later";
inline constexpr auto DIAMOND_IAPS_LIST = std::to_array<std::string_view>(
    {"diamonds.1", "diamonds.2", "diamonds.3", "diamonds.4", "diamonds.5", "diamonds.6"});
// Ids are held as text, so a numeric id has to be converted before it is compared.
inline constexpr auto ITEMS_NOT_FOR_SALE = std::to_array<std::string_view>({"20"});
inline constexpr int32_t TAVERN_CHEST_OPEN_MULTIPLIER = 10;

// What a pack of summon currency holds.
struct SummonCurrencyIAPData {
  int32_t itemId = 0;
  int32_t amountOffered = 0;
  // Given on top of the currency itself. The packs in SUMMON_CURRENCY_IAPS_DICT put gold first and
  // diamonds second.
  std::vector<Ref<PlayerReward>> extraRewards;
};
// By pack id.
std::map<std::string, SummonCurrencyIAPData> SUMMON_CURRENCY_IAPS_DICT();
// Returns a percentage that grows with the item id, from 50 for 202 to 60 for 204, and 0 for an
// item without a discount.
int32_t DISCOUNT_PER_DOUBLE_CHEST_SALE(int32_t itemId);
// The cost is the same for every item; the parameter is unnamed because the result doesn't depend
// on it.
int32_t DIAMONDS_PER_LOCATION_BOOST(int32_t /*itemId*/);
int32_t DIAMONDS_PER_CHEST(ObjectRarity rarity, int32_t amount);
// The price grows in step with the count, with no reduction for larger amounts.
int32_t DIAMONDS_PER_INSTANT_CHEST_KEY_IN_STORE(int32_t keyCount);
std::string GetOrbDisplayTitle(std::string_view tavernName);
}  // namespace Shop

namespace Shop::Offers {
inline constexpr int32_t MAX_OFFER_POPUPS = 3;
inline constexpr int32_t HOURS_PER_OFFER = 24;
inline constexpr char OFFER_ARTIFACTS[] = "artifacts";
// Ends in a dot so that a number can follow, as in "bundle.orb.2" in ALL_GENERIC_OFFER_IDS.
inline constexpr char OFFER_ORBS[] = "bundle.orb.";
inline constexpr char OFFER_STARTER_ID[] = "offer.starter";
inline constexpr int32_t OFFER_PLAYER_MIN_TIER = 1;
// The caller replaces {0} with the word that describes the artifacts.
inline constexpr char OFFER_ARTIFACTS_SUBTITLE_FORMAT[] = "Equip your heroes with {0} artifacts";
inline constexpr char OFFER_ARTIFACTS_STAGE_CONDITION_ID[] = "489859a4-9e4e-4872-a619-6a1c64a46467";
inline constexpr int32_t OFFER_GENERIC_POPUP_TYPE = 2;
inline constexpr int32_t FIRST_PURCHASE_KINGS_BREW_BONUS_COUNT = 2;
inline constexpr char OFFER_DAILY_OFFER_SUBTITLE[] = "Get rewards every day";
inline constexpr char IN_STOCK[] = "In Stock: {0}";
inline constexpr char DAILY_OFFER_DEFAULT_SUBTITLE[] = "Get rewards every day";
// The same text as OFFER_ARTIFACTS, but it names a layout, so either can change without the other.
inline constexpr char ARTIFACTS_LAYOUT_TYPE[] = "artifacts";
inline constexpr char DEFAULT_LAYOUT_TYPE[] = "default";
inline constexpr char DAILY7_OFFER_PANEL_LAYOUT_TYPE[] = "daily.7";
inline constexpr char OFFER_BACKGROUND_WOODS[] = "Offer_BG_Woods";
inline constexpr char OFFER_BACKGROUND_SHIP[] = "Offer_BG_Ship";
inline constexpr char OFFER_BACKGROUND_ISLAND_SAND[] = "Offer_BG_IslandSand";
inline constexpr char OFFER_BACKGROUND_GOBLIN_LANDS[] = "Offer_BG_GoblinLands";
inline constexpr char OFFER_BACKGROUND_DESERT_CANNIBALS[] = "Offer_BG_DesertCannibals";
inline constexpr char OFFER_BACKGROUND_DESERT[] = "Offer_BG_Desert";
inline constexpr char OFFER_BACKGROUND_TAINTED[] = "Offer_BG_Tainted";
inline constexpr char OFFER_BACKGROUND_IRON_CITY[] = "Offer_BG_IronCity";
inline constexpr char OFFER_BACKGROUND_ICE[] = "Offer_BG_Ice";
inline constexpr char OFFER_BACKGROUND_BARRACKS[] = "Offer_BG_Barracks";
inline constexpr char OFFER_BACKGROUND_CHEST_FOREST[] = "Offer_BG_Chests_Forest_Legendary";
inline constexpr char OFFER_BACKGROUND_CHEST_MIDLAND[] = "Offer_BG_Chests_Midland_Legendary";
inline constexpr char OFFER_BACKGROUND_CHEST_DESERT[] = "Offer_BG_Chests_Desert_Legendary";
inline constexpr char OFFER_BACKGROUND_CHEST_IRON_CITY[] = "Offer_BG_Chests_Iron_City_Legendary";
inline constexpr char OFFER_BACKGROUND_ASCENSION_3[] = "Offer_BG_Ascension_3";
inline constexpr char OFFER_BACKGROUND_VALOR[] = "Offer_BG_Valor_Faction";
// The position matters, because OFFER_ARTIFACTS_NAME_PER_OFFER_NUMBER uses its number as the
// index. A name added at the end also becomes the one shown for numbers past the list.
inline constexpr auto ARTIFACT_OFFERS_DEFAULT_NAMES =
    std::to_array<std::string_view>({"Rare Artifacts Pack", "Epic Artifacts Pack", "Legendary Artifacts Pack",
                                     "Master Artifacts Pack", "Grandmaster Blacksmith Pack"});
// The artifact and orb ids start with OFFER_ARTIFACTS and OFFER_ORBS, so renaming either means
// changing these too.
inline constexpr auto ALL_GENERIC_OFFER_IDS = std::to_array<std::string_view>(
    {"artifacts.1", "artifacts.2", "artifacts.3", "bundle.orb.1", "bundle.orb.2", "bundle.orb.3"});
// The numbers have gaps, so ids can't be produced by counting up from the first.
inline constexpr auto ALL_REMOTE_BACKEND_OFFER_IDS =
    std::to_array<std::string_view>({"remote.bundle.2", "remote.bundle.3", "remote.bundle.5", "remote.bundle.10",
                                     "remote.bundle.15", "remote.bundle.20", "remote.bundle.25", "remote.bundle.30",
                                     "remote.bundle.40", "remote.bundle.50", "remote.bundle.70", "remote.bundle.100"});
// Six entries of the same rarity, as in the two lists below. These vectors may be filled at
// program start, so code that runs before main in another source shouldn't rely on them.
inline const std::vector<ObjectRarity> TIER_1_ARTIFACTS_OFFER_REWARD_RARITIES(6, ObjectRarity::Rare);
inline const std::vector<ObjectRarity> TIER_2_ARTIFACTS_OFFER_REWARD_RARITIES(6, ObjectRarity::Epic);
inline const std::vector<ObjectRarity> TIER_3_ARTIFACTS_OFFER_REWARD_RARITIES(6, ObjectRarity::Legendary);

std::string OFFER_ARTIFACTS_NAME_PER_OFFER_NUMBER(int32_t tierNum);
}  // namespace Shop::Offers

namespace Shop::HeroUpgradeOffer {
inline constexpr char ID_BASE[] = "offer.upgrade.hero";
// Much shorter than the 24 hours of HOURS_PER_OFFER.
inline constexpr int32_t OFFER_TIME_HOURS = 1;
inline constexpr char TITLE_SUFFIX[] = "RECRUITED!";
inline constexpr char BUBBLE_DEFAULT_TEXT[] = "AT YOUR SERVICE MY LORD!";
// Becomes the last part of the id from BuildOfferId.
inline constexpr int32_t BASIC_OFFER_INTERNAL_ID = 1;
inline constexpr char LAYOUT_TYPE[] = "upgrade.hero";

// Joins ID_BASE, the lower-case rarity name and the number with dots. A rarity whose name is
// "Epic" and the number 1 give "offer.upgrade.hero.epic.1".
std::string BuildOfferId(ObjectRarity rarity, int32_t internalId);
}  // namespace Shop::HeroUpgradeOffer

namespace Shop::Artifacts {
inline constexpr int32_t ARTIFACT_SALE_SLOTS = 3;
}  // namespace Shop::Artifacts

namespace Shop::Sales {
// "x2" for 100, "+50%" for 50.
std::string AddedValueText(float percentage);
}  // namespace Shop::Sales

namespace RewardedAd {
inline constexpr float REWARDING_AD_IN_LOOT_MULTIPLIER = 2.0f;
// Has to match REWARDING_AD_IN_LOOT_MULTIPLIER, since the text isn't made from the number.
inline constexpr char REWARDING_AD_IN_LOOT_MULTIPLIER_TEXT[] = "x2";
inline constexpr int32_t REWARDING_AD_IN_LOOT_TIME_TO_ACCEPT = 10;
inline constexpr int32_t REWARDED_ALLOW_DOUBLE_QUEST_ID = 13;
inline constexpr int32_t MIN_PLAYING_DAYS_TO_ALLOW_ADS = 1;

int32_t REWARDED_MIN_SECONDS_BETWEEN(std::string_view placement);
// Places are matched by exact text, including case, so "Summon" would get 0 where "summon" gets 1.
int32_t REWARDED_MAX_IMPRESSIONS_PER_DAY(std::string_view placement);
}  // namespace RewardedAd

namespace SeasonalBrews {
// The dots on both sides make it match a whole part of an id, as in "summon.seasonal.50". The ids
// in the list below all contain it.
inline constexpr char SEASONAL_IAP_SIGNIFIER[] = ".seasonal.";
inline constexpr auto SEASONAL_IAPS_LIST = std::to_array<std::string_view>(
    {"summon.seasonal.100", "summon.seasonal.50", "summon.seasonal.20", "summon.seasonal.10", "summon.seasonal.5"});
inline constexpr char FREE_ITEM_TITLE[] = "NEXT FREE";
inline constexpr char FREE_ITEM_ANALYTICS_ID[] = "SeasonalBrewsShopFree";
inline constexpr char FREE_AD_ITEM_ANALYTICS_ID[] = "SeasonalBrewsShopAd";

std::string SeasonBrewsTitle(std::string_view seasonName);
}  // namespace SeasonalBrews

namespace DailyDiamonds {
inline constexpr char DIALOG_TITLE[] = "DIAMOND MINE";
// The 30 days are written into the text, so a different length needs a new subtitle.
inline constexpr char DIALOG_SUBTITLE[] = "MINE DIAMONDS EVERY DAY FOR 30 DAYS";
inline constexpr char FREE_DIAMOND_ANALYTICS_ID[] = "dailyFreeDiamonds";
inline constexpr char FREE_AD_DIAMOND_ANALYTICS_ID[] = "dailyFreeDiamondsAd";
inline constexpr char FREE_DIAMOND_TITLE[] = "DAILY DIAMOND";
inline constexpr char GET_MORE_DIAMONDS_TEXT[] = "Need More Diamonds?";
inline constexpr int32_t CHARACTER_ID_NO_PACK = 1040;
inline constexpr int32_t CHARACTER_ID_BASIC_PACK = 1041;
inline constexpr int32_t CHARACTER_ID_PREMIUM_PACK = 1042;
inline constexpr char ANALYTICS_ID[] = "dailyDiamondsPack";
// This id is also the beginning of "daily.diamonds.10", so pack ids must be compared whole; a
// prefix test would take the basic pack for the old one.
inline constexpr char OLD_PACK_ID[] = "daily.diamonds.1";
inline constexpr char BASIC_PACK_ID[] = "daily.diamonds.10";
inline constexpr char PREMIUM_PACK_ID[] = "daily.diamonds.30";
// The serial ids are separate from the numbers that end the text ids: "daily.diamonds.10" has
// serial id 4.
inline constexpr int32_t OLD_PACK_SERIAL_ID = 2;
inline constexpr int32_t BASIC_PACK_SERIAL_ID = 4;
inline constexpr int32_t PREMIUM_PACK_SERIAL_ID = 5;
inline constexpr char BASIC_PACK_TITLE[] = "BASIC";
inline constexpr char PREMIUM_PACK_TITLE[] = "PREMIUM";
inline constexpr char ACTION_BUTTON_COLLECT[] = "COLLECT!";
inline constexpr char INSTANT_DIAMONDS[] = "INSTANT DIAMONDS!";
// Leaves out the old pack, which ALL_PACK_IDS below still includes. Code that must recognise an
// old pack needs the longer list.
inline constexpr auto ORDERED_PACK_IDS = std::to_array<std::string_view>({BASIC_PACK_ID, PREMIUM_PACK_ID});
inline constexpr auto ALL_PACK_IDS = std::to_array<std::string_view>({BASIC_PACK_ID, PREMIUM_PACK_ID, OLD_PACK_ID});

// Day 3 of 30 reads "DAY 3/30".
std::string DaysCounterText(int32_t currentDay, int32_t daysAmount);
std::string PackTitleText(std::string_view packDataID);
}  // namespace DailyDiamonds

}  // namespace velmora::GameConsts
