/*
 * Draws the calendar as scrolling rows of day tiles and hands out the due reward as the popup
 * closes. The scroll calls OnFillItem for the rows it needs, and a tap on the current tile goes to
 * the same handler as the dismiss button. Collection happens in OnScreenStop, so it doesn't depend
 * on how the popup was closed. OnDismiss is raised there when nothing is presented, otherwise when
 * the victory animation completes.
 */
#include "screens/home/calendar/daily_calendar_view.h"

#include <stdexcept>

#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_type.h"
#include "game/rewards/records/reward_utils.h"
#include "game/session/home_signals.h"
#include "screens/home/calendar/daily_calendar_view_model.h"
#include "screens/ui/motion/scroll_rect_extension_methods.h"

namespace velmora {

void DailyCalendarItem::Bind(Binder& b) {
  Component::Bind(b);
  b("defaultColor", defaultColor);
  b("milestoneColor", milestoneColor);
  b("currentTileColor", currentTileColor);
  b("dayText", dayText);
  b("fxDepth", fxDepth);
  b("fxDropShadow", fxDropShadow);
  b("fxSunRays", fxSunRays);
  b("collected", collected);
  b("snow", snow);
  b("outline", outline);
  b("background", background);
  b("icon", icon);
  b("amountText", amountText);
  b("tooltipHandler", tooltipHandler);
  b("tooltipText", tooltipText);
  b("OnClick", &DailyCalendarItem::OnClick);
}

void DailyCalendarItem::SetDay(int32_t day) { dayText->SetText(Format("Day {0}", day)); }

void DailyCalendarItem::SetType(DailyCalendarTileType type) {
  switch (type) {
    case DailyCalendarTileType::Milestone:
      background->SetColor(milestoneColor);
      return;
    case DailyCalendarTileType::Regular:
      background->SetColor(defaultColor);
      return;
  }
  // Reached only by a value outside the enum, since both types return above.
  throw std::out_of_range("value");
}

// Sets every effect in each case, because a tile keeps the look of the day it showed before when
// its row is filled again.
void DailyCalendarItem::SetState(TileState value) {
  state = value;
  switch (value) {
    case TileState::Current:
      fxDepth->SetActive(false);
      fxDropShadow->SetActive(true);
      fxSunRays->SetActive(true);
      outline->SetActive(true);
      collected->SetActive(false);
      icon->Object().SetMaterial(Material::Default);
      // Replaces the colour SetType chose, so a current milestone looks current. SetState must
      // therefore come after SetType.
      background->SetColor(currentTileColor);
      return;
    case TileState::Locked:
    case TileState::Collected: {
      // Locked and Collected share the flat look; only Collected adds the mark and the grey icon.
      const bool isCollected = value == TileState::Collected;
      fxDepth->SetActive(true);
      fxDropShadow->SetActive(false);
      fxSunRays->SetActive(false);
      outline->SetActive(false);
      collected->SetActive(isCollected);
      icon->Object().SetMaterial(isCollected ? Material::Greyscale : Material::Default);
      return;
    }
  }
  throw std::out_of_range("state");
}

void DailyCalendarItem::SetReward(const Ref<PlayerReward>& reward) {
  const std::string sprite = RewardUtils::RewardToSprite(*reward);
  // Without a sprite name the icon keeps the picture it had.
  if (!sprite.empty()) icon->SetSprite(sprite);
  // An amount of 1 shows nothing, 2 shows "x2", and a hero never shows an amount.
  const bool noAmount = reward->rewardType == RewardType::hero || reward->amount < 2;
  amountText->SetText(noAmount ? "" : Format("x{0}", reward->amount));
  tooltipText->SetText(reward->NameWithoutQuantity());
  // Closes a tooltip left open by an earlier tap, which would otherwise stay up over a different
  // reward.
  tooltipHandler->SetActive(false);
}

void DailyCalendarItem::OnClick() {
  if (state == TileState::Current) {
    OnCurrentRewardClicked();
  } else {
    // Other tiles can't be collected, so a tap only opens or closes their tooltip.
    tooltipHandler->SetActive(!tooltipHandler->IsActiveSelf());
  }
}

void DailyCalendarView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("rowHeight", rowHeight);
  b("infiniteScroll", infiniteScroll);
  b("DismissButtonHandler", &DailyCalendarView::DismissButtonHandler);
}

void DailyCalendarView::OnCreated() {
  ModalPopup::OnCreated();
  infiniteScroll->SetItemSize(static_cast<float>(rowHeight));
  // The signal carries no check of whose animation ended: any victory animation that completes
  // while this view lives dismisses it.
  UntilDestroyed().Subscribe<VictoryAnimationCompletedSignal>(*signalBus,
                                                              &DailyCalendarView::OnVictoryAnimationCompleted);
}

void DailyCalendarView::OnStarted() {
  ModalPopup::OnStarted();
  // The row count assumes TILES_PER_ROW tiles in each row, while OnFillItem counts the row's real
  // items. The two must agree, or tiles would be skipped or repeated.
  infiniteScroll->Show<DailyCalendarRow>(viewModel->GetNumberOfRows(TILES_PER_ROW),
                                         [this](DailyCalendarRow& row, int index) { OnFillItem(row, index); });
  const float position = viewModel->GetScrollToRowPercent(TILES_PER_ROW);
  // A position of 1 or more leaves the scroll where it starts.
  if (position < 1.0f) ScrollRectExtensionMethods::ScrollToVerticalPosition(*infiniteScroll, position);
}

void DailyCalendarView::OnFillItem(DailyCalendarRow& row, int32_t index) {
  const auto& items = row.Items();
  const auto n = static_cast<int32_t>(items.size());
  for (int32_t i = 0; i < n; ++i) {
    const Weak<DailyCalendarItem>& item = items[i];
    // With 4 items to a row, item 1 of row 2 is tile 2 * 4 + 1 = 9.
    const TileQueryResult tile = viewModel->QueryTile(index * n + i);
    item->SetDay(tile.day);
    item->SetType(tile.type);
    item->SetState(tile.state);
    item->SetReward(tile.reward);
    item->SetShouldShowSnow(viewModel->ShouldShowSnow());
    // The rows' days are the calendar's own: each is heard once, however often its row is filled.
    UntilDestroyed().Add(item->OnCurrentRewardClicked, &DailyCalendarView::DismissButtonHandler);
  }
}

void DailyCalendarView::OnScreenStop() {
  ModalPopup::OnScreenStop();
  const int32_t index = viewModel->GetRewardCollectibleRewardTileIndex();
  // Without the return, OnDismiss would be raised, and the scene unloaded, while the reward is
  // still being presented.
  if (index >= 0 && CollectFromIndex(index)) return;  // the presentation's end dismisses
  RaiseDismiss();
}

bool DailyCalendarView::CollectFromIndex(int32_t index) {
  // The presentation grants the reward, so without one the tile stays due rather than being spent for nothing.
  const auto presentation = victoryAnimationManager->Get();
  if (!presentation.IsOk() || !presentation.Value()) return false;
  // Read before TryCollect, so the state is the one from before collection and the reward is at
  // hand for the presentation.
  const TileQueryResult tile = viewModel->QueryTile(index);
  // A refusal presents nothing, and the caller then dismisses at once.
  if (!viewModel->TryCollect(tile.state, index)) return false;
  presentation.Value()->PresentRewards(IVictoryAnimationManager::Rewards{tile.reward}, "reward");
  return true;
}

void DailyCalendarView::OnVictoryAnimationCompleted() { RaiseDismiss(); }

void DailyCalendarView::RaiseDismiss() {
  // Both the screen's stop and the animation's end can lead here, yet listeners hear it once. The
  // flag is set before the event, so a call from inside a listener is ignored too.
  if (dismissed) return;
  dismissed = true;
  OnDismiss();
}

}  // namespace velmora
