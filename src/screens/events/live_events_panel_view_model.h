#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "core/time/date_time.h"
#include "game/arena/leagues/reward_tier.h"
#include "game/data/enums/battle_scenery.h"

namespace velmora {

class Container;
class IEventScheduler;
class IQuestIdSpriteProvider;
class ILiveEventsManager;
class ITimeProvider;
class LiveEvent;
class LiveEventsManager;

// One event at a glance on the live events screen: its countdown, badge, headline reward and progress or rank.
class LiveEventsPanelViewModel : public Tracked {
 public:
  enum class PanelStates : int32_t { Personal = 0, Guild = 1, Ranked = 2 };

  // The least time between two rank fetches of one panel.
  static constexpr int32_t RANK_FETCH_DELAY_SECONDS = 1;

  class Factory {
   public:
    explicit Factory(Container& container) : container(&container) {}
    Ref<LiveEventsPanelViewModel> Create(Ref<LiveEvent> liveEvent);

   private:
    Container* container;
  };

  explicit LiveEventsPanelViewModel(Ref<LiveEvent> liveEvent = {});

  std::string Title() const;
  BattleScenery Background() const;
  bool IsGrayscale() const;
  bool ShouldShowIndications() const;
  bool ShouldShowNewIndicator() const;
  bool ShouldShowStandardNotification() const;
  int32_t StandardNotificationAmount() const;
  // Seconds until the start while it is ahead, then until the end.
  int64_t TimerRefreshMethod() const;
  bool ShouldShowTimer() const { return TimerRefreshMethod() > 0; }
  std::string TimerLeftText() const;
  // An event with no counted milestones has nothing left to do, so its bar is full.
  float SliderValue() const;
  bool AreMilestonesCompleted() const;
  std::string SliderText() const;
  std::optional<ArenaReward> Reward() const;
  // The hero of a hero reward.
  std::optional<int32_t> EventCharacter() const;
  int32_t Rank() const { return rank; }
  bool IsExpired() const;
  PanelStates PanelState() const { return panelState; }
  const std::string& IconSprite() const { return iconSprite; }
  const Ref<LiveEvent>& Event() const { return liveEvent; }

  void FetchRank();
  void PanelClicked();
  void HandleAwake() { FetchRank(); }
  void HandleDestroy() { StopTasks(); }
  std::string ToString() const;

  velmora::Event<> OnRankReceived;
  velmora::Event<const Ref<LiveEvent>&> OnPanelClicked;

 private:
  Task<> FetchRankTask();

  Ref<LiveEvent> liveEvent;
  std::string iconSprite;
  PanelStates panelState = PanelStates::Ranked;
  int32_t rank = 0;
  DateTime lastRankFetchTime = DateTime::MinValue();
  Inject<ITimeProvider> time;
  Inject<ILiveEventsManager> manager;
  Inject<IQuestIdSpriteProvider> questSprites;
};

// The running events and, below them, those announced; an event leaves its section when it ends.
class LiveEventsListViewModel : public Tracked {
 public:
  const std::vector<Ref<LiveEventsPanelViewModel>>& ActiveEvents() const { return activeEventsViewModels; }
  const std::vector<Ref<LiveEventsPanelViewModel>>& UpcomingEvents() const { return upcomingEventsViewModels; }
  const std::vector<Ref<LiveEventsPanelViewModel>>& ExpiredEvents() const { return expiredEvents; }

  void HandleOnEnable();
  void HandleOnDisable();
  void Refresh();

  velmora::Event<> OnStateChanged;

 private:
  void OnEventsRefreshed() { Refresh(); }

  std::vector<Ref<LiveEventsPanelViewModel>> activeEventsViewModels;
  std::vector<Ref<LiveEventsPanelViewModel>> upcomingEventsViewModels;
  std::vector<Ref<LiveEventsPanelViewModel>> expiredEvents;
  Inject<ILiveEventsManager> manager;
  Inject<ITimeProvider> time;
  Inject<LiveEventsPanelViewModel::Factory> factory;
  Inject<IEventScheduler> scheduler;
};

}  // namespace velmora
