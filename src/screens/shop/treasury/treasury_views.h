#pragma once

#include <array>

#include "core/di/inject.h"
#include "engine/view.h"
#include "game/shop/unlockable_chest.h"
#include "screens/shop/treasury/treasury_view_models.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

namespace engine {
class SceneManager;
}

class ITutorialService;
class TextTimerVisuals;

// One treasury slot: the chest and its level, its countdown and the button that unlocks, skips or opens it.
class TreasuryItemView : public Component {
 public:
  // An empty slot keeps the shape of a chest, faded into its tray.
  static constexpr Color EmptyColor = {0.42f, 0.3f, 0.18f, 0.35f};

  void Bind(Binder& b) override;
  void Init(Ref<TreasuryItemViewModel> viewModel);
  void Refresh();
  const Ref<TreasuryItemViewModel>& ViewModel() const { return viewModel; }

 private:
  void Pressed();
  // A tap on a waiting chest shows it first; the button below acts at once.
  void CellPressed();

  Ref<TreasuryItemViewModel> viewModel;
  Weak<Text> chestLevelText;
  Weak<Image> chestImage, chestShadow, actionButtonImage;
  Weak<TextTimerVisuals> timerVisuals;
  Weak<Button> actionButton, cellButton;
  Weak<Text> actionButtonText;
  Weak<SceneObject> availableChestState, emptyChestState;
  // The tags that the treasury's lessons look for, shown on the cell of the chest they point at.
  Weak<SceneObject> lessonTags;
  Inject<engine::SceneManager> sceneManager;
  Inject<PlayerChestManager> chestManager;
  // The slot's view model and the cell's two buttons, heard anew with each slot shown.
  Subscriptions heardOfSlot{*this, Subscriptions::Until::Destroyed};
};

// The treasury popup with its four slots. Each showing reads the slots again; while it stays open an opened chest's
// cell empties in place.
class TreasuryScreenView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "TreasuryScreenView"; }
  void Bind(Binder& b) override;
  void ReloadScreenData() override;
  const std::array<Weak<TreasuryItemView>, FortTreasuryViewModel::SLOTS>& Cells() const { return cells; }

 protected:
  void OnCreated() override;

 private:
  void ShowGetMoreChests();
  void WireCells();

  Inject<FortTreasuryViewModel> treasury;
  std::array<Weak<TreasuryItemView>, FortTreasuryViewModel::SLOTS> cells;
  bool wired = false;
};

// The HUD's treasury button: it shows the chest that matters most and opens the treasury.
class TreasuryButton : public Component {
 public:
  void Bind(Binder& b) override;
  void Update() override;
  const Ref<UnlockableChest>& SelectedChest() const { return selectedChest; }
  TreasuryCellState State() const { return state; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void DrawChest();
  void Clicked();
  // The first chest that comes home starts the treasury's first lesson, the chest that a lock holds shut its second.
  void OfferLesson();

  Inject<PlayerChestManager> chestManager;
  Inject<ITutorialService> tutorials;

  Weak<SceneObject> statusContainer, timerContainer, notificationVisuals;
  Weak<Text> statusText, chestLevel;
  Weak<TextTimerVisuals> timerVisuals;
  Weak<Button> button;
  Weak<Image> chestImage, chestShadow, cellImage;
  std::vector<std::string> cellSprites;

  Ref<UnlockableChest> selectedChest;
  Ref<PlayerChest> chest;
  int32_t lastChestLevel = -1;
  Ref<UnlockableChest> defaultChest;
  TreasuryCellState state = TreasuryCellState::Init;
  // A lesson is asked for once while the button is shown, and again once the one asked for has ended.
  bool lessonAsked = false;
};

}  // namespace velmora
