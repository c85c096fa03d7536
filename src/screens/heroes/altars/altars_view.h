#pragma once

#include <optional>
#include <string>

#include "core/di/inject.h"
#include "game/session/signals/general_signals.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class AltarMessage;
class BaseAltarView;
class Character;
class IUnlockConditionsManager;

namespace engine {
class Toggle;
}

// The first screen of the altars when none is asked for: one button for each altar. The ascension altar stays locked
// until the kingdom is high enough, and says from which level.
class AltarSelectionView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "AltarSelectionView"; }
  void Bind(Binder& b) override;
  // A tap beside the choice closes the altars, of which it is a part.
  void BackgroundTapped() override { Close(); }
  void SetupLockedStates();
  void AscensionSelected() { OnAltarSelected(AltarType::Ascend); }
  void RankUpSelected() { OnAltarSelected(AltarType::RankUp); }
  void LevelUpSelected() { OnAltarSelected(AltarType::LevelUp); }

  Event<AltarType> OnAltarSelected;

 protected:
  void OnEnabled() override;

 private:
  Weak<Button> ascensionAltarButton;
  Weak<Text> ascensionAltarLockedTitle;
  Weak<SceneObject> ascensionAltarLockedOverlay;
  Inject<IUnlockConditionsManager> unlockConditionsManager;
};

// A title and a text.
class GenericTextInfoPopup : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "GenericTextInfoPopup"; }
  void Bind(Binder& b) override;
  // An empty title keeps the one there.
  void SetValues(const std::string& content, const std::string& title);
  void UpdateTexts();

 protected:
  void OnEnabled() override;

  std::string title;
  std::string content;

 private:
  Weak<Text> titleText;
  Weak<Text> contentText;
};

VELMORA_ENUM(AltarInfoTab, LevelUp = 0, RankUp = 1, Ascension = 2);

// What each altar does, one tab each.
class AltarTextInfoPopup : public GenericTextInfoPopup {
 public:
  std::string AnalyticsName() const override { return "AltarTextInfoPopup"; }
  using AltarType = AltarInfoTab;

  void Bind(Binder& b) override;
  void ShowWithSelectedTab(AltarInfoTab selectedTab);
  void OnAltarTypeToggleValueChanged(bool isOn);

 protected:
  void OnEnabled() override;

 private:
  Weak<engine::Toggle> ascensionAltarToggle;
  std::string ascensionAltarContent;
  Weak<engine::Toggle> rankUpAltarToggle;
  std::string rankUpAltarContent;
  Weak<engine::Toggle> levelUpAltarToggle;
  std::string levelUpAltarContent;
};

// The altars' root: the selection screen and the three altars, of which it presents the one asked for.
class AltarsView : public PresentableScreen {
 public:
  void Bind(Binder& b) override;
  bool IsSingleInstance() const override { return true; }
  ScreenState SaveState() override;
  void LoadState(const ScreenState& state) override;

  void Init();
  void ShowAltarSelectionView();
  void ShowAltar(AltarType type, Ref<Character> hero = {});
  void ShowLevelUpAltarInfo() { altarTextInfoPopup->ShowWithSelectedTab(AltarInfoTab::LevelUp); }
  void ShowRankUpAltarInfo() { altarTextInfoPopup->ShowWithSelectedTab(AltarInfoTab::RankUp); }
  void ShowAscensionAltarInfo() { altarTextInfoPopup->ShowWithSelectedTab(AltarInfoTab::Ascension); }

  Event<> onClosed;

 protected:
  void OnCreated() override;

 private:
  void ChangeScreenVisibility(PresentableScreen& screen, bool visible, Ref<Character> hero);
  void OnSelected(AltarType type) { ShowAltar(type); }
  BaseAltarView* AltarOf(AltarType type) const;

  Weak<AltarSelectionView> altarsSelectionView;
  Weak<BaseAltarView> ascensionAltarView;
  Weak<BaseAltarView> rankUpAltarView;
  Weak<BaseAltarView> levelUpAltarView;
  Weak<AltarTextInfoPopup> altarTextInfoPopup;
  // The scene's own, on the choice of altar: it explains the altars from the rank-up altar's tab.
  Weak<Button> infoButton;
  Inject<AltarMessage> altarMessage;
};

}  // namespace velmora
