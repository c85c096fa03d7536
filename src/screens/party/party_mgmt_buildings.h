#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/view.h"

namespace velmora {

class CollectAllButtonController;
class IGameFlow;
class IInternetConnectionManager;
class ILocalPlayerProvider;
class IPurchaseConfirmation;
class ISaveGameService;
class IVictoryAnimationManagerProvider;
class PartyMgmtPanel;
class Player;
struct OverworldLocation;
enum class CharacterWorldStatus : int32_t;

namespace engine {
class SceneManager;
}

// The buildings of the army screen's panels, beside the screen on its object: a mine's or an expedition's yield
// collected from its panel or all at once, a contested mine won back as on the map, a building's sheet and upgrade
// in the scene's dialog, and an arena mine's protection bought. The screen gives it the panels it shows and hears
// from it once a building changed.
class PartyMgmtBuildings : public Component {
 public:
  void Bind(Binder& b) override;

  // Gives a panel the buttons of its building that this scene can answer.
  void BindPanel(PartyMgmtPanel& panel);
  // Every shown mine that has gold to take.
  void HandleCollectAllPress();
  // The collect-all button follows the mines of the panels shown.
  void RefreshCollectAllButton(bool isChallengeMode);
  // The home screen's army button tells whether anything still waits here.
  void UpdateHomeArmyBadge();

  // Set by the screen: the panels it shows now, where a panel's heroes are also kept, and what the sergeant says.
  std::function<const std::vector<Weak<PartyMgmtPanel>>&()> shownPanels;
  std::function<void(CharacterWorldStatus, const OverworldLocation&)> storeAssignments;
  std::function<void(const std::string&)> sergeantSays;
  // A building's yield was taken: the tabs' badges follow.
  Event<> onCollected;
  // Every mine shown was collected: the tabs themselves follow.
  Event<> onAllCollected;
  // The scene's dialog upgraded a building: its panel shows the new places and values.
  Event<> onUpgraded;

 private:
  void CollectPressed(PartyMgmtPanel& panel);
  void OnProgressBarPressed(PartyMgmtPanel& panel);
  // A contested mine is won back as on the map; an offline one asks for the internet.
  void GoToPressed(PartyMgmtPanel& panel);
  // Opens the scene's upgrade dialog on the panel's mine, expedition or training grounds.
  void UpgradeOrInfoPressed(PartyMgmtPanel& panel, const OverworldLocation& location, bool isInfoState);
  // A mine of the arena's maps: its guards are stored, then its protection is offered.
  void PanelBoostPressed(PartyMgmtPanel& panel, const OverworldLocation& location);
  void BuildingUpgraded() { onUpgraded(); }
  void CollectSingleMine(PartyMgmtPanel& panel);
  // Every presented expedition that is explored to its end, as one reward.
  void CollectAllExpeditions();
  Ref<Player> LocalPlayer() const;

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IGameFlow> gameFlow;
  Inject<ISaveGameService> saveGameService;
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManagerProvider;
  Inject<engine::SceneManager> sceneManager;
  Inject<IInternetConnectionManager> internetConnection;
  Weak<CollectAllButtonController> collectAllButton;
  Weak<IPurchaseConfirmation> confirmPurchase;
  // The upgrade dialog last opened from a panel, until another is.
  Subscriptions heardOfDialog{*this, Subscriptions::Until::Destroyed};
};

}  // namespace velmora
