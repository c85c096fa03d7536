#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"
#include "engine/view.h"
#include "game/data/enums/episode_availability.h"
#include "game/player/economy/top_panel_currency.h"
#include "game/progress/unlocks/play_mode_type.h"
#include "game/progress/unlocks/unlock_item_type.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

namespace engine {
class SceneManager;
class ScrollView;
}  // namespace engine

class CharacterAlertDialog;
class CurrencyBar;
class ICampaignsUIController;
class IDedOvoCycleRemainingTimeProvider;
class IDedOvoUIController;
class IEpisodeDataLookupService;
class IEpisodeMapLookupService;
class IGameProgressManager;
class IGameSceneManager;
class IHomeActionButtonsViewModel;
class ILocalPlayerProvider;
class IPlayModesManager;
class IProjectContextSignalBus;
class IRavezezoUIController;
class ISagaEpisodeSelectionManager;
class ITimeProvider;
class IUnlockConditionsManager;
class RandomArea;
class TextTimerVisuals;
struct DetachedRandomAreaEventData;
struct EpisodeData;
struct SagaDifficultyChangedSignal;

// What one row of the play modes shows and does.
struct PlayModesListItemViewModel {
  std::string title;
  std::function<bool(PlayModeType)> isLocked;
  std::optional<std::string> lockedText;
  // The currency that the mode spends, and whether it refills over time.
  std::pair<std::optional<TopPanelCurrency>, bool> currencyInfo;
  // Seconds until the mode's cycle ends, for the modes that run in cycles.
  std::function<int64_t()> timerRefreshMethod;
  PlayModeType itemType = PlayModeType::Campaigns;
  std::function<void(PlayModeType)> onClickAction;
  std::function<bool(PlayModeType)> isNew;

  bool IsLocked() const { return isLocked && isLocked(itemType); }
  bool IsNew() const { return isNew && isNew(itemType); }
  void HandleOnClick() const {
    if (onClickAction) onClickAction(itemType);
  }
};

// The way to play each mode: its title, lock, currency and countdown, and where a tap leads.
class PlayModesListItemViewModelProvider : public Tracked {
 public:
  PlayModesListItemViewModel GetViewModel(PlayModeType mode);

  // Throws for a value outside the modes.
  bool IsLocked(PlayModeType mode) const;
  bool IsNew(PlayModeType mode) const;
  void HandleOnClick(PlayModeType mode);
  // The feature whose unlocking opens the mode; none for the challenges, which are always open.
  static std::optional<UnlockItemType> UnlockItemFor(PlayModeType mode);
  std::string LockText(UnlockItemType item) const;

 private:
  int64_t CampaignsSecondsLeft();
  int64_t GuildCampaignsSecondsLeft();

  Ref<RandomArea> cachedRandomArea;
  Ref<DetachedRandomAreaEventData> cachedGuildsCampaignEventData;
  Inject<IDedOvoUIController> dedOvoUIController;
  Inject<IRavezezoUIController> ravezezoUIController;
  Inject<ICampaignsUIController> campaignsUIController;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IUnlockConditionsManager> unlockConditionsManager;
  Inject<IDedOvoCycleRemainingTimeProvider> dedOvoCycleRemainingTimeProvider;
  Inject<IPlayModesManager> playModesManager;
  Inject<ITimeProvider> timeProvider;
  Inject<IHomeActionButtonsViewModel> guildDoor;
};

// A row of the play modes: its title, and either its lock with the way to open it, or its currency, countdown and
// new mark.
class PlayModesListItem : public Component {
 public:
  void Bind(Binder& b) override;
  void Refresh();
  PlayModeType Type() const { return itemType; }
  const PlayModesListItemViewModel& ViewModel() const { return viewModel; }

  Event<> onItemClicked;

 protected:
  void OnInjected() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void SetupLockedState(bool isLocked);
  void RefreshTimer();
  void RefreshCurrency();
  void RefreshNewIndication();
  void HandleClick();

  Weak<Text> title;
  Weak<Button> button;
  Weak<SceneObject> lockedOverlay;
  Weak<Text> unlockConditionText;
  Weak<CurrencyBar> currencyBar;
  Weak<SceneObject> timerContainer;
  Weak<TextTimerVisuals> timerText;
  PlayModeType itemType = PlayModeType::Campaigns;
  Weak<SceneObject> newIndication;
  Weak<SceneObject> currencyBarContainer;
  PlayModesListItemViewModel viewModel;
  Inject<PlayModesListItemViewModelProvider> provider;
};

// One story episode in the story row: its picture, name and stars, or why it is not open.
class StoryPlayModeEpisodePage : public Component {
 public:
  void Bind(Binder& b) override;
  void SetEpisodeData(const EpisodeData& data, int32_t starsReceived, int32_t totalStars, int32_t unlockEpisodeIndex,
                      std::function<void(int32_t)> onPlay, EpisodeAvailability availability);
  int32_t EpisodeIndex() const { return episodeIndex; }
  EpisodeAvailability Availability() const { return availability; }
  void PlayTapped();

 private:
  Weak<Image> background;
  Weak<Text> episodeNumber;
  Weak<Text> episodeName;
  Weak<Text> episodeStarsCounter;
  Weak<SceneObject> episodeStarsContainer;
  Weak<SceneObject> lockedOverlay;
  Weak<Text> lockedText;
  Weak<SceneObject> detailsContainer;
  int32_t episodeIndex = -1;
  std::string backgroundSprite;
  std::function<void(int32_t)> onPlayButtonClicked;
  EpisodeAvailability availability = EpisodeAvailability::Locked;
};

// The story row: pages through the story's episodes and leaves for the episode map of the one chosen.
class StoryPlayModeListItem : public Component {
 public:
  void Bind(Binder& b) override;
  void SetupEpisodes();
  void PresentEpisode(int32_t index);
  void NextEpisode() { PresentEpisode(selectedEpisodeIndex + 1); }
  void PreviousEpisode() { PresentEpisode(selectedEpisodeIndex - 1); }
  int32_t SelectedEpisodeIndex() const { return selectedEpisodeIndex; }

 protected:
  void OnStarted() override;

 private:
  void OnDifficultyChanged(const SagaDifficultyChangedSignal&) { SetupEpisodes(); }
  void Play(int32_t episode);

  Weak<Button> nextEpisodeButton;
  Weak<Button> prevEpisodeButton;
  Weak<StoryPlayModeEpisodePage> episodePage;
  int32_t selectedEpisodeIndex = 0;
  int32_t currentProgressEpisodeIndex = 0;
  int32_t normalDifficultyEpisodeIndex = 0;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IGameSceneManager> gameSceneManager;
  Inject<IEpisodeMapLookupService> episodeMapLookupService;
  Inject<IEpisodeDataLookupService> episodeDataLookupService;
  Inject<IProjectContextSignalBus> projectSignalBus;
  Inject<ISagaEpisodeSelectionManager> sagaEpisodeSelectionManager;
};

// The kingdom's list of the ways to play beside the story map.
class PlayModesView : public ModalPopup, public IPlayModesScreenView {
 public:
  std::string AnalyticsName() const override { return "PlayModesView"; }
  void Bind(Binder& b) override;
  void ReloadScreenData() override;
  // Without a mode, to the top; a mode without a row leaves the list where it is.
  void ScrollToPlayMode(std::optional<PlayModeType> mode) override;
  void SnapTo(const SceneObject& target);

 private:
  void HandleOnItemClicked();
  // The game's alert that now stands above everything, if any: a mode that is not open answers so.
  Weak<CharacterAlertDialog> FocusedAlert() const;
  void ShowAgainAfterAlert();

  std::vector<Weak<PlayModesListItem>> playModesListItems;
  Weak<engine::ScrollView> scrollRect;
  Weak<SceneObject> contentPanel;
  // The alert that a mode not yet open shows, heard until it is dismissed.
  Subscriptions heardOfAlert{*this, Subscriptions::Until::Destroyed};
  Inject<engine::SceneManager> sceneManager;
};

}  // namespace velmora
