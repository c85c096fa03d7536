#include "screens/party/collect_all_button_controller.h"

#include "engine/animation/animator.h"
#include "game/progress/mines/mine.h"

namespace velmora {

namespace {

// The animator's states while the button is out of sight, and on its way out.
constexpr char HIDDEN_STATE[] = "Hidden";
constexpr char EXIT_STATE[] = "CollectAllButtonOut";

}  // namespace

void CollectAllButtonController::Bind(Binder& b) {
  b("animator", animator);
  b.Optional("collectButtonPercents", collectButtonPercents);
  b.Optional("goldSacks", goldSacks);
  b.Optional("trophies", trophies);
  b("spacingElement", spacingElement);
  b("OnExitAnimationEnd", &CollectAllButtonController::OnExitAnimationEnd);
}

void CollectAllButtonController::OnCreated() { Exit(false); }

void CollectAllButtonController::OnStarted() {
  // The room kept in the row is the button's own.
  spacingElement->SetSize(Object().Size());
}

void CollectAllButtonController::SetMines(std::vector<Ref<Mine>> value) {
  heardOfMines.End();
  mines = std::move(value);
  for (const Ref<Mine>& mine : mines) heardOfMines.Add(mine->onStatusChanged, &CollectAllButtonController::Reevaluate);
  Reevaluate();
}

void CollectAllButtonController::Reevaluate() {
  int64_t capacity = 0;
  int64_t stored = 0;
  for (const Ref<Mine>& mine : mines) {
    if (!mine->AllowCollect()) continue;
    capacity += mine->MaxCurrencyToHold();
    stored += mine->CurrencyToCollect();
  }
  if (capacity < 1 || static_cast<double>(stored) / static_cast<double>(capacity) < collectButtonPercents) {
    Exit(true);
  } else if (!isPlayingExitAnimation) {
    Enter();
  }
}

bool CollectAllButtonController::IsInSight() const {
  const std::string& state = animator->StateName();
  return state != HIDDEN_STATE && !(state == EXIT_STATE && animator->NormalizedTime() >= 1);
}

bool CollectAllButtonController::IsShown() const { return animator->GetBool(IsVisible); }

void CollectAllButtonController::Enter() {
  animator->SetBool(IsVisible, true);
  spacingElement->SetActive(true);
}

void CollectAllButtonController::Exit(bool animate) {
  if (animator->GetBool(IsVisible)) {
    animator->SetBool(IsVisible, false);
    // A button asked in and out again before it came in has no way out to play.
    isPlayingExitAnimation = IsInSight();
  }
  if (!animate) {
    animator->Play(EXIT_STATE, 1);
    isPlayingExitAnimation = false;
  }
  spacingElement->SetActive(false);
}

void CollectAllButtonController::HandleTabChanged(PartyMgmtTab tab) {
  selectedTab = tab;
  // The decoration changes while the button is out of sight.
  if (IsShown()) Exit(true);
  if (!isPlayingExitAnimation) UpdateDecorations();
}

void CollectAllButtonController::OnExitAnimationEnd() {
  UpdateDecorations();
  isPlayingExitAnimation = false;
  if (!mines.empty()) Reevaluate();
}

void CollectAllButtonController::UpdateDecorations() {
  const bool gold = selectedTab == PartyMgmtTab::Mines || selectedTab == PartyMgmtTab::Vale;
  for (const Weak<SceneObject>& sack : goldSacks) sack->SetActive(gold);
  for (const Weak<SceneObject>& trophy : trophies) trophy->SetActive(!gold);
}

}  // namespace velmora
