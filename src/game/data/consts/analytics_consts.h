/*
 * Collects the names and values used for analytics, grouped by what they describe: property keys,
 * battle events, reward sources and a few screens and offers. They are plain strings matched by
 * spelling, so changing one splits its data from what was recorded under the old text. One reward
 * source depends on the currency and is therefore a function.
 */
#pragma once

#include <string>

namespace velmora {
// Declaring the enum with its underlying type lets it be passed by value here without its header.
// The type must match the one in the full definition.
enum class PurchaseCurrency : int32_t;
}  // namespace velmora

namespace velmora::GameConsts {

namespace Analytics {
inline constexpr char ValueNotAvailable[] = "N/A";
}  // namespace Analytics

namespace Analytics::PropertyKeys {
inline constexpr char USER_CORE_SEGMENT[] = "UserCoreSegment";
inline constexpr char SEASON_SUPER_PROPERTY[] = "currSeason";
}  // namespace Analytics::PropertyKeys

namespace Analytics::BattleEvents {
inline constexpr char DEFAULT_BATTLE_ENERGY_EVENT[] = "BattleStarted";
// The text differs from the constant's name, and also from the reward source `RAVEZEZO`, which
// reads "Ravezezo".
inline constexpr char RAVEZEZO_ENERGY_SPENT_EVENT[] = "KingsTrial";
inline constexpr char CHEST_BATTLE_ENERGY_SPENT_EVENT[] = "ChestBattle";
}  // namespace Analytics::BattleEvents

namespace Analytics::RewardSources {
inline constexpr char Battle[] = "Battle";
inline constexpr char CampaignLevel[] = "CampaignLevel";
inline constexpr char CampaignStage[] = "CampaignStage";
inline constexpr char StageQuick[] = "StageQuick";
inline constexpr char StageExplore[] = "StageExplore";
inline constexpr char OfferPurchased[] = "OfferPurchased";
inline constexpr char EXPEDITION[] = "Expedition";
inline constexpr char RAVEZEZO[] = "Ravezezo";
inline constexpr char DAILY_QUEST[] = "DailyQuest";
inline constexpr char WEEKLY_QUEST[] = "WeeklyQuest";
inline constexpr char MONTHLY_QUEST[] = "MonthlyQuest";
inline constexpr char TOURNAMENT_PERSONAL_COMPLETED[] = "TournamentPersonalCompleted";
// The text leaves out "cycle", so searching recorded data for the constant's name will not find
// it.
inline constexpr char TOURNAMENT_CYCLE_REWARD[] = "TournamentReward";
inline constexpr char ARENA_REWARD[] = "ArenaReward";
inline constexpr char EVENT_PERSONAL_REWARD[] = "EventPersonalReward";
inline constexpr char CHALLENGE_COMPLETED[] = "ChallengeCompleted";
inline constexpr char MINE_UPGRADE[] = "MineUpgrade";
inline constexpr char RANK_UP_ALTAR[] = "RankUpAltar";
// Reads "EventOnlineReward", not a text with "cycle" in it; `EVENT_PERSONAL_REWARD` is a separate
// source.
inline constexpr char EVENT_CYCLE_REWARD[] = "EventOnlineReward";

std::string SHOP_CURRENCY(PurchaseCurrency currency);
}  // namespace Analytics::RewardSources

namespace Analytics::IntroStage {
inline constexpr char DisplayName[] = "Stage Intro";
// Text in place of a number, so code that handles stage numbers must not expect to parse it as an
// integer.
inline constexpr char StageNumber[] = "Intro";
}  // namespace Analytics::IntroStage

namespace Analytics::EpisodeTransition {
inline constexpr char SourceSagaMap[] = "Saga Map";
inline constexpr char SourceMapScreen[] = "Map Screen";
}  // namespace Analytics::EpisodeTransition

namespace Analytics::FeaturedHero {
inline constexpr char TypeRandom[] = "Random";
inline constexpr char TypeSpecific[] = "Specific Hero";
inline constexpr char TypeMissing[] = "Missing Hero";
inline constexpr char TypeMaxOrbs[] = "Max Orbs";
}  // namespace Analytics::FeaturedHero

namespace Analytics::Offers {
inline constexpr char UNINITIALIZED_USER_SEGMENT[] = "Uninitialized";
}  // namespace Analytics::Offers

namespace Analytics::Seasonal {
inline constexpr char BREW_NAME[] = "Seasonal Brew";
inline constexpr char SUMMON_NAME[] = "Seasonal Summon";
}  // namespace Analytics::Seasonal

}  // namespace velmora::GameConsts
