#pragma once

#include <string>

#include "core/di/inject.h"
#include "game/save/player_data.h"

namespace velmora {

class ILocalPlayerProvider;
class ITimeProvider;

// Which announcements the player has already been shown, remembered in the save for a month.
class IPopupAnnouncementViewedManager {
 public:
  virtual ~IPopupAnnouncementViewedManager() = default;
  virtual bool HasSeenPopupAnnouncement(const std::string& popupAnnouncementId,
                                        PopupAnnouncementType popupAnnouncementType) = 0;
  // Written with the next save.
  virtual void MarkPopupAnnouncementAsSeen(const std::string& popupAnnouncementId,
                                           PopupAnnouncementType popupAnnouncementType) = 0;
};

class PopupAnnouncementViewedManager : public IPopupAnnouncementViewedManager {
 public:
  static constexpr int64_t DATA_RETENTION_DAYS = 30;

  bool HasSeenPopupAnnouncement(const std::string& popupAnnouncementId,
                                PopupAnnouncementType popupAnnouncementType) override;
  void MarkPopupAnnouncementAsSeen(const std::string& popupAnnouncementId,
                                   PopupAnnouncementType popupAnnouncementType) override;

 private:
  // Whole seconds, as the records are written.
  int64_t NowMilliseconds() const;
  void PurgeOldRecords(PlayerData& data) const;

  bool hasPurgedDataThisSession = false;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ITimeProvider> timeProvider;
};

}  // namespace velmora
