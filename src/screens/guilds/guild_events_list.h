#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "engine/view.h"
#include "game/backend/gateway/error_data.h"
#include "game/campaigns/wire/guild_campaign_dtos.h"
#include "game/data/consts/campaign_consts.h"

namespace velmora {

class CharacterStars;
class ICampaignsUIController;
class IGuildCampaignsFirebaseManager;
class ILocalPlayerProvider;
class ITimeProvider;
class LoadingOverlay;
class PanelBackgroundsLoader;
class TextTimerVisuals;

// Where a guild campaign stands: before its start, running, or over.
enum class CampaignEventState : int32_t { Starting = 0, InProgress = 1, Ended = 2 };

// One campaign of the guild's list: its countdown, its state and the way into its map.
class GuildCampaignListItemViewModel {
 public:
  static constexpr char STARTS_IN[] = "Starts in:";
  static constexpr char ENDS_IN[] = "Ends in:";
  static constexpr char EVENT_ENDED[] = "Event has ended!";

  GuildCampaignListItemViewModel(GuildCampaignPresentableDto campaign, LoadingOverlay* loadingOverlay,
                                 ILocalPlayerProvider& localPlayerProvider,
                                 ICampaignsUIController& campaignsUIController, ITimeProvider& timeProvider);

  const std::string& Title() const { return campaign.shortTitle; }
  int32_t Rank() const { return campaign.rank; }
  BattleScenery Scenery() const { return campaign.battleScenery; }
  int32_t TotalTiles() const { return campaign.stats.totalTiles; }
  int32_t CompletedTiles() const { return campaign.stats.completedTiles; }
  CampaignEventState State() const;
  std::string TimerLabel() const;
  // Whole seconds until the state changes, never below 0; 0 once it has ended.
  int64_t TimerRefreshMethod() const;
  bool ShouldNotifyUser() const;
  bool DidStartForGuild() const { return campaign.startedForGuild; }
  // An ended campaign that the guild never began is closed to it.
  bool DidMissChanceToStartForGuild() const { return State() == CampaignEventState::Ended && !DidStartForGuild(); }
  bool CanEnterCampaign() const { return !DidMissChanceToStartForGuild(); }
  std::string InaccessibleCampaignInstructions() const {
    return GameConsts::Campaign::CAMPAIGN_ENDED_AND_NEVER_STARTED_FOR_GUILD_MESSAGE;
  }
  const GuildCampaignPresentableDto& Campaign() const { return campaign; }

  // Opens the campaign, unless the guild missed it.
  void OnItemPressed();

  // Loads the campaign's area under the loading overlay, then opens its map.
  void LoadCampaign();

 private:
  int64_t NowMs() const;

  GuildCampaignPresentableDto campaign;
  LoadingOverlay* loadingOverlay;
  ILocalPlayerProvider& localPlayerProvider;
  ICampaignsUIController& campaignsUIController;
  ITimeProvider& timeProvider;
};

// The guild's campaigns as the server presents them. A new one is made for each view.
class GuildEventsListViewModel : public Tracked {
 public:
  void LoadItems();
  void OnViewEnable() { LoadItems(); }
  void OnRetry() { LoadItems(); }
  void OnBeforeLoading();
  void OnViewDestroyed() { viewDestroyed = true; }

  bool ShouldShowLoading() const { return shouldShowLoading; }
  bool ShouldShowError() const { return shouldShowError; }
  bool ShouldShowEmptyState() const { return shouldShowEmptyState; }

  Event<> OnDataChanged;
  Event<> OnItemsCleared;
  Event<Ref<GuildCampaignListItemViewModel>> OnItemAdded;

 private:
  void OnLoadCompleted(const std::vector<GuildCampaignPresentableDto>& items);
  void OnLoadFailed(const ErrorData& error);
  Task<> ShowLoaded(Task<BackendResult<std::vector<GuildCampaignPresentableDto>>> loading, int64_t thisRequest);
  void SetFlags(bool loading, bool error, bool empty);

  bool shouldShowLoading = false;
  bool shouldShowError = false;
  bool shouldShowEmptyState = false;
  bool viewDestroyed = false;
  // An answer to an earlier request is dropped.
  int64_t request = 0;
  Inject<IGuildCampaignsFirebaseManager> backend;
  Inject<LoadingOverlay> loadingOverlay;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ICampaignsUIController> campaignsUIController;
  Inject<ITimeProvider> timeProvider;
};

// A row of the guild's campaigns: title, stars, scenery, countdown and the areas cleared.
class GuildCampaignListItemView : public Component {
 public:
  static constexpr char AREAS_CLEARED[] = "{0}/{1}";

  void Bind(Binder& b) override;
  void Init(Ref<GuildCampaignListItemViewModel> item);
  void Refresh();
  void OnListItemPressed();
  const Ref<GuildCampaignListItemViewModel>& Item() const { return item; }

 protected:
  void OnCreated() override;

 private:
  Weak<Button> button;
  Weak<Text> titleText, timerLeftText, comingSoonText, areasClearedText;
  Weak<TextTimerVisuals> timer;
  Weak<CharacterStars> stars;
  Weak<PanelBackgroundsLoader> background;
  Weak<SceneObject> comingSoonPlate, areasClearedContainer, notificationMark;
  Ref<GuildCampaignListItemViewModel> item;
};

// The guild's events tab: its campaigns under a spinner, an error with a retry, or word that there are none.
class GuildEventsListView : public Component {
 public:
  void Bind(Binder& b) override;
  void OnRetry() { viewModel->OnRetry(); }
  const std::vector<Weak<GuildCampaignListItemView>>& Rows() const { return rows; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;

 private:
  void Refresh();
  void AddItem(Ref<GuildCampaignListItemViewModel> item);
  void Clear();

  Weak<SceneObject> loading, error, emptyState, container;
  TemplateRef rowTemplate;
  std::vector<Weak<GuildCampaignListItemView>> rows;
  size_t shownRows = 0;
  Inject<GuildEventsListViewModel> viewModel;
};

}  // namespace velmora
