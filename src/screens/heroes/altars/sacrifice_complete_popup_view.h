#pragma once

#include <vector>

#include "game/heroes/character_stats.h"
#include "screens/heroes/altars/sacrifice_complete_popup_view_model.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class CharacterStars;
class GenericAnimatedSliderView;
class LoadCharacterAvatar;
class PanelBackgroundsLoader;

// A row of the popup: the level or the level limit, before and after.
class CharacterLevelUpgrade : public Component {
 public:
  void Bind(Binder& b) override;
  void UpdateDisplay(LevelUpgradeType upgradeType, const Character& baseCharacter, const Character& upgradedCharacter);

 private:
  Weak<Text> baseValueText;
  Weak<Text> upgradedValueText;
  Weak<Text> statNameText;
};

// A row of the popup: one stat, before and after.
class CharacterStatUpgrade : public Component {
 public:
  void Bind(Binder& b) override;
  void UpdateDisplay(const Character& baseCharacter, const Character& upgradedCharacter);

 protected:
  void OnCreated() override;

 private:
  CharacterStats statToDisplay = CharacterStats::Strength;
  Weak<Text> baseValueText;
  Weak<Text> upgradedValueText;
  Weak<Image> icon;
  Weak<Text> statNameText;
};

// What an altar's upgrade changed: the hero on its aura, its stars, the amount gained, the rows that changed and the
// points and artifact places it won.
class SacrificeCompletePopupView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "SacrificeCompletePopupView"; }
  void Bind(Binder& b) override;
  void Init(const BaseSacrificeCompletePopupViewModel& viewModel);

 private:
  float characterScale = 80;
  float auraAlpha = 0.5f;
  Weak<Text> titleText;
  Weak<Image> characterAuraImage;
  Weak<LoadCharacterAvatar> heroHolder;
  Weak<GenericAnimatedSliderView> sliderView;
  Weak<SceneObject> characterOrbContainer;
  Weak<Image> characterOrbImage;
  Weak<SceneObject> additionTextContainer;
  Weak<Text> additionText;
  Weak<CharacterStars> normalCharacterStars;
  Weak<CharacterStars> bigCharacterStars;
  std::vector<Weak<CharacterStatUpgrade>> statUpgrades;
  std::vector<Weak<SceneObject>> statUpgradeDividers;
  Weak<CharacterLevelUpgrade> levelUpgrade;
  Weak<SceneObject> levelUpgradeDivider;
  Weak<SceneObject> stateUpgradesContainer;
  Weak<SceneObject> pointsExtraPerksContainer;
  Weak<SceneObject> artifactsExtraPerksContainer;
  // The lesson that follows a first rank-up, where the popup's model allows it.
  Weak<SceneObject> rankUpCompleteTutorial;
  Weak<SceneObject> heroPointsExtraPerkContainer;
  Weak<Text> heroPointsExtraPerkText;
  Weak<SceneObject> skillPointsExtraPerkContainer;
  Weak<Text> skillPointsExtraPerkText;
  std::vector<Weak<Image>> artifactExtraPerkImages;
  Weak<PanelBackgroundsLoader> backgroundsManager;
  GenericAnimatedSliderViewModel sliderViewModel;
};

}  // namespace velmora
