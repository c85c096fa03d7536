/*
 * Draws the difficulty picker from its view model and sends clicks back to it. The click methods
 * change nothing on screen themselves: the view model raises OnRefreshRequired, and Refresh then
 * redraws button, menu, items and lock together. The view model must be set before the view is
 * enabled, since Refresh uses it unchecked. The view also registers for the back action from its
 * start until it is destroyed.
 */
#include "screens/maps_view/episode/hud/saga_difficulty_picker_view.h"

#include "core/collections/list_functions.h"
#include "engine/assets/assets.h"
#include "game/progress/story/saga_difficulty_config.h"
#include "game/progress/story/saga_difficulty_extensions.h"
#include "screens/maps_view/episode/hud/saga_difficulty_picker_view_model.h"
#include "screens/ui/buttons/picker_buttons.h"

namespace velmora {

void SagaDifficultyPickerView::Bind(Binder& b) {
  Component::Bind(b);
  b("pickerButton", pickerButton);
  b("buttonContainer", buttonContainer);
  b("menuContainer", menuContainer);
  b("lockedContainer", lockedContainer);
  b("lockedText", lockedText);
  b("backgroundClickDetector", backgroundClickDetector);
  b("pickerMenuItems", pickerMenuItems);
  b("OnPickerButtonClicked", &SagaDifficultyPickerView::OnPickerButtonClicked);
  b("OnClickedOutside", &SagaDifficultyPickerView::OnClickedOutside);
  b("PickerMenuItemClicked", &SagaDifficultyPickerView::PickerMenuItemClicked);
}

void SagaDifficultyPickerView::OnEnabled() { Refresh(); }

void SagaDifficultyPickerView::OnStarted() {
  // Changes that come while the object is inactive are skipped; OnEnabled redraws everything when
  // it returns.
  UntilDestroyed().Add(viewModel->OnRefreshRequired, [this] {
    if (Object().IsActive()) Refresh();
  });
  // The map may have told which episode it shows after the first refresh and before this listener: the lock would
  // otherwise stay hidden until the next change.
  if (Object().IsActive()) Refresh();
  if (const auto stack = screensStackManager.TryGet()) stack->RegisterBackHandler(*this);
}

void SagaDifficultyPickerView::OnDestroyed() {
  if (const auto stack = screensStackManager.TryGet()) stack->UnregisterBackHandler(*this);
}

// Takes the back action only while the menu is open on an active object, and closes it the way an
// outside click does. False leaves the action to others.
bool SagaDifficultyPickerView::HandleBackOnEmptyStack() {
  if (!Object().IsActive() || !viewModel->ShouldShowMenu()) return false;
  viewModel->OnClickedOutside();
  return true;
}

void SagaDifficultyPickerView::Refresh() {
  buttonContainer->SetActive(viewModel->ShouldShowButton());
  menuContainer->SetActive(viewModel->ShouldShowMenu());
  backgroundClickDetector->Object().SetActive(viewModel->ShouldShowMenu());
  const SagaDifficultyUIConfig& current = viewModel->GetUIConfigForCurrentDifficulty();
  pickerButton->Init(current.buttonColor, current.displayName);
  for (const SagaDifficulty difficulty : SAGA_DIFFICULTY_ORDER) {
    // The enum value is the item's place in pickerMenuItems, so the bound list must follow the
    // enum's values. With two items bound, a difficulty of value 2 ends the loop.
    const int32_t index = static_cast<int32_t>(difficulty);
    if (index >= Count(pickerMenuItems)) break;
    PickerMenuItem& item = *pickerMenuItems[index];
    const SagaDifficultyUIConfig& look = viewModel->GetUIConfig(difficulty);
    // Star count and sprite are fetched only for unlocked difficulties; locked items get just
    // colour and name.
    if (viewModel->IsDifficultyUnlocked(difficulty)) {
      item.InitUnlocked(look.buttonColor, look.displayName, viewModel->GetStarCountText(difficulty),
                        GetAssets().LoadSprite(look.starSpriteFull));
    } else {
      item.InitLocked(look.buttonColor, look.displayName);
    }
  }
  lockedContainer->SetActive(viewModel->ShouldShowLocked());
  lockedText->SetText(viewModel->GetLockedText());
}

void SagaDifficultyPickerView::OnPickerButtonClicked() { viewModel->OnPickerButtonClicked(); }

void SagaDifficultyPickerView::OnClickedOutside() { viewModel->OnClickedOutside(); }

// The number comes from the bound click and is cast without a range check, so it must be a valid
// SagaDifficulty value.
void SagaDifficultyPickerView::PickerMenuItemClicked(int32_t difficulty) {
  viewModel->OnDifficultySelected(static_cast<SagaDifficulty>(difficulty));
}

}  // namespace velmora
