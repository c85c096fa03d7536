#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/view.h"
#include "game/data/consts/kingdom_consts.h"
#include "game/progress/kingdom/kingdom_structure_type.h"
#include "screens/maps_view/map_buildings/i_mines_ui_controller.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class Expedition;
class IAnalyticsManager;
class IArenaManager;
class IGameFlow;
class IGameSceneManager;
class IMinesBackend;
class ISaveGameService;
class IKingdomStructureUpgradeManager;
class IUnlockConditionsManager;
class IVictoryAnimationManagerProvider;
class Mine;
class Player;
class PanelBackgroundsLoader;
class TopPanelController;
class UpgradeArenaTowerStats;
class UpgradeExplorationStats;
class UpgradeGeneralBuildingStats;
class UpgradeMineStats;
class UpgradeTrainingGroundsBuildingStats;

namespace engine {
class SceneManager;
class Slider;
}  // namespace engine

// All the statistics views of the upgrade dialog; the dialog shows the rows of one.
class UpgradeStatsManager : public Component {
 public:
  void Bind(Binder& b) override;

  Weak<UpgradeMineStats> MineStats() const;
  // Towers and ships share one view.
  Weak<UpgradeArenaTowerStats> TowerStats() const;
  Weak<UpgradeExplorationStats> ExplorationStats() const;
  Weak<UpgradeTrainingGroundsBuildingStats> TrainingGroundsStats() const;
  void SelectStats(const UpgradeGeneralBuildingStats* selected);

 private:
  std::vector<Weak<UpgradeGeneralBuildingStats>> allStats;
};

// The one dialog in which the player looks at and upgrades a producing building: a gold mine, an online tournament
// tower, an expedition camp or the training grounds. In its info state it is a read-only sheet (with capture and
// abandon for online mines); in its upgrade state it shows the level bar with its next milestone, and the price.
class UpgradeMineDialog : public ModalPopup, public IBuildingUpgradeDialog {
 public:
  std::string AnalyticsName() const override { return "UpgradeMineDialog"; }
  static constexpr const auto& LOCKED_UPGRADE_TEXT = GameConsts::UpgradeStructureDialog::UPGRADE_CASTLE_REQUIRED_TEXT;
  static constexpr char REFUND_TEXT[] = "Could not complete purchase (refunded) - ";

  void Bind(Binder& b) override;

  void LoadWithMine(Ref<Mine> mine, bool isInfoState) override;
  void LoadWithExpedition(Ref<Expedition> expedition, bool isInfoState) override;
  void LoadWithKingdomStructure(KingdomStructureType type, bool isInfoState) override;
  Event<>& OnUpgraded() override { return onUpgraded; }
  void Refresh();

  void OnUpgradeClickedHandler();
  void OnUpgradeLockedClickedHandler();
  void InfoPressed();
  void OnCapturePressed();
  void OnAbandonPressed();

  int32_t UpgradeCost() const;
  int32_t CurrLevel() const;
  // A mine is loaded and it is online: its upgrade goes through the server.
  bool RemoteUpgrade() const;
  int32_t EnergyCost() const { return energyCost; }

  // After each upgrade that this dialog completed, so that whoever opened it can show the new level.
  Event<> onUpgraded;

 protected:
  void OnScreenStart() override;
  void OnGainedFocus() override;
  void OnScreenClosing() override;

 private:
  void ClearLoaded();
  void UseStats(UpgradeGeneralBuildingStats& stats, bool isInfoState, bool isOnline);
  void SetOnlineColors(bool isOnline);
  void UpdateCostText();
  void UpdateLayout();
  void UpdateTopPanel();
  bool CanUpgrade() const;
  bool IsUpgradeUnlocked() const;
  void UpgradeConfirmed();
  void PurchaseSuccess();
  void Refund(const std::string& reason);
  // Says that a refused online upgrade was given back, in the dialog or, once it has been closed, on its own.
  static Task<> SayIfRefunded(Task<bool> upgrade, Weak<UpgradeMineDialog> self);
  static void SayRefunded(const std::string& reason, Weak<UpgradeMineDialog> self);
  void ShowCastle();
  // Spends tournament energy and then acts; short of it, the energy popup opens instead.
  void UseEnergyAndDo(int32_t amount, const std::string& source, const std::function<void()>& then);
  void Say(const std::string& text);

  Inject<IKingdomStructureUpgradeManager> kingdomStructureUpgradeManager;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<IUnlockConditionsManager> unlockConditionsManager;
  Inject<IGameSceneManager> gameSceneManager;
  Inject<IVictoryAnimationManagerProvider> victoryAnimation;
  Inject<IMinesBackend> firebaseManager;
  Inject<IArenaManager> arenaManager;
  Inject<IGameFlow> gameFlow;
  Inject<ISaveGameService> saveGameService;
  Inject<engine::SceneManager> sceneManager;

  Weak<Text> title;
  Weak<Image> upgImage;
  // The building's scenery behind its picture.
  Weak<PanelBackgroundsLoader> pictureScenery;
  Weak<Button> infoButton;
  Weak<Text> progressMineLevel;
  Weak<Text> progressDiamondBonus;
  Weak<SceneObject> progressDiamondContainer;
  Weak<Image> progressBonusImage;
  Weak<Text> progressNextBonus;
  Weak<Text> goldPrice;
  Weak<engine::Slider> upgradeSlider;
  Weak<SceneObject> upgradeSliderFrame;
  Weak<Text> infoDescription;
  Weak<SceneObject> infoDescriptionFrame;
  Weak<Button> upgradeButton;
  Weak<Image> upgradeCurrencyImage;
  Weak<Button> doneButton;
  Weak<Button> captureButton;
  Weak<Text> captureEnergyPriceText;
  Weak<Button> abandonButton;
  Weak<Text> abandonEnergyPriceText;
  Weak<Button> upgradeLockedButton;
  Weak<Image> purchaseBG;
  Weak<Image> mainContentBG;
  Weak<UpgradeStatsManager> statsManager;
  Weak<TopPanelController> topPanelController;
  std::string upgradeMineSFX;
  SpriteRef arenaPurchaseBG, regularPurchaseBG, regularStatBG, arenaStatBG, regularAllStatsBG, arenaAllStatsBG;

  Weak<UpgradeGeneralBuildingStats> currStats;
  Ref<Mine> mine;
  int32_t energyCost = 0;
  Ref<Expedition> expedition;
  KingdomStructureType kingdomStructureType{};
  bool isKingdomStructureLoaded = false;
  // The buttons while the dialog is open; a tower's online data from its loading until another is loaded or the
  // dialog closes.
  Subscriptions heardWhileOpen{*this, Subscriptions::Until::Destroyed};
  Subscriptions heardOfMine{*this, Subscriptions::Until::Destroyed};
};

}  // namespace velmora
