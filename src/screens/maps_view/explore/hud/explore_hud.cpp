#include "screens/maps_view/explore/hud/explore_hud.h"

#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "game/data/stages/stage_data.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/explore_state_manager.h"
#include "screens/maps_view/explore/auto/auto_explore_manager.h"
#include "screens/maps_view/explore/hud/loot_bag.h"

namespace velmora {

void ExploreHudManager::Bind(Binder& b) {
  Component::Bind(b);
  b("nameText", nameText);
  b("progressText", progressText);
  b("descriptionText", descriptionText);
  b("completionMarker", completionMarker);
  b("abandonButton", abandonButton);
  b("lootBagButton", lootBagButton);
  b("lootBag", lootBag);
  b("LootBag", &ExploreHudManager::LootBagClicked);
  b("autoExploreContainer", autoExploreContainer);
  b("autoExploreText", autoExploreText);
  b("Abandon", &ExploreHudManager::AbandonClicked);
}

void ExploreHudManager::LootBagClicked() { lootBag->Show(); }

void ExploreHudManager::OnStarted() {
  const auto& input = exploreSceneMessage->input;
  abandonButton->SetActive(input && input->allowAbandon);
  lootBagButton->SetActive(input && input->showLootBag);
  autoExploreContainer->SetActive(input && input->allowAutoExplore);
  nameText->SetText(input ? input->title : "");
  signalBus->Subscribe<StageStateLoadedSignal>(this, &ExploreHudManager::OnStateLoaded);
  signalBus->Subscribe<VictoryConditionMetSignal>(this, &ExploreHudManager::OnConditionMet);
  signalBus->Subscribe<AutoExploreStateChangedSignal>(this, &ExploreHudManager::OnAutoExploreChanged);
  Refresh();
}

void ExploreHudManager::OnDestroyed() {
  if (!signalBus) return;
  signalBus->TryUnsubscribe<StageStateLoadedSignal>(this, &ExploreHudManager::OnStateLoaded);
  signalBus->TryUnsubscribe<VictoryConditionMetSignal>(this, &ExploreHudManager::OnConditionMet);
  signalBus->TryUnsubscribe<AutoExploreStateChangedSignal>(this, &ExploreHudManager::OnAutoExploreChanged);
}

void ExploreHudManager::Refresh() {
  const Ref<StageState>& state = exploreStateManager->CurrentState();
  if (state) {
    const int32_t total = static_cast<int32_t>(state->victoryConditions.size());
    const int32_t done = total - exploreStateManager->VictoryConditionsLeft();
    progressText->SetText(Format("{0}/{1}", done, total));
    descriptionText->SetText(state->shortDescription);
    completionMarker->SetActive(exploreStateManager->VictoryConditionsLeft() == 0);
  }
  // The switch draws itself; its caption says where it stands.
  autoExploreText->SetText(autoExploreManager->IsAutoExploreOn() ? "Auto: On" : "Auto: Off");
}

// Leaving gives up the run and what it has found.
void ExploreHudManager::AbandonClicked() {
  autoExploreManager->SetAutoExploreToggleState(false, false);
  exploreStateManager->ReturnToPrevScene(ExploreSceneResult::Abandon);
}

}  // namespace velmora
