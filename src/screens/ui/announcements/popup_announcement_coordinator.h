#pragma once

#include <deque>

#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "screens/ui/announcements/popup_announcement_view_model.h"

namespace velmora {

class ILiveEventsManager;
class ILocalPlayerProvider;
class IQuestIdSpriteProvider;
class ISeasonManager;
class ITimeProvider;
class IPopupAnnouncementViewedManager;

// What lasts for the whole run of the game: the season's and the live events' announcements are queued once a run,
// however often the scene that offers them is loaded again.
struct AnnouncementSessionState {
  bool DidAttemptShowEventAnnouncementsInCurrentSession = false;
};

// Picks the next announcement that the player has not seen, and shows it in its popup.
class PopupAnnouncementCoordinator : public Tracked {
 public:
  // True when an announcement was shown.
  bool ShowAnnouncement();
  void LoadSeasonAnnouncement();
  // Queues each live event running now.
  void LoadLiveEvents();
  bool ShowNext();
  // None where the scene has no popup of that kind.
  IPopupAnnouncementView* GetView(PopupAnnouncementType viewType);

  void Enqueue(Ref<IPopupAnnouncementViewModel> viewModel) { announcementsToShow.push_back(std::move(viewModel)); }
  size_t QueuedCount() const { return announcementsToShow.size(); }

 private:
  std::deque<Ref<IPopupAnnouncementViewModel>> announcementsToShow;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ISeasonManager> seasonManager;
  Inject<ILiveEventsManager> liveEventsManager;
  Inject<IQuestIdSpriteProvider> questIdSpriteProvider;
  Inject<ITimeProvider> timeProvider;
  Inject<IPopupAnnouncementViewedManager> popupAnnouncementViewedManager;
  Inject<IPopupAnnouncementView> seasonAnnouncementView{"SeasonAnnouncementView"};
  Inject<IPopupAnnouncementView> eventAnnouncementView{"EventAnnouncementView"};
};

}  // namespace velmora
