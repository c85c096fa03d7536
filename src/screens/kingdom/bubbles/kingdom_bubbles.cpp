/*
 * Drives three kingdom bubbles, for quests, the season and the seasonal brews, each split into a
 * view that holds the widgets and a view model that reads the game's managers. Manager events
 * reach a view through a callback, through an event of its view model or directly. Taps run the
 * other way, through the shared base view to HandleClick, which opens a screen. The quests bubble
 * subscribes between enable and disable, while the season and brews views subscribe on creation,
 * so they still hear events while their object is inactive.
 */
#include "screens/kingdom/bubbles/kingdom_bubbles.h"

#include "core/time/timestamps.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/progress/seasons/season_config.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/seasonal_brews/seasonal_brew_packs_manager.h"
#include "screens/ui/controllers/i_seasonal_brew_packs_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

// Quests.

Ref<Player> QuestsBubbleViewModel::LocalPlayer() const { return localPlayerProvider->LocalPlayer(); }

// Keeps the callback and calls it at once with the present state, so the mark is right before an
// event arrives. With no local player the mark gets false and nothing is subscribed, so a player
// who appears later is picked up only at the next enable. Each call needs its HandleDisable.
void QuestsBubbleViewModel::HandleEnable(std::function<void(bool)> callback) {
  onNotificationChanged = std::move(callback);
  Refresh();
  // The player is kept so that HandleDisable unsubscribes from the same quest manager, even if the
  // local player has changed by then.
  subscribedPlayer = LocalPlayer();
  if (!subscribedPlayer) return;
  PlayerSideQuestManager& quests = subscribedPlayer->SideQuestManager();
  quests.onSideQuestComplete.Add(this, &QuestsBubbleViewModel::OnQuestComplete);
  quests.onSideQuestClaimed.Add(this, &QuestsBubbleViewModel::Refresh);
  quests.onSideQuestListUpdated.Add(this, &QuestsBubbleViewModel::Refresh);
}

// Clearing the callback makes a later Refresh do nothing, and a second call finds no player and
// removes nothing.
void QuestsBubbleViewModel::HandleDisable() {
  if (subscribedPlayer) {
    PlayerSideQuestManager& quests = subscribedPlayer->SideQuestManager();
    quests.onSideQuestComplete.Remove(this, &QuestsBubbleViewModel::OnQuestComplete);
    quests.onSideQuestClaimed.Remove(this, &QuestsBubbleViewModel::Refresh);
    quests.onSideQuestListUpdated.Remove(this, &QuestsBubbleViewModel::Refresh);
  }
  subscribedPlayer = nullptr;
  onNotificationChanged = nullptr;
}

// Asks the present local player, not the subscribed one. Either kind of completed quest is enough
// for the mark.
void QuestsBubbleViewModel::Refresh() {
  if (!onNotificationChanged) return;
  const Ref<Player> player = LocalPlayer();
  if (!player) return onNotificationChanged(false);
  const PlayerSideQuestManager& quests = player->SideQuestManager();
  onNotificationChanged(quests.HasCompletedQuests() || quests.HasCompletedSideQuests());
}

void QuestsBubbleViewModel::HandleClick() { uiController->ShowDailyQuests(); }

void QuestsBubbleView::Bind(Binder& b) {
  Component::Bind(b);
  b("questNotification", questNotification);
  b("questButton", questButton);
}

void QuestsBubbleView::OnEnabled() {
  TappedBubbleView::OnEnabled();
  // The callback holds a weak reference to the mark and not the view, so a call that comes after
  // the mark is destroyed changes nothing.
  const Weak<SceneObject> mark = questNotification;
  viewModel->HandleEnable([mark](bool show) {
    if (mark) mark->SetActive(show);
  });
}

void QuestsBubbleView::OnDisabled() {
  // The view model may already be gone when the scene comes down, so its absence is allowed for
  // here.
  if (IQuestsBubbleViewModel* model = viewModel.TryGet()) model->HandleDisable();
  TappedBubbleView::OnDisabled();
}

// Season.

void SeasonBubbleViewModel::HandleClick() { seasonController->ShowTab(SeasonsScreenTabs::BoostedHeroes); }

// No season and an empty sprite name both give nullopt, and RefreshBubble then leaves the picture
// that the image already has.
std::optional<std::string> SeasonBubbleViewModel::GetSprite() {
  const Ref<Season> season = seasonManager->CurrentSeason();
  if (!season || season->Config().bubbleSprite.empty()) return std::nullopt;
  return season->Config().bubbleSprite;
}

void SeasonBubbleViewModel::HandleOnAwake() {
  seasonManager->onSeasonUpdated.Add(this, &SeasonBubbleViewModel::HandleSeasonUpdated);
  seasonManager->onSeasonEnded.Add(this, &SeasonBubbleViewModel::HandleSeasonEnded);
}

// Called from the view's OnDestroyed. The handlers removed here have to match those that
// HandleOnAwake adds.
void SeasonBubbleViewModel::HandleOnDestroy() {
  seasonManager->onSeasonUpdated.Remove(this, &SeasonBubbleViewModel::HandleSeasonUpdated);
  seasonManager->onSeasonEnded.Remove(this, &SeasonBubbleViewModel::HandleSeasonEnded);
}

Ref<Player> SeasonBubbleView::LocalPlayer() const { return localPlayerProvider->LocalPlayer(); }

void SeasonBubbleView::Bind(Binder& b) {
  Component::Bind(b);
  b("seasonButton", seasonButton);
  b("textTimer", textTimer);
  b("notificationController", notificationController);
  b("bubbleImage", bubbleImage);
}

// The bubble is drawn once before a listener is added, so it does not wait for an event. The quest
// listeners go to the player present now; with none, only season events refresh the mark.
// HandleOnAwake comes last, when the view already listens to the event that the view model raises.
void SeasonBubbleView::OnCreated() {
  Component::OnCreated();
  RefreshBubble();
  UntilDestroyed().Add(seasonManager->onSeasonEnded, &SeasonBubbleView::RefreshBubble);
  UntilDestroyed().Add(seasonManager->onSeasonUpdated, &SeasonBubbleView::RefreshBubble);
  if (const Ref<Player> player = LocalPlayer()) {
    PlayerSideQuestManager& quests = player->SideQuestManager();
    UntilDestroyed().Add(quests.onSideQuestComplete, &SeasonBubbleView::OnQuestComplete);
    UntilDestroyed().Add(quests.onSideQuestClaimed, &SeasonBubbleView::RefreshNotification);
    UntilDestroyed().Add(quests.onSideQuestListUpdated, &SeasonBubbleView::RefreshNotification);
  }
  UntilDestroyed().Add(viewModel->onBubbleVisibilityChanged, &SeasonBubbleView::OnVisibilityChanged);
  viewModel->HandleOnAwake();
}

void SeasonBubbleView::OnDestroyed() {
  if (ISeasonBubbleViewModel* model = viewModel.TryGet()) model->HandleOnDestroy();
  Component::OnDestroyed();
}

// The mark is refreshed before the early return, so it is current whether or not a season runs.
void SeasonBubbleView::RefreshBubble() {
  RefreshNotification();
  const Ref<Season> season = seasonManager->CurrentSeason();
  Object().SetActive(season != nullptr);
  if (!season) return;
  if (const std::optional<std::string> sprite = viewModel->GetSprite()) bubbleImage->SetSprite(*sprite);
  // The countdown captures the end date by value, so it needs neither the season nor this view
  // when it runs. A changed end date reaches it through the next RefreshBubble.
  const int64_t endDate = season->EndDate();
  textTimer->SetRefreshMethod([endDate] { return static_cast<int64_t>(LocalSecondsUntilTimestamp(endDate)); }, false);
}

void SeasonBubbleView::RefreshNotification() {
  const Ref<Player> player = LocalPlayer();
  if (!player) return notificationController->SetActive(false);
  PlayerSideQuestManager& quests = player->SideQuestManager();
  // Progress is brought up to date before the two checks below, so that they do not answer from an
  // older state.
  quests.RefreshSeasonalQuestsProgress();
  notificationController->SetActive(quests.HasCompletedSeasonalQuests() || quests.HasCompletedSeasonalDailyQuests());
}

// Seasonal brews.

void SeasonalBrewsBubbleViewModel::Initialize() {
  // Both managers feed the same request, since ShouldShowBubble depends on the season as well as
  // on the packs.
  seasonalBrewsManager->OnRefreshBubbleRequired.Add(this, &SeasonalBrewsBubbleViewModel::RequestRefresh);
  seasonManager->onSeasonEnded.Add(this, &SeasonalBrewsBubbleViewModel::RequestRefresh);
  seasonManager->onSeasonUpdated.Add(this, &SeasonalBrewsBubbleViewModel::RequestRefresh);
  // Reading it lets the free brew of a day that has passed come back.
  (void)seasonalBrewsManager->FreeItemManager().GetFreeDailyItemData();
}

// Both must hold: an active season whose packs have not loaded shows no bubble.
bool SeasonalBrewsBubbleViewModel::ShouldShowBubble() {
  return seasonalBrewsManager->IsSeasonActive() && seasonalBrewsManager->LoadedSuccessfully();
}

bool SeasonalBrewsBubbleViewModel::IsFreeAvailable() {
  return seasonalBrewsManager->FreeItemManager().IsFreeOrAdItemReadyToCollect();
}

bool SeasonalBrewsBubbleViewModel::IsOnSale() { return seasonalBrewsManager->IsPacksOnSale(); }

std::optional<std::string> SeasonalBrewsBubbleViewModel::BubbleSprite() {
  const SeasonConfig* season = seasonalBrewsManager->GetSeasonConfig();
  if (!season || season->uiConfig.brewPackSprite.empty()) return std::nullopt;
  return season->uiConfig.brewPackSprite;
}

void SeasonalBrewsBubbleViewModel::HandleClick() { seasonalBrewsUIController->PresentSeasonalBrewPacksScreen(); }

void SeasonalBrewsBubbleView::Bind(Binder& b) {
  Component::Bind(b);
  b("seasonBrewsButton", seasonBrewsButton);
  b("bubbleImage", bubbleImage);
  b("notificationIcon", notificationIcon);
}

void SeasonalBrewsBubbleView::OnCreated() {
  Component::OnCreated();
  Refresh();
  UntilDestroyed().Add(viewModel->OnRefreshBubbleViewRequired, &SeasonalBrewsBubbleView::Refresh);
}

// A hidden bubble keeps its old picture and mark, since this runs again in full when the bubble
// comes back.
void SeasonalBrewsBubbleView::Refresh() {
  const bool shown = viewModel->ShouldShowBubble();
  Object().SetActive(shown);
  if (!shown) return;
  if (const std::optional<std::string> sprite = viewModel->BubbleSprite()) bubbleImage->SetSprite(*sprite);
  notificationIcon->SetActive(viewModel->IsFreeAvailable());
}

}  // namespace velmora
