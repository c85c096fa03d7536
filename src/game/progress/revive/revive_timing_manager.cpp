/*
 * Answers when the heroes of a health label revive and whether that moment has come. Both queries
 * pass through TimesFor, which turns away unknown labels and a missing local player, and then
 * split. The guild campaign goes by the refresh time in the player's data, the other labels by a
 * daily period that starts at hour 0. Nothing here records a refresh, so ShouldRevive keeps its
 * answer until other code updates the last refresh time.
 */
#include "game/progress/revive/revive_timing_manager.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/time/hourly_periodic_timer.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/data/consts/battle_consts.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/save/player_health_refresh_data.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

using GameConsts::Healing::PredefinedLabels::GUILD_CAMPAIGN;

bool ReviveTimingManager::IsHealingLabel(std::string_view label) {
  return label == GUILD_CAMPAIGN || Contains(GameConsts::Healing::LABELS_WITH_DEFAULT_HEALING, label);
}

int64_t ReviveTimingManager::RemainingSeconds(const std::string& healthLabel) const {
  const bool isGuild = healthLabel == GUILD_CAMPAIGN;
  const auto times = TimesFor(healthLabel, "RemainingSeconds",
                              isGuild ? "GuildCampaignRemainingSecondsToRevive" : "DefaultBehaviorSecondsToNextRevive");
  if (!times) return -1;
  // The countdown needs no record, but the TimesFor check above still makes it -1 without a local
  // player.
  if (!isGuild) return periodicTimer->SecondsUntilNextPeriod(DEFAULT_HOURS_TO_REFRESH, DEFAULT_HOUR_OF_DAY_TO_REFRESH);
  const std::optional<DateTime> refreshOn = times->GetHealthLabelRefreshOnTime(healthLabel);
  // A guild campaign with no refresh time set also gives -1.
  return refreshOn ? LocalSecondsUntilTimestamp(ToRoundedTimestamp(*refreshOn)) : -1;
}

bool ReviveTimingManager::ShouldRevive(const std::string& healthLabel) const {
  const bool isGuild = healthLabel == GUILD_CAMPAIGN;
  const auto times = TimesFor(healthLabel, "ShouldRevive",
                              isGuild ? "CheckEndTimeShouldReviveBehavior" : "CheckDefaultShouldReviveBehavior");
  if (!times) return false;
  const DateTime lastRefresh = times->GetHealthLabelLastRefreshTime(healthLabel);
  if (!isGuild)
    return periodicTimer->HasPeriodPassedSince(lastRefresh, DEFAULT_HOURS_TO_REFRESH, DEFAULT_HOUR_OF_DAY_TO_REFRESH);
  const std::optional<DateTime> refreshOn = times->GetHealthLabelRefreshOnTime(healthLabel);
  // The second test makes one refresh time count once. With a refresh due at 10:00 and the last
  // one at 09:00, 10:01 gives true; after a refresh is recorded at 10:01 the answer is false.
  return refreshOn && timeProvider->Now() > *refreshOn && lastRefresh < *refreshOn;
}

Ref<PlayerHealthRefreshData> ReviveTimingManager::TimesFor(const std::string& label, std::string_view operation,
                                                           std::string_view rule) const {
  if (!IsHealingLabel(label)) {
    LogOncePerLabel(label, operation, "no matching handling provided for it");
    return {};
  }
  if (const Ref<Player> player = localPlayerProvider->LocalPlayer()) return player->Data().playerHealthRefreshData;
  LogOncePerLabel(label, Format("ReviveTimingLogicManager.{0}", rule), "LocalPlayer field is null");
  return {};
}

void ReviveTimingManager::LogOncePerLabel(const std::string& label, std::string_view caller,
                                          std::string_view problem) const {
  // The set holds labels alone, so a label's first problem is logged and later ones, even from
  // another caller, stay silent.
  if (faultyLabels.insert(label).second)
    VortisanLogger::LogError(Format("{0} was invoked for a healthLabel ({1}), but {2}", caller, label, problem));
}

}  // namespace velmora
