/*
 * Reports battles, mines, challenges, leagues and arena attacks. The start, won and lost events
 * share ExtractBattleAnalytics, which adds the auto battle details only once the battle is over.
 * Arena attacks get their values from the caller instead, and the helpers above the methods choose
 * the event name and sort the reward into medal kinds. Energy spent in a battle is passed to the
 * general energy report, so that the balance is kept up to date in one place.
 */
#include "game/services/analytics/analytics_manager.h"

#include <cstdlib>
#include <stdexcept>

#include "core/collections/list_functions.h"
#include "game/arena/arena_types.h"
#include "game/arena/challenges/arena_challenge.h"
#include "game/arena/dedovo/battle_result.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/battle_info.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/player_battle_configs.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

// Adds up the strength of each wave in the player's waved party; a party without waves gives 0.
// The sum is 64 bits wide so that many strong waves fit.
int64_t PowerOfAllWaves(const Player& player) {
  int64_t power = 0;
  for (const auto& wave : player.WavedParty()) power += AutoBattleSystem::CalcArmyStrength(wave);
  return power;
}

// Unlike the player's own lookup, this one adds nothing to the save.
Ref<PlayerBattleConfigs::Config> FindBattleConfig(const Ref<Player>& player, BattleType battleType) {
  // A missing player, missing saved configs or no entry of the wanted type is a normal case here,
  // and callers must check the returned reference before use.
  if (!player || !player->Data().battleConfigs) return {};
  const BattleConfigType type = PlayerBattleConfigs::ConfigTypeForBattleType(battleType);
  return Find(player->Data().battleConfigs->GetAll(), [&](const auto& config) { return config->configType == type; });
}

// Chooses the event name for a finished arena attack. A retreat is tested first and wins over the
// result, so a retreat with a result of Lose is still "ArenaAttackAbandon". Without a retreat, a
// result other than Win or Lose throws.
const char* AttackEventName(BattleResult result, bool isRetreat) {
  if (isRetreat) return "ArenaAttackAbandon";
  if (result == BattleResult::Win) return "ArenaAttackWon";
  if (result == BattleResult::Lose) return "ArenaAttackLost";
  throw std::invalid_argument("result");
}

// Gives the reward's amount if it is exactly the medal asked for, otherwise 0, and also 0 for a
// null reward. The item type is compared as well as the id, so an item of another type that has
// the same id is not counted as a medal.
int32_t MedalsIn(const PlayerReward* reward, int32_t medalId) {
  const bool isMedal = reward && reward->IsItem() && reward->itemId == medalId &&
                       reward->ItemType() == PurchaseableItemTypes::PillarsCurrency;
  return isMedal ? reward->amount : 0;
}

}  // namespace

// Builds the parameters shared by the battle events. Both players in the battle are dereferenced
// to work out their power, so both must be set, at the start as well as at the end.
AnalyticsParameters AnalyticsManager::ExtractBattleAnalytics(const BattleInfo& battle, bool endOfBattle) const {
  AnalyticsParameters parameters = {{"Location", battle.EnemyOverworldLocation()},
                                    {"Context", battle.battleContext.empty() ? "Unknown" : battle.battleContext},
                                    {"PlayerChoice", static_cast<int64_t>(battle.playerBattleChoice)},
                                    {"BattleType", battle.battleType},
                                    {"PlayerPower", PowerOfAllWaves(*battle.localPlayer)},
                                    {"EnemyPower", PowerOfAllWaves(*battle.enemyPlayer)}};
  // A battle that is just starting has no auto battle use to report yet, so its event ends with
  // the power values.
  if (!endOfBattle) return parameters;

  // The setting is read from the local player's save, not from the battle, and counts as off when
  // there is no saved config. It is separate from didUseAutoBattle: the player may have used auto
  // battle in this fight while the saved setting is off.
  const auto config = FindBattleConfig(localPlayerProvider->LocalPlayer(), battle.battleType);
  const bool isAutoBattleEnabled = config && config->isAutoBattleEnabled;
  parameters.emplace_back("AutoFightUsed", battle.didUseAutoBattle);
  parameters.emplace_back("AutoBattleEnabled", isAutoBattleEnabled);
  // The flag can only be true when config is set, so it also guards this dereference. With the
  // setting off, the speed is left out rather than sent as a default.
  if (isAutoBattleEnabled) parameters.emplace_back("AutoFightSpeed", config->preferredAutoBattleSpeed);
  return parameters;
}

void AnalyticsManager::ReportBattleStart(const BattleInfo& battle) {
  ReportGenericEvent("BattleStart", ExtractBattleAnalytics(battle, false));
}

void AnalyticsManager::ReportBattleWon(const BattleInfo& battle) {
  ReportGenericEvent("BattleWon", ExtractBattleAnalytics(battle, true));
}

void AnalyticsManager::ReportBattleFailed(const BattleInfo& battle) {
  ReportGenericEvent("BattleLost", ExtractBattleAnalytics(battle, true));
}

// Takes the location from the battle and leaves both the event and the balance update to the
// general report. Source and balance change places in that call, so keep an eye on the argument
// order.
void AnalyticsManager::ReportBattleEnergySpent(const BattleInfo& battle, EnergyType energyType, int32_t energySpent,
                                               int64_t currBalance, const std::string& source) {
  ReportEnergySpentAtLocation(battle.EnemyOverworldLocation(), energyType, energySpent, source, currBalance);
}

void AnalyticsManager::ReportMineBattle(const Mine& mine) {
  ReportGenericEvent("MineBattle", {{"level", mine.Level()}, {"isOnline", mine.IsOnlineMine()}});
}

// The tier counts from zero and the reported difficulty from one, so tier 0 is sent as difficulty
// 1.
void AnalyticsManager::ReportChallengeComplete(const ArenaChallenge& challenge) {
  ReportGenericEvent("ChallengeComplete", {{"challengeId", challenge.ChallengeId()},
                                           {"type", challenge.GetChallengeType()},
                                           {"difficulty", challenge.Tier() + 1}});
}

void AnalyticsManager::ReportLeagueJoined(ArenaTypes leagueType) {
  ReportGenericEvent("joinLeague", {{"leagueType", leagueType}});
}

void AnalyticsManager::ReportLeagueJoinFailed(ArenaTypes leagueType, const std::string& error) {
  // An empty error is replaced by the word "empty", so that the parameter always has readable
  // text.
  ReportGenericEvent("joinLeagueFailed", {{"leagueType", leagueType}, {"errorMsg", error.empty() ? "empty" : error}});
}

void AnalyticsManager::ReportDedovoRefresh(const std::string& refreshCost, int32_t timeLeftMinutes,
                                           int32_t enemiesLeft) {
  ReportGenericEvent("ArenaRefresh",
                     {{"RefreshCost", refreshCost}, {"TimeLeft", timeLeftMinutes}, {"EnemiesLeft", enemiesLeft}});
}

void AnalyticsManager::ReportDedovoAttackStart(int32_t localPartyPower, int32_t enemyPartyPower,
                                               int32_t localArenaPoints, int32_t enemyArenaPoints) {
  ReportGenericEvent("ArenaAttackStart", {{"PlayerTeamPower", localPartyPower},
                                          {"EnemyTeamPower", enemyPartyPower},
                                          {"PlayerTrophies", localArenaPoints},
                                          {"EnemyTrophies", enemyArenaPoints}});
}

// Reports a finished arena attack under a name that depends on its outcome, with the trophies,
// team powers and medals. The reward may be null, in which case all three medal counts are 0.
void AnalyticsManager::ReportDedovoAttack(BattleResult result, bool isRetreat, int32_t pointsDelta,
                                          int32_t localPartyPower, int32_t enemyPartyPower, int32_t localArenaPoints,
                                          int32_t enemyArenaPoints, int32_t actionsPerformed,
                                          const PlayerReward* battleReward) {
  using namespace ConsumableItemSystem;
  // The sign of pointsDelta picks the key and the value is sent without it: 15 gives TrophiesWon
  // 15, -12 gives TrophiesLost 12, and 0 gives TrophiesLost 0. The delta is widened before abs
  // because the lowest 32-bit value has no positive counterpart. One reward holds one item, so at
  // most one medal count is above 0: a reward of 20 silver medals gives 0, 20 and 0.
  ReportGenericEvent(AttackEventName(result, isRetreat),
                     {{pointsDelta > 0 ? "TrophiesWon" : "TrophiesLost", std::abs(int64_t{pointsDelta})},
                      {"PlayerTeamPower", localPartyPower},
                      {"EnemyTeamPower", enemyPartyPower},
                      {"PlayerTrophies", localArenaPoints},
                      {"EnemyTrophies", enemyArenaPoints},
                      {"NumOfActions", actionsPerformed},
                      {"BronzeMedalsEarned", MedalsIn(battleReward, ITEM_ID_PILLARS_CURRENCY_BRONZE)},
                      {"SilverMedalsEarned", MedalsIn(battleReward, ITEM_ID_PILLARS_CURRENCY_SILVER)},
                      {"GoldMedalsEarned", MedalsIn(battleReward, ITEM_ID_PILLARS_CURRENCY_GOLD)}});
}

void AnalyticsManager::ReportDedOvoError(const std::string& analyticsEventName, int32_t errorCode) {
  ReportGenericEvent(analyticsEventName, {{"ErrorCode", errorCode}});
}

}  // namespace velmora
