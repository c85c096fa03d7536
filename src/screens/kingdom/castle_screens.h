#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "engine/controls/slider.h"
#include "engine/view.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/stack/modal_popup.h"
#include "screens/ui/tables/benefits_assets_data.h"

namespace velmora {

class Player;
namespace engine {
class SceneManager;
}

class UpgradeableKingdomStructurePrefab;

class IEnergyManagerProvider;
class IKingdomStructureSpriteProvider;
struct EnergyConfiguration;
class ILocalPlayerProvider;
class IPartyMgmtUIController;
class ICampaignsUIController;
class ICastleLevelUpAnimationUIController;
class IFeatureUnlockPopupUIController;
class IProjectContextSignalBus;
class IRavezezoUIController;
class RavezezoDefinitionModelProvider;
class IGameSceneManager;
class ISagaDifficultyHolder;
class IUnlockConditionsManager;

// A mission that stands between the castle and its next level, as its row shows it.
class CastleScreenMissionListItemViewModel {
 public:
  CastleScreenMissionListItemViewModel(Ref<IKingdomLevelMission> mission,
                                       std::function<void(IKingdomLevelMission&)> onGo)
      : mission(std::move(mission)), onGoClicked(std::move(onGo)) {
    Refresh();
  }

  // The description, with the progress in brackets when the mission has one.
  void Refresh();
  void OnGoButtonClicked() {
    if (onGoClicked) onGoClicked(*mission);
  }

  std::string missionDescription;
  bool isCompleted = false;

 private:
  Ref<IKingdomLevelMission> mission;
  std::function<void(IKingdomLevelMission&)> onGoClicked;
};

class CastleScreenMissionListItem : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(CastleScreenMissionListItemViewModel* model) {
    viewModel = model;
    Refresh();
  }
  void Refresh();
  void GoClicked();

 private:
  Weak<Text> missionDescription;
  Weak<SceneObject> completedIndication;
  Weak<SceneObject> goButton;
  CastleScreenMissionListItemViewModel* viewModel = nullptr;
};

// The castle's levels and the missions that lead to the next one; their go buttons lead to where they advance.
class CastleOverviewScreenViewModel : public Tracked {
 public:
  int32_t MaxKingdomLevel() const { return kingdomLevelManager->HighestKingdomLevel(); }
  int32_t CurrentKingdomLevel() const { return kingdomLevelManager->KingdomLevel(); }
  bool IsCastleMaxLevel() const { return CurrentKingdomLevel() == MaxKingdomLevel(); }
  int32_t TotalMissionsCount() const { return static_cast<int32_t>(allMissionModels.size()); }
  int32_t CompletedMissionsCount() const;
  bool DidCompleteAllMissions() const { return CompletedMissionsCount() == TotalMissionsCount(); }

  // False while the castle level is the one of the last rebuild.
  bool RefreshIfNeeded();
  void Refresh();
  void RefreshCurrentMissions();
  void OnGoButtonClicked(IKingdomLevelMission& mission);

  std::vector<std::unique_ptr<CastleScreenMissionListItemViewModel>> allMissionModels;

 private:
  // Enters the first open mine of the kingdom that the player has never entered, as a tap on its building does.
  void EnterAMineNotYetEntered(const Player& player);
  // The campaigns where a mission of a campaign's difficulty is won.
  void ShowCampaignOfMission(const IKingdomLevelMission& mission);

  int32_t cachedKingdomLevel = 0;
  Inject<IPlayerKingdomLevelManager> kingdomLevelManager;
  Inject<IPartyMgmtUIController> partyMgmtUIController;
  Inject<IProjectContextSignalBus> projectContextSignalBus;
  Inject<ICampaignsUIController> campaignsUIController;
  Inject<IRavezezoUIController> ravezezoUIController;
  Inject<RavezezoDefinitionModelProvider> ravezezoDefinitionModelProvider;
  Inject<ISagaDifficultyHolder> sagaDifficultyHolder;
  Inject<IGameSceneManager> gameSceneManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<engine::SceneManager> sceneManager;
};

class CastleOverviewScreen : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "CastleOverviewScreen"; }
  void Bind(Binder& b) override;
  void ReloadScreenData() override;
  void UpgradeClicked();
  void SecretDoorClicked();

 protected:
  void OnCreated() override;

 private:
  void RebuildRows();

  Weak<SceneObject> castleObjectContainer;
  float castleObjectScale = 1;
  Weak<UpgradeableKingdomStructurePrefab> castleObject;
  Weak<Text> currentLevelText;
  Weak<Text> maxLevelText;
  Weak<Text> instructionsText;
  Weak<Slider> completedMissionsProgressSlider;
  Weak<Text> completedMissionsProgressText;
  Weak<SceneObject> contentContainer;
  TemplateRef listItemPrefab;
  Weak<SceneObject> maxLevelDisplay;
  Weak<Button> upgradeCastleButton;
  Weak<Text> upgradeCastleButtonText;
  Weak<SceneObject> upgradeArrow;
  std::vector<Weak<CastleScreenMissionListItem>> rows;
  Inject<CastleOverviewScreenViewModel> castleOverviewViewModel;
  Inject<IKingdomStructureSpriteProvider> kingdomStructureSpriteProvider;
  static inline int32_t secretDoorClicksCounter = 0;
};

struct KingdomLevelBenefitEnergyCap;
struct KingdomLevelBenefitUnlockFeature;
struct KingdomLevelBenefitBuildingUpgradeLevel;
class IPlayerEnergyManager;

// One thing that the next castle level brings, with its picture at the picture's own scale.
struct CastleScreenBenefitListItemViewModel {
  // A higher cap of one kind of energy, from the cap that the player has now.
  CastleScreenBenefitListItemViewModel(const KingdomLevelBenefitEnergyCap& benefit, IPlayerEnergyManager& energy);
  // A feature that the level opens.
  explicit CastleScreenBenefitListItemViewModel(const KingdomLevelBenefitUnlockFeature& benefit);
  // A higher level limit of the mines or the camps, from the limit at the castle's level now.
  CastleScreenBenefitListItemViewModel(const KingdomLevelBenefitBuildingUpgradeLevel& benefit,
                                       IPlayerKingdomLevelManager& kingdomLevelManager);

  std::string descriptionText;
  std::string valueText;
  SpriteRef image;
  Vector2 imageScale{1, 1};

 private:
  void SetImage(const BenefitsAssetsData::BenefitsAssetsDataItem& item);
};

// The cell of one benefit on the upgrade screen.
class CastleScreenBenefitListItem : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(const CastleScreenBenefitListItemViewModel& model);

 private:
  Weak<Text> descriptionText;
  Weak<Text> valueText;
  Weak<Image> image;
};

class CastleUpgradeScreenViewModel : public Tracked {
 public:
  // Whether the missions are done, each time; the price and the benefits only when the castle level changed.
  void Init();
  // Pays the price and raises the castle, or offers the missing gold first and raises it once the offer is taken;
  // false when the castle cannot be raised now.
  bool UpgradeCastle();
  // The castle at its new level, then the features that the level opens, then the word that both were shown.
  Task<> PresentUpgrade();

  std::string CastleUpgradeToLevelText() const;
  std::string CastleUpgradeInstructionsText() const;
  Color CastleUpgradeInstructionsTextColor() const { return didCompleteAllMissions ? Color::WHITE : Color::RED; }
  std::string UpgradeCastleCostText() const;
  // Where the player holds more of an energy than the cap that the next level raises, that this is kept and how;
  // empty otherwise. Counted at each showing, as the energy changes.
  std::string EnergyAboveCapText() const;
  bool IsCastleMaxLevel() const { return kingdomLevelManager->IsMaxKingdomLevel(); }

  std::vector<CastleScreenBenefitListItemViewModel> benefitModels;
  bool didCompleteAllMissions = false;
  int32_t upgradeToNextLevelCost = 0;

 private:
  void PayAndUpgrade();

  int32_t cachedKingdomLevel = 0;
  Inject<IPlayerKingdomLevelManager> kingdomLevelManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IEnergyManagerProvider> energyManagerProvider;
  Inject<EnergyConfiguration> energyConfiguration;
  Inject<ICastleLevelUpAnimationUIController> levelUpAnimationUIController;
  Inject<IFeatureUnlockPopupUIController> featureUnlockPopupUIController;
  Inject<IProjectContextSignalBus> signalBus;
};

class CastleUpgradeScreen : public ModalPopup, public ICastleUpgradeScreenView {
 public:
  std::string AnalyticsName() const override { return "CastleUpgradeScreen"; }
  void Bind(Binder& b) override;
  void ReloadScreenData() override;
  void UpgradeClicked();

  Event<> onCastleUpgraded;
  Event<>& CastleUpgraded() override { return onCastleUpgraded; }

 private:
  Weak<Text> upgradeToLevelText;
  Weak<Text> instructionsText;
  Weak<Text> energyAboveCapText;
  Weak<Button> upgradeCastleButton;
  Weak<Text> upgradeCastleButtonText;
  std::vector<Weak<CastleScreenBenefitListItem>> benefitItems;
  Inject<CastleUpgradeScreenViewModel> castleUpgradeScreenViewModel;
};

}  // namespace velmora
