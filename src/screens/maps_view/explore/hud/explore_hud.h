#pragma once

#include "core/di/inject.h"
#include "engine/view.h"

namespace velmora {

class ExploreScreens;
class IAutoExploreManager;
class ISceneContextSignalBus;
struct AutoExploreStateChangedSignal;
struct ExploreSceneMessage;

// What stands around the explore map: the loot bag, the abandon button and the auto-explore switches, each hidden
// when the stage does not allow it.
class ExploreHudManager : public Component {
 public:
  void Bind(Binder& b) override;

 protected:
  void OnStarted() override;

 private:
  void OnAutoExploreChanged(const AutoExploreStateChangedSignal&) { RefreshAutoExploreText(); }
  // The switch draws itself; its caption says where it stands.
  void RefreshAutoExploreText();
  void LootBagClicked();

  Inject<ExploreSceneMessage> intraSceneMessage;
  Inject<IAutoExploreManager> autoExploreManager;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<ExploreScreens> exploreScreens;
  Weak<SceneObject> abandonButton;
  Weak<SceneObject> lootBagButton;
  Weak<SceneObject> autoExploreContainer;
  Weak<Text> autoExploreText;
};

// The abandon button: auto explore stops, and the player is asked before the run and its finds are given up.
class ExploreHudAbadon : public Component {
 public:
  void Bind(Binder& b) override;

  void OnAbandonClickedHandler();

 private:
  Inject<ExploreScreens> exploreScreens;
  Inject<IAutoExploreManager> autoExploreManager;
};

// The stage's title over the map.
class ExploreStagePanel : public Component {
 public:
  void Bind(Binder& b) override;

 protected:
  void OnStarted() override;

 private:
  Weak<Text> nameText;
  Inject<ExploreSceneMessage> intraSceneMessage;
};

}  // namespace velmora
