/*
 * Decides what a league panel shows and says, without touching widgets: the look for a status, the
 * seconds left, the prize line, the text for a refused join and the cell for a party rule.
 * CountdownSeconds is more than a reader, since it also moves the league's status, which LookFor
 * and PrizeFor then depend on.
 */
#include "screens/arena/selection/arena_selection_rules.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/arena/leagues/leaderboard_record.h"
#include "game/arena/leagues/reward_tier.h"
#include "game/data/consts/arena_consts.h"
#include "game/data/enums/object_rarity.h"
#include "game/player/items/item_ids.h"
#include "game/rewards/records/player_reward.h"

namespace velmora::ArenaSelectionRules {

// Fields that a case leaves out keep the defaults of StatusLook. Loading and Refreshing give no
// label, so the panel shows its own loading text; only Loading also turns the panel grey.
StatusLook LookFor(ArenaLeagueStatus status) {
  switch (status) {
    case ArenaLeagueStatus::StartsSoon:
      return {.countdownLabel = "League Starts In: ", .isGrey = true};
    case ArenaLeagueStatus::JoinNeeded:
      return {.countdownLabel = "Tap To Join, Ends In: "};
    case ArenaLeagueStatus::InProgress:
      return {.countdownLabel = "League Ends In: ", .showsStanding = true};
    case ArenaLeagueStatus::Loading:
      return {.isGrey = true, .isLoading = true};
    case ArenaLeagueStatus::Refreshing:
      return {.isLoading = true};
    case ArenaLeagueStatus::Unknown:
      return {.countdownLabel = ""};
  }
  return {};
}

// Counts to the start of the cycle, then to its end, and moves the status when a boundary is
// passed, hence the non-const league. With 0 seconds to the start and 3600 to the end, a
// StartsSoon league becomes JoinNeeded and 3600 is returned.
int64_t CountdownSeconds(ArenaLeague& league) {
  if (!league.data || !league.data->cycle) return 0;
  if (const int64_t toStart = league.SecondsToStartOfCycle(); toStart > 0) return toStart;
  const int64_t toEnd = league.SecondsToEndOfCycle();
  if (toEnd < 1) {
    // A finished cycle sends the league to Refreshing, except when the player never joined. The
    // result is held at 0, so the countdown never turns negative.
    if (league.Status() != ArenaLeagueStatus::JoinNeeded) league.SetStatus(ArenaLeagueStatus::Refreshing);
  } else if (league.Status() == ArenaLeagueStatus::StartsSoon) {
    league.SetStatus(ArenaLeagueStatus::JoinNeeded);
  }
  return std::max<int64_t>(0, toEnd);
}

bool AsksForSignIn(const std::string& error) { return error.find("missing login history") != std::string::npos; }

// The first match wins, so an error with both "latest version" and "blocked" gives the upgrade
// text. The matching is case-sensitive, and an error that matches nothing is shown to the player
// as it came.
std::string JoinErrorAlertText(const std::string& error) {
  constexpr char CLOCK[] = "Please make sure your device clock is set to automatic date/time";
  using namespace GameConsts::ArenaValues;
  if (error.empty()) return ARENA_NA_GENERAL_TEXT;
  if (error.find("latest version") != std::string::npos) return ARENA_UPGRADE_VERSION_TEXT;
  if (error.find("blocked") != std::string::npos) return ARENA_NA_BLOCKED_TEXT;
  if (AsksForSignIn(error) || error.find("missing a profile") != std::string::npos) return CLOCK;
  return error;
}

// One rule with a set position makes the whole list positional; otherwise list order decides.
// Positions 2 and 0 in 3 cells fill cells 2 and 0 and leave cell 1 empty. If two rules name the
// same cell, the later one stays.
std::vector<std::optional<BattleRule>> PlaceRules(const std::vector<BattleRule>& rules, size_t cells) {
  std::vector<std::optional<BattleRule>> placed(cells);
  const bool byPosition = std::ranges::any_of(
      rules, [](const BattleRule& rule) { return rule.IsPositionBased() && rule.position != BattleRule::NO_POSITION; });
  for (size_t i = 0; i < rules.size(); ++i) {
    const BattleRule& rule = rules[i];
    const int64_t cell = byPosition ? rule.position : static_cast<int64_t>(i);
    // The count is cast to a signed type so that a negative position is caught here instead of
    // turning into a huge unsigned number.
    if (cell < 0 || cell >= static_cast<int64_t>(cells)) {
      VortisanLogger::LogWarning(Format("The rule for spot {0} has no cell of {1}", cell, cells));
      continue;
    }
    placed[static_cast<size_t>(cell)] = rule;
  }
  return placed;
}

namespace {

Ref<PlayerReward> FirstOf(const std::vector<Ref<PlayerReward>>& rewards, RewardType type) {
  for (const Ref<PlayerReward>& reward : rewards) {
    if (reward->rewardType == type) return reward;
  }
  return nullptr;
}

}  // namespace

// A ranked player in a running league sees the prize of the present place; anyone else sees what
// the league offers in general. No value means that the panel hides its reward frame.
std::optional<PrizeLook> PrizeFor(ArenaLeague& league) {
  if (league.Status() == ArenaLeagueStatus::InProgress && league.LocalPlayerRecord()->ScoreData().rank > 0) {
    const std::vector<Ref<PlayerReward>> prize = league.PrizeForCurrentPlayer();
    if (const Ref<PlayerReward> orbs = FirstOf(prize, RewardType::evoItem)) {
      return PrizeLook{Format("Win +{0}", orbs->amount), orbs};
    }
    if (const Ref<PlayerReward> chest = FirstOf(prize, RewardType::chest)) {
      return PrizeLook{Format("Win {0}", chest->amount), chest};
    }
    // A ranked player whose prize has neither orbs nor a chest gets no line, rather than an offer
    // that the place does not win.
    return std::nullopt;
  }
  // Before the player joins, the tiers of the cycle that is offered.
  const std::vector<RewardTier> tiers = league.IsDataValid()                ? league.RewardTiers()
                                        : league.data && league.data->cycle ? league.data->cycle->rewardTiers
                                                                            : std::vector<RewardTier>();
  if (tiers.empty()) return std::nullopt;
  std::vector<Ref<PlayerReward>> all;
  for (const RewardTier& tier : tiers) {
    for (const Ref<PlayerReward>& reward : tier.PlayerRewards()) all.push_back(reward);
  }
  // The kind of reward counts before the tier: orbs in the last tier still win over a chest in the
  // first.
  if (const Ref<PlayerReward> orbs = FirstOf(all, RewardType::evoItem)) {
    // The orbs are pictured only once the league names its hero.
    const std::optional<int32_t> hero = league.PrizeEvoItemID();
    return PrizeLook{"Win Hero Orbs",
                     hero ? MakeRef<PlayerReward>(RewardType::evoItem, orbs->amount, *hero, 0) : nullptr};
  }
  if (const Ref<PlayerReward> chest = FirstOf(all, RewardType::chest)) {
    // The best of the league's chests stands for them all, of the faction that the reward names.
    return PrizeLook{"Win " + league.DisplayName() + " Chests",
                     MakeRef<PlayerReward>(RewardType::chest, chest->amount,
                                           static_cast<int32_t>(ObjectRarity::Legendary), chest->var1)};
  }
  if (const Ref<PlayerReward> sack = FirstOf(all, RewardType::OrbSack)) {
    return PrizeLook{"Win " + league.DisplayName() + " Orb Sacks", sack};
  }
  // Other items are passed over; only a summon currency is worth a line of its own.
  for (const Ref<PlayerReward>& reward : all) {
    if (reward->rewardType == RewardType::item && ConsumableItemSystem::IsSummonCurrency(reward->itemId)) {
      return PrizeLook{"Win " + reward->DisplayName(), reward};
    }
  }
  VortisanLogger::LogError("Unable to find reward to present");
  return std::nullopt;
}

}  // namespace velmora::ArenaSelectionRules
