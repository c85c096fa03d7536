/*
 * Keeps the shown announcements as records in the player's data and answers from them. The first
 * lookup that has a player drops the records past their retention time, and lookups then search
 * for the same id and type. Marking appends a record with the present time.
 */
#include "screens/ui/announcements/popup_announcement_viewed_manager.h"

#include <algorithm>

#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

int64_t PopupAnnouncementViewedManager::NowMilliseconds() const { return ToRoundedTimestamp(timeProvider->Now()); }

// With 30 days kept, the limit lies 2,592,000,000 milliseconds before now, and a record dated
// exactly at it stays. Null records are dropped too; the search in HasSeenPopupAnnouncement reads
// records without a null test, so the purge has to run ahead of it.
void PopupAnnouncementViewedManager::PurgeOldRecords(PlayerData& data) const {
  constexpr int64_t DAY_MILLISECONDS = 24LL * 60 * 60 * 1000;
  const int64_t oldest = NowMilliseconds() - DATA_RETENTION_DAYS * DAY_MILLISECONDS;
  std::erase_if(data.viewedPopupAnnouncementData, [oldest](const Ref<ViewedPopupAnnouncementData>& record) {
    return !record || record->dateViewed < oldest;
  });
}

bool PopupAnnouncementViewedManager::HasSeenPopupAnnouncement(const std::string& popupAnnouncementId,
                                                              PopupAnnouncementType popupAnnouncementType) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // Without a player nothing counts as seen. The purge stays due, since its flag is set after this
  // test.
  if (!player) return false;
  PlayerData& data = player->Data();
  if (!std::exchange(hasPurgedDataThisSession, true)) PurgeOldRecords(data);
  return std::ranges::any_of(data.viewedPopupAnnouncementData, [&](const Ref<ViewedPopupAnnouncementData>& record) {
    return record->id == popupAnnouncementId && record->type == popupAnnouncementType;
  });
}

void PopupAnnouncementViewedManager::MarkPopupAnnouncementAsSeen(const std::string& popupAnnouncementId,
                                                                 PopupAnnouncementType popupAnnouncementType) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player) return;
  // Appends without looking for an equal record, so the caller is expected to ask
  // HasSeenPopupAnnouncement first, as the announcement coordinator does.
  player->Data().viewedPopupAnnouncementData.push_back(MakeRef<ViewedPopupAnnouncementData>(ViewedPopupAnnouncementData{
      .id = popupAnnouncementId, .type = popupAnnouncementType, .dateViewed = NowMilliseconds()}));
}

}  // namespace velmora
