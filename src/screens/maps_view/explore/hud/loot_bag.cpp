/*
 * Carries loot signals from the scene's bus through the view model to the popup, which reads the
 * whole reward list afresh from the run's progress at each redraw.
 */
#include "screens/maps_view/explore/hud/loot_bag.h"

#include "core/signals/signal_bus.h"
#include "game/maps/explore/explore_signals.h"
#include "game/maps/explore/player_explore_progress.h"
#include "screens/ui/rewards/reward_cell.h"

namespace velmora {

void LootBagViewModel::Initialize() { signalBus->Subscribe<LootItemAddedSignal>(this, &LootBagViewModel::OnLootAdded); }

void LootBagViewModel::Dispose() {
  signalBus->TryUnsubscribe<LootItemAddedSignal>(this, &LootBagViewModel::OnLootAdded);
}

const std::vector<Ref<PlayerReward>>& LootBagViewModel::GetRewards() const {
  return playerExploreProgress->playerInventory.Rewards();
}

void LootBagView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("rewardsPanel", rewardsPanel);
  b("emptyText", emptyText);
}

void LootBagView::OnInjected() {
  ModalPopup::OnInjected();
  viewModel->OnDataChanged.Add(this, [this] {
    // A hidden popup skips the redraw; ReloadScreenData also ends in Refresh, so nothing has to be
    // remembered in between.
    if (Object().IsActive()) Refresh();
  });
}

void LootBagView::Refresh() {
  const auto& rewards = viewModel->GetRewards();
  rewardsPanel->ShowRewards(nullptr, rewards, false);
  emptyText->SetActive(rewards.empty());
}

}  // namespace velmora
