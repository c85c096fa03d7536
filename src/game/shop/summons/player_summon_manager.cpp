/*
 * Keeps the summons in the local player's save data in step with the content definitions, the
 * player's progress, the clock and the season. Work starts once game progress is ready, and the
 * whole list is gone over again whenever the local player is replaced; completed stages, kingdom
 * levels and season updates refresh only their own part. Summons are matched by fixedId, and a
 * known one has its config swapped in place, so that its counters and timers survive. Every stored
 * config is a deep copy of its definition.
 */
#include "game/shop/summons/player_summon_manager.h"

#include <stdexcept>

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/signals/signal_bus.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/data/consts/notification_consts.h"
#include "game/data/consts/summon_consts.h"
#include "game/player/player.h"
#include "game/progress/progress_signals.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/save/player_data.h"
#include "game/services/notifications/i_device_notifications_helper.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/summons/summon_definitions.h"

namespace velmora {

namespace {

using Instance = Ref<SummonInstanceData>;

struct FreeSummonNotice {
  int32_t fixedId;
  const char* title;
  const char* text;
};

// Only the summons listed here get a notification when their free summon is ready.
constexpr FreeSummonNotice FREE_SUMMON_NOTICES[] = {
    {GameConsts::Summon::HERO_SUMMON_FIXED_ID, GameConsts::NotifictaionValues::TITLE_TEXT_FOR_HERO_SUMMON,
     GameConsts::NotifictaionValues::MESSAGE_TEXT_FOR_HERO_SUMMON},
    {GameConsts::Summon::KINGS_SUMMON_FIXED_ID, GameConsts::NotifictaionValues::TITLE_TEXT_FOR_KING_SUMMON,
     GameConsts::NotifictaionValues::MESSAGE_TEXT_FOR_KING_SUMMON},
};

bool Defines(const std::vector<Ref<SummonConfigData>>& definitions, int32_t fixedId) {
  return Exists(definitions, [&](const Ref<SummonConfigData>& config) { return config->fixedId == fixedId; });
}

}  // namespace

void PlayerSummonManager::Initialize() {
  // IsUnlocked asks game progress about completed stages, so the list cannot be built before
  // progress is ready.
  gameProgress->RunWhenInitialized([this] { Start(); });
}

// The subscriptions are made here, once. StartWithLocalPlayer runs again for each new player and
// must not add to them.
void PlayerSummonManager::Start() {
  seasonManager->onSeasonUpdated.Add(this, &PlayerSummonManager::RefreshSeasonSummon);
  signalBus->Subscribe<StageCompletedSignal>(this, &PlayerSummonManager::AddMissingAndUpdateFixedSummonsList);
  signalBus->Subscribe<KingdomLevelUpgradedSignal>(this, &PlayerSummonManager::AddMissingAndUpdateFixedSummonsList);
  localPlayerProvider->onLocalPlayerReplaced.Add(this, &PlayerSummonManager::StartWithLocalPlayer);
  StartWithLocalPlayer();
}

// The lists are pruned and filled before the notifications are registered, because those are made
// from what the list then holds. The last two calls are tasks that nobody awaits here, so the
// season's summon may change after this returns.
void PlayerSummonManager::StartWithLocalPlayer() {
  RefreshFixedSummonsList();
  RefreshTimeLimitedSummonsList();
  CleanStaleLimitedSummons();
  RefreshPushNotifications();
  RefreshSeason();
  LoadFeaturedHeroEvents();
}

// Looked up on each call, so that it follows a replaced player. It needs a local player to exist.
PlayerData& PlayerSummonManager::Data() const { return localPlayerProvider->LocalPlayer()->Data(); }

const std::vector<Instance>& PlayerSummonManager::SummonsData() const { return Data().summonsData; }

bool PlayerSummonManager::IsUnlocked(const SummonConfigData& config) const {
  const SummonUnlockCondition& condition = config.unlockCondition;
  switch (condition.unlockConditionType) {
    case SummonUnlockConditionType::None:
      return true;
    case SummonUnlockConditionType::StageCompleted:
      return gameProgress->IsComplete(condition.unlockingStageId, SagaDifficulty::Normal);
    case SummonUnlockConditionType::FeatureUnlocked:
      return unlockConditions->IsUnlocked(condition.unlockableFeature);
  }
  // Stands after the switch, which has no default, so only a value outside the listed conditions
  // gets here.
  throw std::out_of_range("unlockConditionType");
}

void PlayerSummonManager::RefreshFixedSummonsList() {
  // Drops fixed summons that the content no longer defines. Unlockable ones count as defined,
  // since a tavern may have added them; time-limited and seasonal ones are left to their own
  // refresh methods.
  std::erase_if(Data().summonsData, [&](const Instance& summon) {
    const SummonConfigData& config = *summon->config;
    return config.IsFixed() && !config.IsTimeLimitedUnlock() && !config.isSeasonalSummon &&
           !Defines(definitions->fixedSummons, config.fixedId) &&
           !Defines(definitions->unlockableSummons, config.fixedId);
  });
  AddMissingAndUpdateFixedSummonsList();
}

void PlayerSummonManager::AddMissingAndUpdateFixedSummonsList() {
  for (const Ref<SummonConfigData>& config : definitions->fixedSummons) {
    // The start time of 0 leaves a known summon's own start time as it is. A summon whose
    // condition does not hold is merely not added or updated, never removed here.
    if (IsUnlocked(*config)) AddOrReplaceSummonInstance(*config, 0);
  }
}

void PlayerSummonManager::RefreshTimeLimitedSummonsList() {
  std::erase_if(Data().summonsData, [&](const Instance& summon) {
    return summon->config->IsTimeLimitedUnlock() && !Defines(definitions->timeLimitedSummons, summon->config->fixedId);
  });
  for (const Ref<SummonConfigData>& config : definitions->timeLimitedSummons) {
    if (!config->IsTimeLimitedUnlock())
      VortisanLogger::LogWarning("$RefreshTimeLimitedSummonsList - Summon is not time limited, skipping. " +
                                 config->displayName);
  }
}

void PlayerSummonManager::CleanStaleLimitedSummons() {
  std::erase_if(Data().summonsData, [](const Instance& summon) {
    // Whether there is a limit is asked first, so that a summon without one is kept whatever its
    // remaining time says.
    return summon->config->HasTimeLimit() && summon->TimeUntilLimitExpires() < 1;
  });
}

void PlayerSummonManager::HandleNewTavernUnlocked(TavernType tavernType) {
  const auto matches = Where(definitions->unlockableSummons, [&](const Ref<SummonConfigData>& config) {
    return config->tavernData.isUnlockableByTavern && config->tavernData.tavernType == tavernType;
  });
  // When several definitions name the same tavern, the last one listed is used. Its time starts
  // now.
  if (!matches.empty()) AddSummonInstanceToPlayerData(*matches.back(), ToRoundedTimestamp(TimeProvider().Now()));
}

Task<> PlayerSummonManager::RefreshSeason() {
  // While the season cannot be told, its summon stays, with the player's counters.
  if (co_await seasonManager->Refresh()) RefreshSeasonSummon();
}

void PlayerSummonManager::RefreshSeasonSummon() {
  // This also runs from the season event and after an awaited refresh, when there may be no local
  // player.
  if (!localPlayerProvider->LocalPlayer()) return;
  const Ref<Season> season = seasonManager->CurrentSeason();
  const Ref<SummonConfigData> config = season ? season->Config().summonConfig : nullptr;
  const bool hasSummon = config && !config->possibleRewards.rewardProbabilities.empty();
  if (hasSummon) {
    // Both fields are set on the season's config before the call below, which stores a deep copy:
    // set later, they would not reach the player's summon. The flag is what the cleanup below and
    // RefreshFixedSummonsList recognise a seasonal summon by.
    config->timeLimitSeconds = SaturateToInt(season->DurationSeconds());
    config->isSeasonalSummon = true;
    AddOrReplaceSummonInstance(*config, season->StartDate());
  }
  // Removes the summons of other seasons. If the player holds 40 and the season now brings 41,
  // only 41 stays; with no season, or one with an empty reward table, all seasonal summons go.
  std::erase_if(Data().summonsData, [&](const Instance& summon) {
    return summon->config->isSeasonalSummon && !(hasSummon && summon->config->fixedId == config->fixedId);
  });
}

void PlayerSummonManager::AddOrReplaceSummonInstance(const SummonConfigData& config, int64_t startTime) {
  const Instance known =
      Find(SummonsData(), [&](const Instance& summon) { return summon->config->fixedId == config.fixedId; });
  if (!known) return AddSummonInstanceToPlayerData(config, startTime);
  // Only the config is replaced. The rest of the instance, such as lastFreeSummonTime, carries on.
  known->config = config.DeepCopy();
  if (startTime >= 1) known->startTime = startTime;
}

void PlayerSummonManager::AddSummonInstanceToPlayerData(const SummonConfigData& config, int64_t startTime) {
  const auto summon = MakeRef<SummonInstanceData>();
  summon->config = config.DeepCopy();
  summon->startTime = startTime;
  if (config.HasFreeSummon()) {
    // Backdates the last free summon so that the first wait can differ from the later ones. With
    // 86400 seconds between free summons and 3600 to the first, the head start is 82800 seconds,
    // which leaves 3600 to wait. The factor of 1000 turns seconds into the timestamp's
    // milliseconds. An initial wait longer than the usual one makes the head start negative and
    // puts the time in the future.
    const int64_t headStart = int64_t{config.timeBetweenFreeSummonSeconds} - config.timeToInitialFreeSummonSeconds;
    summon->lastFreeSummonTime = ToRoundedTimestamp(TimeProvider().Now()) - headStart * 1000;
  }
  Data().summonsData.push_back(summon);
}

void PlayerSummonManager::RefreshPushNotifications() {
  constexpr const char* KEY = IDeviceNotificationsHelper::NOTIF_SUMMON;
  for (const Instance& summon : SummonsData()) {
    for (const auto& [fixedId, title, text] : FREE_SUMMON_NOTICES) {
      if (fixedId != summon->config->fixedId) continue;
      const std::string identifier = GameConsts::NotifictaionValues::FREE_SUMMON_ID + std::to_string(fixedId);
      // Cleared first, because this runs again for each new local player and would otherwise
      // register the same identifier on top of the old notification.
      notifications->ClearNotification(KEY, identifier);
      notifications->RegisterNotification(text, summon->TimerUntilFreeSummonIsReady(), KEY, identifier, title);
    }
  }
}

}  // namespace velmora
