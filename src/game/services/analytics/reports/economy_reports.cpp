/*
 * Reports what the player earns, spends, opens and summons. Earning and spending events build
 * their names from a currency title, and where a balance is known they then store it as a super
 * property, so that later events carry it. Energy follows the same pattern through
 * SetEnergyBalance. Rewards branch first, because hero orbs and summon currencies have events of
 * their own with other parameters. Chest and summon reports leave the balances alone.
 */
#include "game/services/analytics/analytics_manager.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/data_loader.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/summons/summon_config_data.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/player/energy/energy_data.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/summons/summon_currency_helper.h"

namespace velmora {

namespace {

// These titles are parts of names, not only labels: "Gold" becomes the event "GoldUsed" and the
// super property "currGold". Changing one renames the events and properties built from it.
constexpr char GOLD_TITLE[] = "Gold";
constexpr char DIAMOND_TITLE[] = "Diamonds";
// Compared with the name a reward gives itself, so it must stay equal to what AnalyticsName
// returns for scout maps.
constexpr char SCOUT_MAP_TITLE[] = "ScoutMap";

// Maps a summon currency to the name used in the "BrewEarned" event. A currency added to the game
// without a case here is reported as "Unknown".
const char* BrewName(int32_t itemId) {
  using namespace ConsumableItemSystem;
  switch (itemId) {
    case ITEM_ID_COMMON_SUMMON_CURRENCY:
      return "Daily";
    case ITEM_ID_UNCOMMON_SUMMON_CURRENCY:
      return "King";
    case ITEM_ID_ARENA_SUMMON_CURRENCY:
      return "Arena";
    case ITEM_ID_HALLOWEEN_SUMMON_CURRENCY:
      return "Halloween";
    case ITEM_ID_CHRISTMAS_SUMMON_CURRENCY:
      return "Christmas";
    case ITEM_ID_PREMIUM_SUMMON_CURRENCY:
      return "Supreme";
    // Both seasonal currencies share one name, so the event does not tell them apart.
    case ITEM_ID_SEASONAL_UNDERWATER_SUMMON_CURRENCY:
    case ITEM_ID_SEASONAL_SKY_SUMMON_CURRENCY:
      return "Seasonal";
    case ITEM_ID_VALOR_SUMMON_CURRENCY:
      return "Valor";
    default:
      return "Unknown";
  }
}

}  // namespace

// Reports an earned reward through one of three paths: orbs, summon currencies, or everything
// else. Only the last one uses currBalance, so a balance passed with orbs or a summon currency is
// not stored here.
void AnalyticsManager::ReportRewardEarned(const PlayerReward& reward, const std::string& source,
                                          std::optional<int64_t> currBalance) {
  // The source is required, and without it the reward is logged and nothing is sent, whichever
  // path it would have taken.
  if (source.empty()) {
    VortisanLogger::LogError("ReportEarn: source is empty, it will result in a crash in production");
    return;
  }
  // Orbs must be split off first, since their report needs the hero's data and the player's
  // holdings.
  if (reward.rewardType == RewardType::evoItem) return ReportOrbRewardEarned(reward, source);
  if (reward.IsSummonCurrency()) {
    // The user's brew properties are refreshed before the event goes out, so they are already up
    // to date when it is reported.
    SetBrewUserProperties();
    return ReportGenericEvent("BrewEarned",
                              {{"Amount", reward.amount}, {"Brew", BrewName(reward.itemId)}, {"GameSource", source}});
  }

  const std::string name = reward.AnalyticsName();
  AnalyticsParameters parameters = {{"GameSource", source}, {"Amount", reward.amount}};
  // Items are told apart by type and id. Scout maps are left out because their own event name
  // already says what they are: they send "ScoutMapEarned" with just the source and the amount.
  if (reward.IsItem() && name != SCOUT_MAP_TITLE) {
    parameters.emplace_back("ItemType", reward.ItemType());
    parameters.emplace_back("ItemId", reward.itemId);
  }
  ReportGenericEvent(name + "Earned", parameters);
  // An absent balance means the caller does not know it, and the value stored earlier is then left
  // as it was. With the name "Gold" and a balance of 500, "currGold" becomes 500.
  if (currBalance) product.SetSuperProperty("curr" + name, currBalance);
}

// Reports orbs together with the hero they belong to; the reward's item id is the hero's id here.
// If no hero data is found for it, the error is logged and the event dropped, because rarity and
// class come from that data.
void AnalyticsManager::ReportOrbRewardEarned(const PlayerReward& reward, const std::string& source) {
  const auto hero = DataLoader::GetCharactersBaseDataByID(reward.itemId);
  if (!hero) {
    VortisanLogger::LogReportedError(Format("Unexpected, can't load data for reward with id: {0}", reward.itemId));
    return;
  }
  // Both stay empty when there is no local player, which keeps "not known" apart from a real false
  // or 0.
  std::optional<bool> isOwned;
  std::optional<int32_t> orbsOwned;
  if (const Ref<Player> player = localPlayerProvider->LocalPlayer()) {
    isOwned = player->HasCharacterInArmy(reward.itemId);
    orbsOwned = player->GetEvoItemBalance(reward.itemId);
  }
  ReportGenericEvent("OrbsEarned", {{"GameSource", source},
                                    {"Amount", reward.amount},
                                    {"Rarity", hero->charValue},
                                    {"Hero", hero->charClass},
                                    {"HeroAlreadyOwned", isOwned},
                                    {"OrbsOwned", orbsOwned}});
}

void AnalyticsManager::ReportDiamondsUsage(const std::string& description, int64_t diamondsUsed,
                                           int64_t diamondsBalance) {
  ReportCurrencyUsage(DIAMOND_TITLE, description, diamondsUsed, diamondsBalance);
}

void AnalyticsManager::ReportGoldsUsage(const std::string& description, int64_t goldUsed, int64_t goldBalance) {
  ReportCurrencyUsage(GOLD_TITLE, description, goldUsed, goldBalance);
}

// Shared path for spending gold and diamonds. With the title "Diamonds", 100 spent and 400 left,
// it sends "DiamondsUsed" with amount 100 and then sets "currDiamonds" to 400. The balance is the
// one after spending and is not worked out here.
void AnalyticsManager::ReportCurrencyUsage(const std::string& currency, const std::string& sink, int64_t amount,
                                           int64_t balance) {
  // Without a sink the whole report is dropped, including the balance update below.
  if (sink.empty()) {
    VortisanLogger::LogError("ReportUsage: Sink is empty, it will result in a crash in production");
    return;
  }
  ReportGenericEvent(currency + "Used", {{"Sink", sink}, {"Amount", amount}});
  product.SetSuperProperty("curr" + currency, balance);
}

// The amount gained goes into the event, while the resulting balance goes only into the super
// property for that energy type.
void AnalyticsManager::ReportEnergyGained(int32_t amount, EnergyType energyType, const std::string& source,
                                          int64_t currBalance) {
  ReportGenericEvent("EnergyGained", {{"Source", source}, {"EnergyType", energyType}, {"EnergyGained", amount}});
  SetEnergyBalance(energyType, currBalance);
}

// Unlike the report for gained energy, this one also puts the remaining balance into the event
// itself, as "EnergyLeft". Battles arrive here through ReportBattleEnergySpent.
void AnalyticsManager::ReportEnergySpentAtLocation(const OverworldLocation& location, EnergyType energyType,
                                                   int32_t energySpent, const std::string& source,
                                                   int64_t currBalance) {
  ReportGenericEvent("EnergySpent", {{"Location", location},
                                     {"EnergyType", energyType},
                                     {"EnergySpent", energySpent},
                                     {"EnergyLeft", currBalance},
                                     {"Source", source}});
  SetEnergyBalance(energyType, currBalance);
}

// Keeps one super property for each energy type, with the type's name in the middle of the key.
// Gains and spending both write through here, so they can't end up under different keys.
void AnalyticsManager::SetEnergyBalance(EnergyType energyType, int64_t balance) {
  product.SetSuperProperty(Format("curr{0}Energy", ToString(energyType)), balance);
}

// Sends the growth rather than the two caps: going from 50 to 60 is reported as 10.
void AnalyticsManager::ReportArmyCapIncrease(int32_t oldCap, int32_t newCap, bool isDiamonds, int32_t cost) {
  // The property is refreshed first, so the event is reported with the new cap already in place.
  RefreshArmyCapSizeProperty(newCap);
  ReportGenericEvent(
      "ExpandArmySizeCap",
      {{"CapExpansion", newCap - oldCap}, {"Currency", isDiamonds ? DIAMOND_TITLE : GOLD_TITLE}, {"Cost", cost}});
}

// Goes to all sinks, unlike the reports on locked chests below, which use the default choice.
void AnalyticsManager::ReportChestOpen(ObjectRarity rarity, ChestFaction faction, int32_t level,
                                       const std::string& chestType, const std::string& gameSource) {
  ReportGenericEvent("OpenChest",
                     {{"Rarity", rarity},
                      {"Faction", faction},
                      {"Level", level},
                      {"ChestType", chestType},
                      {"GameSource", gameSource}},
                     ALL_SINKS);
}

void AnalyticsManager::ReportFullTreasuryDialog(const std::string& playerChoice, const std::string& gameSource,
                                                const std::string& openedBy) {
  ReportGenericEvent("FullTreasuryDialog",
                     {{"PlayerChoice", playerChoice}, {"GameSource", gameSource}, {"OpenedBy", openedBy}});
}

void AnalyticsManager::ReportLockedChestRewardedAction(ObjectRarity rarity, ChestFaction faction, int32_t level,
                                                       bool isTreasuryFull, const std::string& action) {
  ReportGenericEvent("LockedChestRewardedAction", {{"Rarity", rarity},
                                                   {"Faction", faction},
                                                   {"Level", level},
                                                   {"TreasuryFull", isTreasuryFull},
                                                   {"Action", action}});
}

// The amount is counted in whatever skippedUsing names, so the two values are only meaningful
// together.
void AnalyticsManager::ReportLockedChestSkipped(ObjectRarity rarity, ChestFaction faction, int32_t level,
                                                int64_t secondsLeft, const std::string& skippedUsing, int32_t amount,
                                                const std::string& gameSource, bool isTreasuryFull) {
  ReportGenericEvent("LockedChestSkipped", {{"Rarity", rarity},
                                            {"Faction", faction},
                                            {"Level", level},
                                            {"SecondsLeft", secondsLeft},
                                            {"SkippedUsing", skippedUsing},
                                            {"Amount", amount},
                                            {"GameSource", gameSource},
                                            {"TreasuryFull", isTreasuryFull}});
}

// Reports a finished summon to all sinks. The hero, the result and the ownership flag come from
// the caller, which has to find out whether the hero was owned before the summon adds it.
void AnalyticsManager::ReportSummonPerformed(const SummonConfigData& summonConfig, const std::string& summonResult,
                                             const std::string& heroName, bool wasFree, const std::string& rewardedAd,
                                             int32_t amount, bool isHeroAlreadyOwned,
                                             const std::string& featuredHeroName, const std::string& featuredHeroType,
                                             bool wasFeaturedHeroSummoned, std::optional<int32_t> mercyTries,
                                             std::optional<int32_t> featuredTries, bool isBoostedSummon) {
  // Seasonal summons share one fixed name, so their display names do not split the statistics. A
  // free summon has price 0 but still names the token it would have cost.
  AnalyticsParameters parameters = {
      {"SummonName", summonConfig.isSeasonalSummon ? "Seasonal Summon" : summonConfig.displayName},
      {"SummonResult", summonResult},
      {"Hero", heroName},
      {"Token", summonCurrencyHelper->GetAnalyticsName(summonConfig.cost.currency)},
      {"Price", wasFree ? 0 : summonConfig.cost.amount},
      {"RewardedAd", rewardedAd},
      {"Amount", amount},
      {"HeroAlreadyOwned", isHeroAlreadyOwned},
      {"FeaturedHero", featuredHeroName},
      {"FeaturedHeroType", featuredHeroType},
      {"SummonResultFeatured", wasFeaturedHeroSummoned},
      {"IsHeroBoosted", isBoostedSummon}};
  // The two counters are added only when they have a value. A missing key therefore means that the
  // counter does not apply, while 0 is a real count.
  if (mercyTries) parameters.emplace_back("MercyTries", mercyTries);
  if (featuredTries) parameters.emplace_back("FeaturedTries", featuredTries);
  ReportGenericEvent("Summon", parameters, ALL_SINKS);
}

// Covers the diamonds spent on a summon as its own event. It does not touch the diamond balance,
// which is updated by ReportDiamondsUsage.
void AnalyticsManager::ReportSummonedWithDiamonds(const std::string& summonName, int32_t numOfSummons,
                                                  int32_t diamondUsed, const std::string& featuredHeroName,
                                                  const std::string& featuredHeroType) {
  ReportGenericEvent("SummonWithDiamonds",
                     {{"SummonName", summonName},
                      {"NumOfSummons", numOfSummons},
                      {"DiamondsUsed", diamondUsed},
                      {"FeaturedHero", featuredHeroName},
                      {"FeaturedHeroType", featuredHeroType}},
                     ALL_SINKS);
}

}  // namespace velmora
