#pragma once

#include "core/di/inject.h"
#include "engine/view.h"

namespace velmora {

class ExploreStateManager;
class IAutoExploreManager;
class LootBagView;
class ISceneContextSignalBus;
struct AutoExploreStateChangedSignal;
struct ExploreSceneMessage;
struct StageStateLoadedSignal;
struct VictoryConditionMetSignal;

// What stands around the explore map: the stage's title, the progress of its current state, the loot bag, the abandon
// button and the auto-explore switches. Parts that the stage does not allow are hidden.
class ExploreHudManager : public Component {
 public:
  void Bind(Binder& b) override;

  void Refresh();

 protected:
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void OnStateLoaded(const StageStateLoadedSignal&) { Refresh(); }
  void OnConditionMet(const VictoryConditionMetSignal&) { Refresh(); }
  void OnAutoExploreChanged(const AutoExploreStateChangedSignal&) { Refresh(); }
  void AbandonClicked();
  void LootBagClicked();

  Inject<ExploreSceneMessage> exploreSceneMessage;
  Inject<ExploreStateManager> exploreStateManager;
  Inject<IAutoExploreManager> autoExploreManager;
  Inject<ISceneContextSignalBus> signalBus;
  Weak<Text> nameText;
  Weak<Text> progressText;
  Weak<Text> descriptionText;
  Weak<SceneObject> completionMarker;
  Weak<SceneObject> abandonButton;
  Weak<SceneObject> lootBagButton;
  Weak<LootBagView> lootBag;
  Weak<SceneObject> autoExploreContainer;
  Weak<Text> autoExploreText;
};

}  // namespace velmora
