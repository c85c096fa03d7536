/*
 * Splits the home bubble into two halves: a view model that gathers state from the injected
 * services, and a component that draws it. The component registers a callback through HandleAwake,
 * reads the getters whenever that callback runs, and must call HandleDestroy at the end, as the
 * view model hands its own member functions to outside events.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "core/time/date_time.h"
#include "engine/view.h"

namespace velmora {

class IInternetConnectionManager;
class ILiveEventUnlockCondition;
class ILiveEventsManager;
class ILiveEventsUIController;
class ITimeProvider;
class LiveEvent;
class SideQuest;
class TextTimerVisuals;

// What the home bubble of the live events shows: the time to the soonest end and the rewards waiting.
class LiveEventsBubbleViewModel : public Tracked {
 public:
  bool IsUnlocked() const;
  int64_t ClosestTimeRemainingSeconds() const;
  bool HasNewLiveEvents() const;
  int32_t UnclaimedRewardCount() const { return unclaimedRewardCount; }
  bool ShouldUseDefaultImage() const;
  void HandleAwake(std::function<void()> onRefreshed);
  void HandleDestroy();
  void HandleClick();

 private:
  void Refreshed(const std::vector<Ref<LiveEvent>>& events);
  void StopListeningToQuests();
  void QuestProgressed();
  void ConnectionChanged();

  std::function<void()> onRefreshed;
  // Empty until a refresh finds a live event, which the getter reports as 0 seconds.
  std::optional<DateTime> closestEndTime;
  // Summed over live events only and rebuilt from zero at each refresh.
  int32_t unclaimedRewardCount = 0;
  // Holds on to each quest with a listener, so that the listener can be taken off even after the
  // event has let the quest go.
  std::vector<Ref<SideQuest>> questsListeningTo;
  Inject<ILiveEventsManager> manager;
  Inject<ILiveEventUnlockCondition> unlockCondition;
  Inject<ITimeProvider> time;
  Inject<ILiveEventsUIController> controller;
  Inject<IInternetConnectionManager> connection;
};

// The home bubble that opens the live events.
class LiveEventsBubbleView : public Component {
 public:
  void Bind(Binder& b) override;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void Refresh();
  void Clicked() { viewModel->HandleClick(); }

  Weak<Button> button;
  Weak<Image> bubbleImage;
  Weak<SceneObject> timerContainer, numberBadge, newBadge;
  Weak<Text> numberBadgeText;
  Weak<TextTimerVisuals> textTimerVisuals;
  std::string offlineBubbleImage = "icons/symbols/offline";
  std::string defaultBubbleImage = "icons/symbols/crown";
  Inject<LiveEventsBubbleViewModel> viewModel;
};

}  // namespace velmora
