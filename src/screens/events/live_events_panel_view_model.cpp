/*
 * Turns a LiveEvent into the values its list panel shows, and sorts the known events into active
 * and upcoming panels. The getters compute their answers from the event and the clock when called,
 * so a view gets fresh values by asking again, while icon, kind and rank are stored. The list
 * rebuilds its panels on enabling, on the manager's refresh event and when an active event reaches
 * its end, then raises OnStateChanged for the view.
 */
#include "screens/events/live_events_panel_view_model.h"

#include <cmath>

#include "core/di/container.h"
#include "core/text/format.h"
#include "core/time/event_scheduler.h"
#include "core/time/timestamps.h"
#include "game/events/i_live_events_manager.h"
#include "game/events/info/quest_id_sprite_provider.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live/live_event_progress.h"
#include "game/events/live_event.h"

namespace velmora {

namespace {

// Whole seconds from now to a timestamp, never below 0.
int64_t SecondsUntil(int64_t timestamp, const ITimeProvider& clock) {
  const double seconds = (LocalTimeFromTimestamp(timestamp) - clock.Now()).TotalSeconds();
  // Rounds to the nearest second: 2.6 seconds left gives 3, while 0.4 gives 0, so the countdown
  // can read 0 just before the moment itself.
  return seconds > 0 ? static_cast<int64_t>(std::nearbyint(seconds)) : 0;
}

}  // namespace

Ref<LiveEventsPanelViewModel> LiveEventsPanelViewModel::Factory::Create(Ref<LiveEvent> liveEvent) {
  return container->Create<LiveEventsPanelViewModel>(std::move(liveEvent));
}

LiveEventsPanelViewModel::LiveEventsPanelViewModel(Ref<LiveEvent> liveEvent) : liveEvent(std::move(liveEvent)) {
  // Without an event the panel keeps its defaults, Ranked and no icon. Reward, EventCharacter and
  // ToString accept that state; the text, timer and progress getters dereference the event and
  // need one.
  if (!this->liveEvent) return;
  const auto& data = *this->liveEvent->data;
  iconSprite = questSprites->GetSpriteByQuestId(data.questID);
  switch (data.type) {
    case SideQuestType::PersonalLiveEvent:
      panelState = PanelStates::Personal;
      break;
    case SideQuestType::GuildLiveEvent:
      panelState = PanelStates::Guild;
      break;
    default:
      panelState = PanelStates::Ranked;
  }
}

std::string LiveEventsPanelViewModel::Title() const { return liveEvent->data->shortTitle + " Event"; }

BattleScenery LiveEventsPanelViewModel::Background() const { return liveEvent->data->backgroundId; }

bool LiveEventsPanelViewModel::IsGrayscale() const { return IsInFuture(liveEvent->data->startTime, *time); }

bool LiveEventsPanelViewModel::ShouldShowIndications() const { return IsInPast(liveEvent->data->startTime, *time); }

bool LiveEventsPanelViewModel::ShouldShowNewIndicator() const {
  return ShouldShowIndications() && liveEvent->progress && liveEvent->progress->isNew;
}

// The new badge wins over the count, so an event with 2 unclaimed rewards shows no number while it
// is still new.
bool LiveEventsPanelViewModel::ShouldShowStandardNotification() const {
  return ShouldShowIndications() && !ShouldShowNewIndicator() && liveEvent->UnclaimedRewardsCount() > 0;
}

int32_t LiveEventsPanelViewModel::StandardNotificationAmount() const { return liveEvent->UnclaimedRewardsCount(); }

int64_t LiveEventsPanelViewModel::TimerRefreshMethod() const {
  const auto& data = *liveEvent->data;
  if (IsInFuture(data.startTime, *time)) return SecondsUntil(data.startTime, *time);
  if (IsInFuture(data.endTime, *time)) return SecondsUntil(data.endTime, *time);
  return 0;
}

std::string LiveEventsPanelViewModel::TimerLeftText() const {
  return IsInFuture(liveEvent->data->startTime, *time) ? "Starts in:" : "Ends in:";
}

float LiveEventsPanelViewModel::SliderValue() const {
  const int32_t all = liveEvent->AllRewardsCount();
  if (all <= 0) return 1;
  // Rewards reached but not yet claimed count too: 2 claimed and 1 unclaimed of 5 fill 0.6 of the
  // bar.
  return static_cast<float>(liveEvent->ClaimedRewardsCount() + liveEvent->UnclaimedRewardsCount()) /
         static_cast<float>(all);
}

// Looks at claimed rewards alone, so 3 claimed and 2 unclaimed of 5 fill the bar yet still read
// "5/5" rather than "Completed!".
bool LiveEventsPanelViewModel::AreMilestonesCompleted() const {
  return liveEvent->ClaimedRewardsCount() == liveEvent->AllRewardsCount();
}

std::string LiveEventsPanelViewModel::SliderText() const {
  if (AreMilestonesCompleted()) return "Completed!";
  return Format("{0}/{1}", liveEvent->ClaimedRewardsCount() + liveEvent->UnclaimedRewardsCount(),
                liveEvent->AllRewardsCount());
}

std::optional<ArenaReward> LiveEventsPanelViewModel::Reward() const {
  if (!liveEvent || !liveEvent->data) return std::nullopt;
  const auto tiers = liveEvent->RewardTiers();
  // The first reward of the first tier is the headline; without one, the last personal reward
  // stands in.
  if (!tiers.empty() && !tiers.front().rewards.empty()) return tiers.front().rewards.front();
  const auto personal = liveEvent->PersonalRewards();
  if (!personal.empty()) return personal.back();
  return std::nullopt;
}

std::optional<int32_t> LiveEventsPanelViewModel::EventCharacter() const {
  const auto reward = Reward();
  if (reward && reward->rewardType == RewardType::hero) return reward->itemId;
  return std::nullopt;
}

bool LiveEventsPanelViewModel::IsExpired() const { return IsInPast(liveEvent->data->endTime, *time); }

void LiveEventsPanelViewModel::FetchRank() {
  if (panelState != PanelStates::Ranked) return;
  const DateTime now = time->Now();
  if (now - lastRankFetchTime < TimeSpan::FromSeconds(RANK_FETCH_DELAY_SECONDS)) return;
  // Stored before the request starts, so a failed or slow fetch also holds back the next one for
  // RANK_FETCH_DELAY_SECONDS.
  lastRankFetchTime = now;
  FetchRankTask();
}

Task<> LiveEventsPanelViewModel::FetchRankTask() {
  const auto result = co_await manager->GetPlayerRank(*liveEvent);
  // A failed request keeps the former rank and raises nothing.
  if (!result.IsOk()) co_return;
  rank = result.Value();
  OnRankReceived();
}

void LiveEventsPanelViewModel::PanelClicked() { OnPanelClicked(liveEvent); }

std::string LiveEventsPanelViewModel::ToString() const { return liveEvent ? liveEvent->data->id : std::string(); }

void LiveEventsListViewModel::HandleOnEnable() {
  manager->OnEventsRefreshed.Add(this, &LiveEventsListViewModel::OnEventsRefreshed);
  Refresh();
}

void LiveEventsListViewModel::HandleOnDisable() {
  manager->OnEventsRefreshed.Remove(this, &LiveEventsListViewModel::OnEventsRefreshed);
  scheduler->Reset();
}

void LiveEventsListViewModel::Refresh() {
  upcomingEventsViewModels.clear();
  activeEventsViewModels.clear();
  // Pending end callbacks go first, since the loop schedules one for each active event again.
  scheduler->Reset();
  for (const auto& liveEvent : manager->AllLiveEvents()) {
    auto panel = factory->Create(liveEvent);
    if (IsInFuture(liveEvent->data->startTime, *time)) {
      upcomingEventsViewModels.push_back(panel);
    } else if (liveEvent->IsLive()) {
      activeEventsViewModels.push_back(panel);
      // At the end time the panel is kept in expiredEvents, a list Refresh does not clear, and
      // both other lists are rebuilt.
      scheduler->Schedule({LocalTimeFromTimestamp(liveEvent->data->endTime), [this, panel] {
                             expiredEvents.push_back(panel);
                             Refresh();
                           }});
    }
  }
  OnStateChanged();
}

}  // namespace velmora
