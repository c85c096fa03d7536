#pragma once

#include <optional>
#include <vector>

#include "core/di/inject.h"
#include "engine/view.h"
#include "game/session/signals/general_signals.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class AllHeroesVisuals;
class AltarActionViewModel;
class AscensionAltarViewModel;
class BaseAltarViewModel;
class BaseSacrificeCompletePopupViewModel;
class BigActionButton;
class Character;
class CharacterAlertDialog;
class CharacterStars;
class FadeOutEffect;
class GenericAnimatedSliderView;
class HeroStage;
class IAllHeroesCell;
class IEvoItemTextValueProvider;
class IVictoryAnimationManagerProvider;
class LevelUpAltarViewModel;
class LoadCharacterAvatar;
class PanelNotificationController;
class RankUpAltarViewModel;
class SacrificeAnimation;
class SacrificeCompletePopupView;
class TopPanelController;

// The altar's button: its gold price, the aura around the target while it is ready and the badge. A press that lacks
// gold opens the dialog that offers it for diamonds; accepting that presses again.
class AltarActionView : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(AltarActionViewModel& viewModel);
  void Refresh();
  void CtaClicked();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  virtual void RefreshCtaButton();
  virtual std::string OnMoreGoldNeededUsageDescription() const = 0;

  Weak<BigActionButton> ctaButton;
  AltarActionViewModel* viewModel = nullptr;

 private:
  void Connect();
  void OnMoreGoldNeeded();
  void OnSacrificeAnimationRequired();

  Weak<SceneObject> targetAura;
  Weak<PanelNotificationController> notificationController;
  Weak<CharacterAlertDialog> alertDialog;
  Inject<SacrificeAnimation> sacrificeAnimation;
  // The view model's refreshes while the panel shows; its sacrifice's animation even while it is hidden.
  Subscriptions whileShown{*this, Subscriptions::Until::Disabled};
  Subscriptions heardOfSacrifice{*this, Subscriptions::Until::Destroyed};
};

class AscendAltarActionView : public AltarActionView {
 protected:
  std::string OnMoreGoldNeededUsageDescription() const override;
};

class RankUpAltarActionView : public AltarActionView {
 protected:
  std::string OnMoreGoldNeededUsageDescription() const override;
};

class LevelUpAltarActionView : public AltarActionView {
 protected:
  void RefreshCtaButton() override;
  std::string OnMoreGoldNeededUsageDescription() const override;
};

// One place at an altar: a hero, a hero soul, an empty place of the rank asked for, or a place not needed.
class AscensionAltarHeroHolder : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<Character> hero, float characterScale, bool showStage, int32_t rank, int32_t ascensionLevel,
            bool shouldShowDismiss, bool isClickable);
  void InitWithHeroSoul(int32_t index, int32_t rank, bool shouldShowDismiss);
  void InitWithDisabledState();
  bool HasCharacter() const { return static_cast<bool>(displayedCharacter); }
  const Ref<Character>& DisplayedCharacter() const { return displayedCharacter; }
  void DismissClicked();

  Event<Ref<Character>> OnCharacterDismiss;
  Event<int32_t> OnHeroSoulDismiss;

 private:
  Weak<LoadCharacterAvatar> heroHolder;
  Weak<CharacterStars> characterStars;
  Weak<SceneObject> dismissButton;
  Weak<SceneObject> heroSoulContainer;
  Weak<HeroStage> nonHeroStage;
  Weak<Image> classIcon;
  Ref<Character> displayedCharacter;
  int32_t displayedIndex = 0;
};

// The beast's words at a dead end: shown at once, then fading.
class DeadEndContainer : public Component {
 public:
  void Bind(Binder& b) override;

 protected:
  void OnEnabled() override;

 private:
  Weak<FadeOutEffect> beastTextContainerFadeEffect;
};

// Stands the altar's beast, a template by its address, in its place.
class AltarBeastLoader : public Component {
 public:
  void Bind(Binder& b) override;

 protected:
  void OnCreated() override;

 private:
  TemplateRef beastPrefab;
};

// What all three altars show: the target and its offerings, the step to take, the heroes to choose from, and at a
// dead end the altar beast's words with the way to another altar. It turns the altar's refusals into dialogs.
class BaseAltarView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "BaseAltarView"; }
  void Bind(Binder& b) override;

  // The hero that this opening starts from, or none; an open altar starts again from it.
  void OpenWithTarget(Ref<Character> hero);
  ScreenState SaveState() override;
  void LoadState(const ScreenState& state) override;
  void HandleBackPressed() override;
  // The altar closes by its cross and the back key: a tap beside it, perhaps the end of the tap that chose it, does
  // not throw away the player's choice.
  void BackgroundTapped() override;
  void Close() override;
  void AscensionAltarButtonTapped() { SwitchAltar(AltarType::Ascend); }
  void RankUpAltarButtonTapped() { SwitchAltar(AltarType::RankUp); }
  void LevelUpAltarButtonTapped() { SwitchAltar(AltarType::LevelUp); }
  void InfoTapped() { OnInfoButtonTapped(); }

  virtual BaseAltarViewModel& BaseViewModel() = 0;
  // Outside the altars' scene, which binds the altars' rules, the view shows only its layout.
  virtual bool HasViewModel() const = 0;
  virtual AltarActionView& ActionView() = 0;

  Weak<AllHeroesVisuals> Grid() const { return allHeroesVisuals; }

  Event<AltarType, Ref<Character>> OnAltarSelected;
  Event<> OnInfoButtonTapped;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnEnabled() override;
  void OnDisabled() override;
  virtual void RefreshSacrificeCharacters(int32_t requiredSacrifices) = 0;
  virtual void RefreshDisplayedData() {}
  virtual void RefreshTargetCharacter();
  void InitSacrificeElementWithCharacter(int32_t index, Ref<Character> hero);
  bool HasOpenDialog() const;
  void KeepDialog(Weak<CharacterAlertDialog> dialog);

  Weak<TopPanelController> topPanelController;
  std::vector<Weak<AscensionAltarHeroHolder>> sacrificedCharactersElements;
  float sacrificeCharacterScale = 90;

 private:
  void SwitchAltar(AltarType type);
  void OnRefreshHandler();
  void RefreshCharacters();
  void RefreshDeadEndState();
  void OnAltarMainActionHandler(BaseSacrificeCompletePopupViewModel& popup);
  void OnMoveCharacterToReserveHandler(Ref<Character> hero);
  void OnSacrificeLockedCharacterHandler(Ref<Character> hero);
  void OnCantSacrificeLastCopyHandler(Ref<Character> hero);
  void OnSacrificeNotAllowedHandler(Ref<Character> hero);
  void OnCellPressed(IAllHeroesCell& cell);
  void OnCellInfoPressed(const Ref<Character>& hero, const std::vector<Ref<Character>>& presented);
  void OnTargetDismissed(Ref<Character> hero);
  Task<> SetupAllHeroesVisuals();

  Weak<AllHeroesVisuals> allHeroesVisuals;
  Weak<AscensionAltarHeroHolder> targetCharacterElement;
  Weak<Text> stepGuideText;
  Weak<Text> deadEndBeastText;
  Weak<Text> altarButtonsText;
  std::vector<Weak<SceneObject>> showOnDeadEnd;
  std::vector<Weak<SceneObject>> hideOnDeadEnd;
  Weak<SceneObject> ascensionAltarButton;
  Weak<SceneObject> rankUpAltarButton;
  Weak<SceneObject> levelUpAltarButton;
  Inject<SacrificeCompletePopupView> sacrificeCompletePopupView;
  float targetCharacterScale = 90;
  bool isUserManualClose = false;
  bool isGridSetUp = false;
  Task<> gridSetup;
  Weak<CharacterAlertDialog> openDialog;
  Inject<ICharacterCardUIController> characterCardUIController;
  Inject<IVictoryAnimationManagerProvider> victoryAnimation;
};

// An altar of one kind: its own view model from the scene, and its own action panel. Made for the three altars only.
template <class ViewModel, class Action>
class AltarViewOf : public BaseAltarView {
 public:
  BaseAltarViewModel& BaseViewModel() override;
  bool HasViewModel() const override;
  AltarActionView& ActionView() override;
  void Bind(Binder& b) override;

 protected:
  Weak<Action> actionView;
  Inject<ViewModel> viewModel;
};

class AscensionAltarView : public AltarViewOf<AscensionAltarViewModel, AscendAltarActionView> {
 public:
  std::string AnalyticsName() const override { return "AscensionAltarView"; }

 protected:
  void OnCreated() override;
  void RefreshSacrificeCharacters(int32_t requiredSacrifices) override;

 private:
  void OnHeroSoulDismissed(int32_t index);
};

class LevelUpAltarView : public AltarViewOf<LevelUpAltarViewModel, LevelUpAltarActionView> {
 public:
  std::string AnalyticsName() const override { return "LevelUpAltarView"; }
  void Bind(Binder& b) override;

 protected:
  void OnCreated() override;
  void RefreshSacrificeCharacters(int32_t) override {}
  void RefreshDisplayedData() override;

 private:
  void OnCantSelectTrainingCharacterHandler(Ref<Character> hero);

  Weak<GenericAnimatedSliderView> targetHeroXpSlider;
  Weak<SceneObject> dataContainer;
  Weak<Text> levelText;
  Weak<Text> levelAdditionText;
  Weak<SceneObject> levelAdditionContainer;
  Weak<Text> xpAdditionText;
  Weak<SceneObject> xpAdditionContainer;
};

class RankUpAltarView : public AltarViewOf<RankUpAltarViewModel, RankUpAltarActionView> {
 public:
  std::string AnalyticsName() const override { return "RankUpAltarView"; }
  void Bind(Binder& b) override;
  void RefreshTopPanel();

 protected:
  void OnCreated() override;
  void RefreshSacrificeCharacters(int32_t) override {}
  void RefreshDisplayedData() override;
  void RefreshTargetCharacter() override;

 private:
  Weak<GenericAnimatedSliderView> targetHeroOrbsSlider;
  Weak<SceneObject> dataContainer;
  Weak<Text> levelCurrText;
  Weak<Text> levelCapText;
  Weak<Text> orbsAdditionText;
  Weak<SceneObject> orbsAdditionContainer;
  Weak<Image> orbsAdditionBadgeImage;
  Weak<Image> sliderOrbImage;
  Inject<IEvoItemTextValueProvider> evoItemTextValueProvider;
};

}  // namespace velmora
