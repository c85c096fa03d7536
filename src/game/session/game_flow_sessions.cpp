/*
 * Handles what happens around a play session: its start, the reminders left on the device, the
 * report at its end and a low-memory warning. A session start refreshes the reminders first, then,
 * when there is a local player, follows a tapped notification, updates analytics properties,
 * counts a new day of play and signs in to the arena. The day count and the clock check both
 * compare the time of the last save with the present. The remembered day and notification id keep
 * repeated starts from counting or opening the same thing twice.
 */
#include "core/collections/global_cache_manager.h"
#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/log/vortisan_statistics_collector.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_manager.h"
#include "game/data/consts/notification_consts.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/player/player.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/quests/quest_data.h"
#include "game/save/chests/unlockable_chests_data.h"
#include "game/save/file/save_files.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_tavern_data.h"
#include "game/services/ads/advertiser_id_manager.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/services/notifications/i_device_notifications_helper.h"
#include "game/session/game_flow.h"
#include "game/session/i_session_screens.h"
#include "game/session/saving/save_on_quit.h"
#include "game/shop/live_sale_data.h"
#include "game/shop/sales/player_sales_manager.h"
#include "game/shop/unlockable_chest.h"

namespace velmora {
namespace {

using Notifications = IDeviceNotificationsHelper;

constexpr int64_t HOUR = 3600;
// A last save that lies further ahead than this means that the device's clock was turned back.
constexpr double CLOCK_TOLERANCE_MINUTES = 240;

// A running quest with a positive id goes first, then recommended upgrades, then a general call to
// return.
std::string FirstReminder(const Player& player) {
  const Ref<QuestData> quest = player.ActiveQuest();
  if (quest && quest->questID > 0) return "My lord, we must complete our quest: " + quest->name;
  return player.UpgradesRecommended() ? "My lord, let us train in the barracks"
                                      : "My lord, we are waiting for your orders";
}

}  // namespace

void GameFlow::HandleSessionStart() {
  AdvertiserIdManager::RefreshAdsvertiserID();
  notifications->ClearDisplayedNotifications();
  UpdatePlayerGeneralNotification();
  analytics->ReportGenericEvent("SessionStart");
  // The steps above also run without a player; everything below reads the player's record.
  if (!localPlayer) return;
  // A game opened or brought back by tapping one of its notifications goes where that notification points.
  HandleDeviceNotification();

  analytics->UpdateCastleLevelSuperProperty(kingdomLevelManager->KingdomLevel());
  analytics->RefreshArmyCapSizeProperty(localPlayer->Data().armySizeCapData.cap);
  analytics->SetBrewUserProperties();

  const DateTime now = time->Now();
  const DateTime lastSave = LocalTimeFromTimestamp(localPlayer->Data().lastSaveTime);
  // Both dates must differ from today. With a last save yesterday at 23:00, a start at 08:00
  // counts the day; another start at 09:00, before any save, is stopped by lastSessionUpdateDay.
  if (lastSave.Date() != now.Date() && lastSessionUpdateDay != now.Date()) IncrementDaysPlaying();

  // The difference is positive only when the save lies ahead of the clock. A save stamped 18:00
  // read at 13:00 gives 300 minutes, which is logged and skips the arena login; read at 15:00 it
  // gives 180 and the login goes on.
  if ((lastSave - now).TotalMinutes() > CLOCK_TOLERANCE_MINUTES) {
    VortisanLogger::LogError("We stopped blocking player from playing");
  } else if (AllowOnlineInteractions()) {
    arenaManager->LoginToFirebase();
  }
}

void GameFlow::IncrementDaysPlaying() {
  // Set before anything else reads it again, so that a second start on the same date does not
  // count.
  lastSessionUpdateDay = time->Now().Date();
  PlayerData& data = localPlayer->Data();
  ++data.kingdomData.daysSinceLastKingdomUpgrade;
  // The prefix increment sends the new total: a stored 4 is saved and reported as 5.
  analytics->SetPlayerPlayingDays(++data.numOfDaysPlaying);
}

void GameFlow::RecordSessionEnd() {
  const auto report = [&](const OverworldLocation& location, int32_t chests, bool isUnlocking) {
    analytics->ReportGenericEvent(
        "SaveOnQuit",
        {{"location", location.ToString()}, {"numOfChestInTreasury", chests}, {"anyChestUnlocking", isUnlocking}});
  };
  // Without a player the count is -1, which keeps this case apart from a treasury with 0 chests.
  if (!localPlayer) return report({}, -1, false);
  const auto& chests = localPlayer->Data().unlockableChestsData->unlockableChests;
  report(localPlayer->GetOverworldLocation(), Count(chests), Exists(chests, &UnlockableChest::HasStartedUnlocking));
}

void GameFlow::UpdatePlayerGeneralNotification() {
  if (!localPlayer) return;
  // The optional holds the viewing context open until the method returns, so the quest, upgrade
  // and sale lookups below all run inside it. When the contexts are locked it stays empty and the
  // lookups use whatever is in force.
  std::optional<ScopedViewingContext> context;
  if (!viewingContexts->IsLocked())
    context.emplace(PlayerViewingContextSource::GameFlowUpdatePlayerGeneralNotification);

  const auto remind = [&](const std::string& text, int64_t hours, const char* id, bool bypassSettings) {
    // Delays are registered in seconds: 23 hours become 23 * 3600 = 82800.
    notifications->RegisterNotification(text, hours * HOUR, Notifications::NOTIF_QUEST_PROGRESS, id,
                                        Notifications::DEFAULT_TITLE, bypassSettings);
  };
  using namespace GameConsts::NotifictaionValues;
  // Each reminder has an id of its own. Only the first depends on the player's progress, and only
  // it leaves bypassSettings off.
  remind(FirstReminder(*localPlayer), 23, "1", false);
  remind(TEXT_FOR_REMINDER_1, 47, "2", true);
  remind(TEXT_FOR_REMINDER_2, 117, "3", true);
  notifications->RegisterNotification(TEXT_FOR_FREE_CHEST, localPlayer->Data().tavernData->SecondsToRefresh(),
                                      Notifications::NOTIF_CHEST, FREE_CHEST_ID, TITLE_FOR_FREE_CHEST);

  const auto sales = localPlayer->SalesManager().Sales();
  // Leaves before the search for the earliest sale, whose result is dereferenced without a check.
  if (sales.empty()) return;
  const Ref<LiveSaleData> first = MinBy(sales, &LiveSaleData::startTime);
  if (!IsInFuture(first->startTime)) return;
  notifications->RegisterNotification(Format("{0} sale started", first->title),
                                      LocalSecondsUntilTimestamp(first->startTime), Notifications::SALE_STARTS, "",
                                      "Merchant Report");
}

void GameFlow::HandleDeviceNotification() {
  const auto opened = notifications->GetLastUsedNotification();
  // The exchange remembers the opened id and returns the one before it, so a notification still
  // reported as last used at the next start does not queue its link again.
  if (opened && std::exchange(lastUsedNotificationId, opened->id) != opened->id) screens->QueueDeepLink(opened->url);
}

void GameFlow::OnLowMemory() {
  auto& statistics = VortisanStatisticsCollector::Current().lowMemory;
  ++statistics.countInSession;
  // The report tells how long ago the warning before this one came.
  analytics->ReportMemoryWarning();
  statistics.lastOccurence = time->Now();
  GlobalCacheManager::ClearCache();
  DataLoader::ClearZipCache();
}

bool GameFlow::IsQuitting() const { return saveOnQuit->IsQuitting(); }

}  // namespace velmora
