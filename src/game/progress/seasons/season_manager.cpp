/*
 * Holds the season that the player can take part in and keeps quests, shop ids, analytics and the
 * season's end in step with it. Refresh asks the config manager for the current record and hands
 * it to Adopt, which replaces the season, schedules its end and tells listeners. When the
 * scheduled moment comes, leftover brews are exchanged through the inbox before the next season is
 * fetched. The held season can be hidden by the remote switch or the unlock condition, so code
 * here asks CurrentSeason or HasActiveSeason before offering it.
 */
#include "game/progress/seasons/season_manager.h"

#include <algorithm>

#include "core/async/waits.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/ownership/scope_guard.h"
#include "core/time/event_scheduler.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_message.h"
#include "game/data/consts/arena_consts.h"
#include "game/data/consts/system_consts.h"
#include "game/data/remote/i_remote_config_manager.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/side_quest_data.h"
#include "game/progress/seasons/season.h"
#include "game/progress/seasons/season_config_manager.h"
#include "game/progress/seasons/season_unlock_condition.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/player_data.h"
#include "game/save/quests/player_daily_data.h"
#include "game/save/quests/player_periodic_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/social/inbox/player_messages_manager.h"
#include "platform/preferences.h"

namespace velmora {

namespace {

constexpr float SEASONAL_BREWS_PER_DAILY_BREW = 10;

Ref<PlayerConsumableItem> FindItem(const Player& player, int32_t itemId) {
  const auto& items = player.GetConsumableItems();
  const auto found = std::ranges::find(items, itemId, &PlayerConsumableItem::itemID);
  return found == items.end() ? nullptr : *found;
}

Ref<ArenaMessage> EndOfSeasonMessage(int32_t leftoverBrews, int64_t now) {
  const auto message = MakeRef<ArenaMessage>("end_of_season_announcement");
  message->displayText = "End of season";
  message->type = ArenaMessage::Types::Announcement;
  message->time = now;
  message->infoPath = GameConsts::ArenaValues::ARENA_INBOX_MESSAGE_SEASON_END;
  // Rounded up, so no leftover is lost: 25 brews give 2.5 and so 3 daily brews, and a single one
  // still gives 1.
  const int32_t dailyBrews = CeilToInt(static_cast<float>(leftoverBrews) / SEASONAL_BREWS_PER_DAILY_BREW);
  message->rewards = {
      MakeRef<PlayerReward>(RewardType::item, dailyBrews, ConsumableItemSystem::ITEM_ID_COMMON_SUMMON_CURRENCY)};
  return message;
}

void RefreshTargets(const std::vector<Ref<SideQuestData>>& savedQuests, const std::vector<SeasonMissionDto>& missions) {
  for (const Ref<SideQuestData>& quest : savedQuests) {
    const auto mission = std::ranges::find(missions, static_cast<Quests>(quest->questID), &SeasonMissionDto::questType);
    // A quest without a matching mission, or whose mission has no counters, keeps its saved
    // targets.
    if (mission != missions.end() && !mission->counters.empty()) quest->variable1Levels = mission->counters;
  }
}

// The backend may have changed the targets of a season that the player has already begun.
void RefreshQuestsVar1(Player& player, const SeasonConfig& config) {
  const PlayerData& data = player.Data();
  // Only quests saved under this very season are touched; those of another season must not take
  // over its targets.
  if (config.id.empty() || data.seasonalChallengesData.seasonId != config.id) return;
  RefreshTargets(data.seasonalData->quests, config.SeasonQuests());
  RefreshTargets(data.dailySeasonalData->todaysQuests, config.SeasonDailyQuests());
  player.SideQuestManager().RefreshSeasonalQuestLevels();
}

}  // namespace

void SeasonManager::Initialize() {
  localPlayerProvider->onLocalPlayerReplaced.Add(this, &SeasonManager::OnLocalPlayerReplaced);
  Refresh();
}

void SeasonManager::OnLocalPlayerReplaced() {
  // Dropped first, so that Adopt sees no previous season and announces even the same record again
  // for the new player.
  season.Reset();
  Refresh();
}

bool SeasonManager::IsUnlocked() const { return unlockCondition->IsUnlocked(localPlayerProvider->LocalPlayer().Get()); }

Ref<Season> SeasonManager::CurrentSeason() const {
  return season && remoteConfig->SystemValues().SeasonsEnabled() && IsUnlocked() ? season : nullptr;
}

bool SeasonManager::IsHeroSeasonBoosted(int32_t characterId) const {
  // The held season may be hidden, so a listed hero is boosted only while the season is active as
  // well.
  return season && std::ranges::count(season->Config().boostedHeroes, characterId) > 0 && HasActiveSeason();
}

Ref<PlayerConsumableItem> SeasonManager::SeasonalBrewItem() const {
  return HasActiveSeason() ? FindItem(*localPlayerProvider->LocalPlayer(), season->BrewItemId()) : nullptr;
}

SeasonalChallengesData& SeasonManager::GetSeasonalChallengesData() const {
  return localPlayerProvider->LocalPlayer()->Data().seasonalChallengesData;
}

void SeasonManager::HandleChallengeProgressRewardCollected(int32_t rewardIndex) {
  GetSeasonalChallengesData().collectedSeasonalProgressRewardIndexes.push_back(rewardIndex);
}

std::vector<std::string> SeasonManager::BundleIds() const {
  if (!HasActiveSeason()) return {};
  std::vector<std::string> ids;
  // IAPS is keyed by product id and holds valid packs only, so its keys are the ids to sell.
  for (const auto& [id, pack] : season->IAPS()) ids.push_back(id);
  return ids;
}

Task<bool> SeasonManager::Refresh() {
  // Raised before the first wait, so IsRefreshing is already true while the player is still
  // loading. The guard lowers it on every way out.
  ++pendingRefreshes;
  const ScopeGuard answered([this] { --pendingRefreshes; });
  co_await localPlayerProvider->LocalPlayerAsync();
  while (isRefreshing) co_await NextFrame();
  // Nothing suspends between the loop and this line, so of several waiting refreshes one goes
  // ahead and the others keep waiting.
  isRefreshing = true;
  const ScopeGuard finished([this] { isRefreshing = false; });

  const Expected<Ref<SeasonConfig>> config = co_await configManager->GetCurrentSeasonConfig();
  if (!config) {
    VortisanLogger::LogWarning("Could not refresh the season: " + config.Error());
    // Without an answer a season that has run out is still over: its summon and quests go with it.
    if (season && ToRoundedTimestamp(timeProvider->Now()) >= season->EndDate()) Adopt(nullptr);
    co_return false;
  }
  // The record may be null here: the answer is then that no season is running, and Adopt drops the
  // one held.
  Adopt(*config);
  analyticsManager->RefreshSeasonProperties(HasActiveSeason() ? season->Title() : "");
  UpdateLockStatePreference();
  co_return true;
}

void SeasonManager::Adopt(const Ref<SeasonConfig>& config) {
  // Must be read before the season is replaced, since the comparisons below need the old one.
  const Ref<Season> previous = CurrentSeason();
  // The same record again is the same season: it is kept and not announced again, since each announcement hands the
  // season's summon a new copy of its record and its bubbles and bars their pictures anew.
  const bool isUnchanged = previous && config && &previous->Config() == config.Get();
  // For a player who has not unlocked seasons nothing is held, even if one is running; a later
  // Refresh can then bring it in.
  if (!isUnchanged) season = config && IsUnlocked() ? MakeRef<Season>(config) : nullptr;
  // Past this line config is not null, as a season is held only when it was made from a record.
  if (!HasActiveSeason()) return;

  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!previous || previous->Config().id != config->id) RefreshQuestsVar1(*player, *config);
  ScheduleSeasonEnd(config);
  if (!isUnchanged) onSeasonUpdated();
  // Done for an unchanged season too, and after the listeners have heard of a new one.
  player->SideQuestManager().RefreshQuestListIfNeeded();
}

void SeasonManager::ScheduleSeasonEnd(const Ref<SeasonConfig>& config) {
  // The same season with the same end is already scheduled. A moved end passes this test and adds
  // a second event; SeasonEnded then ignores the earlier one.
  if (scheduledSeason && scheduledSeason->id == config->id && scheduledSeason->endDate == config->endDate) return;
  scheduledSeason = config;
  // The callback holds its own reference to the record, so the ended season can be wound up even
  // after another has been adopted.
  eventScheduler->Schedule({LocalTimeFromTimestamp(config->endDate), [this, config] { SeasonEnded(config); }});
}

Task<> SeasonManager::SeasonEnded(Ref<SeasonConfig> ended) {
  // Say an end moves from 1000 to 2000. The event at 1000 carries the old record while
  // scheduledSeason is the new one with the same id, so it does nothing; the event at 2000 carries
  // the scheduled record and goes on. If a different season was scheduled meanwhile, the ids
  // differ and the old one is still wound up.
  const bool wasRescheduled = scheduledSeason->id == ended->id && scheduledSeason != ended;
  if (wasRescheduled) co_return;
  // Works from the ended record, not from the held season, which the refresh below may replace.
  ConvertLeftoverBrews(*ended);
  co_await Refresh();
  // Sent whether or not the refresh got an answer, and after it, so listeners find the new state.
  onSeasonEnded();
}

void SeasonManager::ConvertLeftoverBrews(const SeasonConfig& ended) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  const Ref<PlayerConsumableItem> brews = player ? FindItem(*player, ended.brewItemId) : nullptr;
  if (!brews) return;

  if (brews->itemAmount > 0) {
    const Ref<ArenaMessage> message = EndOfSeasonMessage(brews->itemAmount, ToRoundedTimestamp(timeProvider->Now()));
    PlayerMessagesManager& inbox = player->MessagesManager();
    if (!inbox.AddMessageToCache(message, /*increaseActionCounter=*/true)) {
      // The inbox still holds an earlier season's message under that key.
      message->key += "_" + std::to_string(message->time);
      // If the second key is refused too, the brews stay with the player rather than vanish
      // without a reward.
      if (!inbox.AddMessageToCache(message, /*increaseActionCounter=*/true)) return;
    }
  }
  // Reached only once the message is in the inbox or there was nothing to exchange, so the same
  // brews are not paid out twice.
  brews->itemAmount = 0;
}

void SeasonManager::UpdateLockStatePreference() {
  namespace Entry = GameConsts::PlayerPrefEntries::SeasonUnlock;
  const int32_t stored = Preferences::GetInt(Entry::KEY, -1);
  const int32_t state = IsUnlocked() ? Entry::Values::UNLOCKED : Entry::Values::LOCKED;
  // Once unlocked is stored it is never set back to locked, even for a player who has not unlocked
  // seasons. An equal value needs no write.
  if (stored == Entry::Values::UNLOCKED || stored == state) return;
  Preferences::SetInt(Entry::KEY, state);
  Preferences::Save();
}

}  // namespace velmora
