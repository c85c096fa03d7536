/*
 * Shows or hides the explore HUD's parts according to the stage's input message and passes button
 * presses on to the screens object. What is shown is decided once, at start; after that only the
 * auto-explore caption changes, each time the scene's signal reports a new state.
 */
#include "screens/maps_view/explore/hud/explore_hud.h"

#include "core/signals/signal_bus.h"
#include "game/maps/explore/explore_scene_message.h"
#include "screens/maps_view/encounters/explore_screens.h"
#include "screens/maps_view/explore/auto/auto_explore_manager.h"
#include "screens/maps_view/explore/hud/loot_bag.h"

namespace velmora {

// ---- ExploreHudManager ----

void ExploreHudManager::Bind(Binder& b) {
  Component::Bind(b);
  b("abandonButton", abandonButton);
  b("lootBagButton", lootBagButton);
  b("LootBag", &ExploreHudManager::LootBagClicked);
  b("autoExploreContainer", autoExploreContainer);
  b("autoExploreText", autoExploreText);
}

void ExploreHudManager::LootBagClicked() { exploreScreens->ShowLootSack(); }

void ExploreHudManager::OnStarted() {
  // Without an input all three parts stay hidden, since each test below begins with the input
  // itself.
  const auto& input = intraSceneMessage->input;
  abandonButton->SetActive(input && input->allowAbandon);
  lootBagButton->SetActive(input && input->showLootBag);
  autoExploreContainer->SetActive(input && input->allowAutoExplore);
  UntilDestroyed().Subscribe<AutoExploreStateChangedSignal>(*signalBus, &ExploreHudManager::OnAutoExploreChanged);
  // The signal tells only of later changes, so the caption is set here for the state already in
  // force.
  RefreshAutoExploreText();
}

void ExploreHudManager::RefreshAutoExploreText() {
  autoExploreText->SetText(autoExploreManager->IsAutoExploreOn() ? "Auto: On" : "Auto: Off");
}

// ---- ExploreHudAbadon ----

void ExploreHudAbadon::Bind(Binder& b) {
  Component::Bind(b);
  b("OnAbandonClickedHandler", &ExploreHudAbadon::OnAbandonClickedHandler);
}

// Leaving gives up the run and what it has found.
void ExploreHudAbadon::OnAbandonClickedHandler() {
  // Comes before the popup, so that auto explore is already off while the player decides.
  autoExploreManager->SetAutoExploreToggleState(false, false);
  exploreScreens->ShowAbandonPopup();
}

// ---- ExploreStagePanel ----

void ExploreStagePanel::Bind(Binder& b) {
  Component::Bind(b);
  b("nameText", nameText);
}

void ExploreStagePanel::OnStarted() {
  const auto& input = intraSceneMessage->input;
  nameText->SetText(input ? input->title : "");
}

}  // namespace velmora
