#pragma once

#include <string>

#include "core/di/inject.h"
#include "engine/view.h"
#include "game/heroes/progression/free_rank_up_provider.h"

namespace velmora {

class BigActionButton;
class Character;
class IAlertDialogs;
class IProjectContextSignalBus;
class IUnlockConditionsManager;
class Player;
class TooltipHandler;

// What one of the card's altar buttons says and allows for the hero shown.
class AltarButtonViewModel : public Tracked {
 public:
  virtual ~AltarButtonViewModel() = default;
  void Init(Ref<Player> owner, Ref<Character> hero, IUnlockConditionsManager& unlocks);

  virtual std::string Text() const = 0;
  virtual bool IsAltarUnlocked() const = 0;
  virtual std::string LockedStateText() const = 0;
  // Whether the button is there at all for this hero.
  virtual bool IsShown() const = 0;
  virtual bool ShouldShowNotification() const { return false; }
  const Ref<Character>& GetCharacter() const { return character; }

  Event<> onRefreshRequired;

 protected:
  Ref<Player> player;
  Ref<Character> character;
  const IUnlockConditionsManager* unlockConditionsManager = nullptr;
};

class LevelUpButtonViewModel final : public AltarButtonViewModel {
 public:
  std::string Text() const override { return "LEVEL UP"; }
  bool IsAltarUnlocked() const override;
  std::string LockedStateText() const override;
  bool IsShown() const override;
};

class RankupButtonViewModel final : public AltarButtonViewModel {
 public:
  std::string Text() const override { return "RANK UP"; }
  bool IsAltarUnlocked() const override;
  std::string LockedStateText() const override;
  bool IsShown() const override;
  bool ShouldShowNotification() const override;
};

class AscendButtonViewModel final : public AltarButtonViewModel {
 public:
  std::string Text() const override { return "ASCEND"; }
  bool IsAltarUnlocked() const override;
  std::string LockedStateText() const override;
  bool IsShown() const override;
  void HandleClicked() { onOpenAscensionAltarRequired(); }

  Event<> onOpenAscensionAltarRequired;
};

// One altar button of the card. It shows itself only where its view model allows; while the altar is locked the
// button is grey and a tap shows what opens it.
class AltarButtonView : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<AltarButtonViewModel> model);
  void Refresh();
  const Ref<AltarButtonViewModel>& ViewModel() const { return viewModel; }
  Weak<BigActionButton> GetButton() const { return button; }

  // The level-up and rank-up buttons are answered by the card.
  Event<> onClicked;

 protected:
  virtual void Clicked() { onClicked(); }

 private:
  void DisabledClicked();

  Weak<BigActionButton> button;
  Weak<SceneObject> notification;
  Weak<TooltipHandler> lockedTooltipHandler;
  Ref<AltarButtonViewModel> viewModel;
  bool wired = false;
  Subscriptions heardOfViewModel{*this, Subscriptions::Until::Destroyed};
};

// The ascend button asks for the ascension altar itself.
class AscendButtonView final : public AltarButtonView {
 protected:
  void Clicked() override;

 private:
  Inject<IProjectContextSignalBus> signalBus;
};

// Whether the hero may be sacrificed at the altars. The flag is saved with the hero.
class SacrificeLockViewModel : public Tracked {
 public:
  struct DialogTexts {
    std::string text;
    std::string accept;
    std::string cancel;
  };

  void Init(Ref<Character> hero);
  bool IsSacrificeLocked() const;
  DialogTexts Dialog() const;
  void ToggleLock();
  void HandleClicked() { onPresentDialogRequired(Dialog()); }

  Event<> onRefreshRequired;
  Event<const DialogTexts&> onPresentDialogRequired;

 private:
  Ref<Character> character;
};

class SacrificeLockView : public Component {
 public:
  void Bind(Binder& b) override;
  // Only the first view model is taken.
  void Init(Ref<SacrificeLockViewModel> model);
  void Refresh();

 protected:
  void OnCreated() override;

 private:
  void Clicked();
  void PresentDialog(const SacrificeLockViewModel::DialogTexts& texts);

  Weak<Button> lockButton;
  Weak<Image> lockIcon;
  SpriteRef openLock, closedLock;
  Ref<SacrificeLockViewModel> viewModel;
  Inject<IAlertDialogs> alertDialogs;
};

}  // namespace velmora
