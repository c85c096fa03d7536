#pragma once

#include <vector>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "engine/view.h"
#include "screens/ui/animated_popups/i_announcement_fly_target.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class ISceneContextSignalBus;
struct PlayerReward;
class RewardsPanel;
struct LootItemAddedSignal;
struct PlayerExploreProgress;

// The loot bag on the explore HUD, where announced rewards land.
class InventoryBag : public Component, public IAnnouncementFlyTarget {
 public:
  Weak<SceneObject> TargetObject() const override { return &Object(); }
  Weak<SceneObject> RectTransform() const override { return &Object(); }
};

// Everything found in this run of the stage.
class LootBagViewModel : public Tracked, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override;
  const std::vector<Ref<PlayerReward>>& GetRewards() const;

  Event<> OnDataChanged;

 private:
  void OnLootAdded(const LootItemAddedSignal&) { OnDataChanged(); }

  Inject<ISceneContextSignalBus> signalBus;
  Inject<PlayerExploreProgress> playerExploreProgress;
};

// Opens from the loot bag: the rewards collected so far.
class LootBagView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "LootBagView"; }
  void Bind(Binder& b) override;
  void ReloadScreenData() override { Refresh(); }
  void Refresh();

 protected:
  void OnInjected() override;

 private:
  Inject<LootBagViewModel> viewModel;
  Weak<RewardsPanel> rewardsPanel;
  Weak<SceneObject> emptyText;
};

}  // namespace velmora
