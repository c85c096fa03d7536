#pragma once

#include <vector>

#include "engine/view.h"
#include "screens/party/party_mgmt_filters.h"

namespace velmora {

namespace engine {
class Animator;
}

class Mine;

// The collect-all button of the army screen's mine tabs. It comes in while the mines shown that can be collected hold
// together at least `collectButtonPercents` of what they can hold, and goes out otherwise. Its decoration is gold sacks
// over the gold mines' tabs and trophies over the arenas'; a change of tab waits for the button to be out.
class CollectAllButtonController : public Component {
 public:
  static constexpr char IsVisible[] = "isVisible";

  void Bind(Binder& b) override;
  void SetMines(std::vector<Ref<Mine>> mines);
  void HandleTabChanged(PartyMgmtTab tab);
  // The end of the way out.
  void OnExitAnimationEnd();
  void Enter();
  void Exit(bool animate);
  bool IsShown() const;
  bool IsPlayingExitAnimation() const { return isPlayingExitAnimation; }

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void Reevaluate();
  // On its way in, in, or still on its way out.
  bool IsInSight() const;
  void UpdateDecorations();

  Weak<engine::Animator> animator;
  float collectButtonPercents = 0.25f;
  std::vector<Weak<SceneObject>> goldSacks;
  std::vector<Weak<SceneObject>> trophies;
  Weak<SceneObject> spacingElement;
  std::vector<Ref<Mine>> mines;
  // Their statuses, heard until the button is given other mines or is destroyed.
  Subscriptions heardOfMines{*this, Subscriptions::Until::Destroyed};
  PartyMgmtTab selectedTab = PartyMgmtTab::Main;
  bool isPlayingExitAnimation = false;
};

}  // namespace velmora
