/*
 * Declares a tabbed popup for one live event and the panels it shows: information lines, the
 * event's rewards, and the rewards of each band of places. Every panel is first bound to its scene
 * objects through Bind and gets its content later through a separate Load call, so the two steps
 * can happen at different times. Scene objects are held as Weak, while the event and the
 * characters are held as Ref. The popup also keeps its subscriptions and running tasks as fields,
 * so that work begun in one call can go on after it.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "engine/view.h"
#include "screens/ui/announcements/event_announcement_parts.h"
#include "screens/ui/stack/tabbed_modal_popup.h"

namespace velmora {

// A name alone is enough for the Ref, Weak and Inject members and the reference parameters below.
// A source file that uses the members of these types has to include their definitions.
class Character;
class IBoardRowsView;
class ICharacterCardUIController;
class IPlayerViewingContextManager;
class IInternetConnectionManager;
class ILeaderboardsBackend;
class ILiveEventInfoProvider;
class ILocalArenaPlayerProvider;
class LiveEvent;
class LiveEventInfoLines;
class LiveEventsManager;
class OfferCharacter;
class PanelBackgroundsLoader;
class ISideQuestsList;
class TextTimerVisuals;
struct CampaignDifficultyScalesObject;
struct LiveEventInfoLine;
struct LiveEventsConfigData;
struct PlayerReward;
struct RewardTier;
struct SagaDifficultiesConfigObject;
using IGameStaticDataContainer = class GameStaticDataContainer;

// One line of the information tab: the activity, what it earns and the event's token.
class LiveEventSingleInfoPanel : public Component {
 public:
  void Bind(Binder& b) override;
  // No field keeps the line, so everything to be shown has to be taken from it during the call.
  void LoadSingleInfo(const LiveEventInfoLine& line);

 private:
  Weak<Image> ActionImage, TokenImage;
  Weak<Text> ActionText;
};

// The rewards of one band of places on an event's board; a tap on a hero among them opens its card.
class LiveEventOnlineTopReward : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadWithRewardTier(const RewardTier& tier);
  const std::vector<Weak<OfferCharacter>>& RewardCells() const { return rewardCells; }

 private:
  void OnRewardCellPressed(const Ref<PlayerReward>& reward);

  Weak<Text> ranksText;
  std::vector<Weak<OfferCharacter>> rewardCells;
  // Held by Ref rather than Weak, so that the heroes are still there when a cell is tapped, long
  // after the loading call has returned.
  std::vector<Ref<Character>> characterRewards;
  Inject<ICharacterCardUIController> characterCard;
  Inject<IPlayerViewingContextManager> viewingContexts;
};

// The event's personal rewards with its countdown and milestones, the rewards of its top places, or how points are
// earned.
class LiveEventRewardsPanel : public Component, public IEventMilestonesPanel {
 public:
  // Both prefixes end in a space, so the time can follow directly.
  static constexpr char STARTS_IN_TEXT[] = "Starts in: ";
  static constexpr char ENDS_IN_TEXT[] = "Ends in: ";

  void Bind(Binder& b) override;
  void SetShown(bool shown) override { Object().SetActive(shown); }
  void LoadWithEvent(const Ref<LiveEvent>& event) override;
  void ShowPersonalRewards(bool showTimer) override;
  void ShowOnlineRewards();
  void ShowInfo();
  void ReloadPanelData();
  // Static, so the text depends on the given event alone and can be had without a loaded panel.
  static std::string GetDescriptionText(const LiveEvent& event);

  // These three return the panel's own lists, not copies, so a caller that holds on to one may see
  // it change when the panel is loaded again.
  const std::vector<Weak<LiveEventOnlineTopReward>>& OnlineTopRewards() const { return onlineTopRewards; }
  const std::vector<Weak<OfferCharacter>>& RewardCells() const { return rewardCells; }
  const std::vector<Weak<SceneObject>>& ProgressionArrows() const { return progressionArrows; }

 private:
  void RefreshTimer(bool showTimer);
  void RefreshRewardCells();
  void RefreshRewardsProgress();

  Ref<LiveEvent> liveEvent;
  Weak<PanelBackgroundsLoader> backgroundsManager;
  TemplateRef rewardTemplate, arrowTemplate;
  Weak<SceneObject> rewardsContainer, personalView, onlineRewardsContainer, infoContainer, rewardsProgress, eventEnded,
      timerPill;
  Weak<Image> rewardsProgressFill;
  Weak<Text> sliderProgress, startsEndsText, infoDescription;
  Weak<TextTimerVisuals> textTimer;
  std::vector<Weak<OfferCharacter>> rewardCells;
  // Arrow i stands after cell i, leading to the next milestone's reward.
  std::vector<Weak<SceneObject>> progressionArrows;
  std::vector<Weak<LiveEventOnlineTopReward>> onlineTopRewards;
};

// One live event in full: its milestones and personal rewards, its board with the rewards of the top places, and how
// its points are earned.
class LiveEventsVisuals : public TabbedModalPopup {
 public:
  std::string AnalyticsName() const override { return "LiveEventsVisuals"; }
  // The enum is unscoped and based on int32_t, the type TabToggleChanged returns, so a tab
  // converts to its number without a cast.
  enum Tabs : int32_t { Personal = 0, Online = 1, Info = 2 };

  void Bind(Binder& b) override;
  void LoadWithWithLiveEvent(const Ref<LiveEvent>& event);
  void OnGainedFocus() override;
  void ReloadScreenData() override;
  int32_t TabToggleChanged() override;
  void RefreshLeaderboard();
  void OnRankChanged(int32_t rank);
  void PersonalToggle();
  void OnlineToggle();

  const Weak<LiveEventRewardsPanel>& RewardsPanel() const { return rewardsPanel; }

 protected:
  void OnDisabled() override;

 private:
  // Returned by value although the type is only declared above; whoever defines or calls this
  // needs its full definition.
  LiveEventInfoLines InfoLines() const;
  void LoadInfoPanels();
  void StopFollowing();
  // The event is taken by value so that a suspended coroutine keeps its own reference. A reference
  // parameter could dangle once the caller has returned.
  Task<> LoadLeaderboard(Ref<LiveEvent> event);

  Ref<LiveEvent> eventToShow, liveEventToShow;
  // Subscriptions kept here end when the popup is disabled, so they have to be made again once it
  // is enabled.
  Subscriptions heardOfEvent{*this, Subscriptions::Until::Disabled};
  Weak<Text> eventTitle;
  Weak<LiveEventRewardsPanel> rewardsPanel;
  Weak<ISideQuestsList> currEventQuests;
  Weak<SceneObject> claimPersonalNotification, lockedPanel;
  std::vector<Weak<LiveEventSingleInfoPanel>> infoPanels;
  Weak<LiveEventSingleInfoPanel> summonArenaInfoPanel;
  Weak<IBoardRowsView> leaderboardManager;
  // Two separate tasks, so that the board and the guild score can be loaded side by side and one
  // can be replaced without touching the other.
  Task<> leaderboardTask, guildScoreTask;
  bool listeningToRank = false;
  Inject<ILocalArenaPlayerProvider> arenaPlayerProvider;
  Inject<IGameStaticDataContainer> staticData;
  Inject<ILiveEventInfoProvider> infoProvider;
  Inject<LiveEventsManager> liveEventsManager;
  Inject<LiveEventsConfigData> config;
  Inject<SagaDifficultiesConfigObject> difficulties;
  Inject<ILeaderboardsBackend> backend;
  Inject<IInternetConnectionManager> connection;
};

}  // namespace velmora
