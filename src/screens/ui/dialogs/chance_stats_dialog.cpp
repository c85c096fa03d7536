/*
 * Lists the odds of random rewards on three levels: the dialog fills cells, a cell fills rows, and
 * a row draws an icon, a count and a percentage. Cells and rows are reused from one list to the
 * next, and those that a shorter list leaves over are hidden. With several lists, the arrow
 * buttons move currentViewModelIndex and load the dialog again with the list it points to.
 */
#include "screens/ui/dialogs/chance_stats_dialog.h"

#include "core/text/format.h"
#include "core/text/number_text.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/scene.h"

namespace velmora {

namespace {

// Makes the slots under `container` on first use, and one more from the template whenever a list outgrows them.
template <class T>
Weak<T> SlotAt(std::vector<Weak<T>>& slots, bool& hasSlots, const Weak<SceneObject>& container,
               const TemplateRef& prefab, size_t index, auto instantiate) {
  // A flag marks the first use, as an empty vector could also mean a container without slots. With
  // two slots in the scene, index 2 makes a third.
  if (!std::exchange(hasSlots, true)) slots = container->GetAllInChildren<T>();
  while (index >= slots.size()) slots.push_back(instantiate(prefab, container));
  const auto slot = slots.at(index);
  // An earlier, shorter list may have hidden this slot.
  slot->Object().SetActive(true);
  return slot;
}

}  // namespace

// A row.

void ChanceStatsRow::Bind(Binder& b) {
  b("icon", icon);
  b("text", text);
  b("chance", chanceText);
}

void ChanceStatsRow::LoadRow(Ref<IAsyncSpriteProvider> provider, std::pair<int32_t, int32_t> range,
                             const std::string& description, float chance) {
  // Rows are reused, so the old provider is left before the new one is joined; otherwise a late
  // sprite of the former reward could replace the icon. The same provider keeps its registration.
  if (provider != spriteProvider) {
    if (spriteProvider) spriteProvider->RemoveListener(this);
    spriteProvider = std::move(provider);
    // One that holds its sprite already answers at once.
    if (spriteProvider) spriteProvider->AddListener(this);
  }
  // The chance is a fraction: 0.125 shows as 12.5%.
  chanceText->SetText(Format("{0:0.#}%", chance * 100));
  // Exactly one item needs no count before its description.
  if (range == std::pair{1, 1}) {
    text->SetText(description);
  } else {
    text->SetText(GetRangeString(range) + " " + description);
  }
}

void ChanceStatsRow::OnSpriteRefreshed(const SpriteRef& sprite) {
  if (icon) icon->SetSprite(sprite);
}

void ChanceStatsRow::OnDestroyed() {
  // The provider is shared and can outlive the row, whose bare pointer it was given.
  if (spriteProvider) spriteProvider->RemoveListener(this);
  Component::OnDestroyed();
}

// A cell.

void ChanceStatsCell::Bind(Binder& b) {
  b("rowPrefabe", rowPrefabe);
  b("rowsContainer", rowsContainer);
}

Weak<ChanceStatsRow> ChanceStatsCell::GetCell(size_t index) {
  return SlotAt(rows, hasRows, rowsContainer, rowPrefabe, index,
                [this](const TemplateRef& prefab, const Weak<SceneObject>& parent) {
                  return Instantiate<ChanceStatsRow>(prefab, parent);
                });
}

void ChanceStatsCell::LoadCell(const std::vector<ChanceStatsCellViewModel>& viewModels) {
  size_t filled = 0;
  for (const auto& viewModel : viewModels) {
    // Written as a negation so that NaN is left out too. The index moves on only for rows drawn,
    // so chances of 0.5, 0 and 0.2 fill rows 0 and 1 without a gap.
    if (!(viewModel.chance > 0)) continue;
    GetCell(filled++)->LoadRow(viewModel.asyncSpriteProvider, viewModel.range, viewModel.description, viewModel.chance);
  }
  // If no chance passed, GetCell never ran, and the rows in the scene must still be collected here
  // to be hidden.
  if (!std::exchange(hasRows, true)) rows = rowsContainer->GetAllInChildren<ChanceStatsRow>();
  for (size_t i = filled; i < rows.size(); ++i) rows[i]->Object().SetActive(false);
  // An empty frame would say nothing.
  Object().SetActive(filled > 0);
}

// The dialog.

void ChanceStatsDialog::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("imageTopText", imageTopText);
  b("imageImage", imageImage);
  b("imageBottomText", imageBottomText);
  b("cellPrefab", cellPrefab);
  b("cellsContainer", cellsContainer);
  b("leftButton", leftButton);
  b("rightButton", rightButton);
  b("heading", titleText);
  b("scrollRect", scrollRect);
  b.Optional("imageRow", imageRow);
  b("OnLeftButtonClicked", &ChanceStatsDialog::OnLeftButtonClicked);
  b("OnRightButtonClicked", &ChanceStatsDialog::OnRightButtonClicked);
}

Weak<ChanceStatsCell> ChanceStatsDialog::GetCell(size_t index) {
  return SlotAt(cells, hasCells, cellsContainer, cellPrefab, index,
                [this](const TemplateRef& prefab, const Weak<SceneObject>& parent) {
                  return Instantiate<ChanceStatsCell>(prefab, parent);
                });
}

void ChanceStatsDialog::LoadDialog(const ChanceStatsDialogViewModel& viewModel) {
  titleText->SetText(viewModel.titleText);
  imageTopText->SetText(viewModel.imageTopText);
  imageImage->SetSprite(viewModel.imageSprite);
  imageImage->Object().SetActive(static_cast<bool>(viewModel.imageSprite));
  imageBottomText->SetText(viewModel.imageLowerText);
  SetupListCells(viewModel);
  // Comes before the imageRow test, which keeps the row when an arrow is on.
  SetupScrollArrows();
  if (imageRow) {
    imageRow->SetActive(viewModel.imageSprite || !viewModel.imageTopText.empty() || !viewModel.imageLowerText.empty() ||
                        leftButton->IsActiveSelf() || rightButton->IsActiveSelf());
  }
  // Paging presents it again; the stack keeps a screen that it shows already in its place.
  Show();
  // The new cells are laid out at once, now that the dialog shows, and only then is the list brought to its top: set
  // on the hidden dialog, the top was that of the list as it stood before, and the new one opened scrolled past its
  // first cell.
  GetScene().UpdateLayout();
  scrollRect->SetVerticalPosition(1);
}

// Singles come before groups: three singles and two groups take cells 0 to 4. A cell with no
// chance above 0 uses up its index but hides itself.
void ChanceStatsDialog::SetupListCells(const ChanceStatsDialogViewModel& viewModel) {
  size_t index = 0;
  for (const auto& single : viewModel.singleItemViewModels) GetCell(index++)->LoadCell(single);
  for (const auto& multiple : viewModel.multiItemsViewModels) GetCell(index++)->LoadCell(multiple);
  if (!std::exchange(hasCells, true)) cells = cellsContainer->GetAllInChildren<ChanceStatsCell>();
  for (size_t i = index; i < cells.size(); ++i) cells[i]->Object().SetActive(false);
}

void ChanceStatsDialog::SetupScrollArrows() {
  // A dialog loaded without a set of lists has no arrows. Of three lists, the first shows the
  // right arrow, the second both, the third the left.
  const bool pages = viewModels && viewModels->size() != 1;
  leftButton->SetActive(pages && currentViewModelIndex > 0);
  rightButton->SetActive(pages && currentViewModelIndex + 1 < viewModels->size());
}

void ChanceStatsDialog::LoadDialogWithMultiple(std::vector<ChanceStatsDialogViewModel> models, size_t startIndex) {
  viewModels = std::move(models);
  currentViewModelIndex = startIndex;
  // The start index must lie within the list, as at() throws otherwise; an empty list has no valid
  // one.
  LoadDialog(viewModels->at(currentViewModelIndex));
}

void ChanceStatsDialog::OnLeftButtonClicked() {
  if (!viewModels || viewModels->empty()) return;
  // The index is unsigned, so 0 is tested before subtracting, which would wrap around. On the
  // first page a click loads that page again.
  currentViewModelIndex = currentViewModelIndex > 0 ? currentViewModelIndex - 1 : 0;
  LoadDialog(viewModels->at(currentViewModelIndex));
}

void ChanceStatsDialog::OnRightButtonClicked() {
  if (!viewModels || viewModels->empty()) return;
  // The check for an empty list keeps size() - 1 from wrapping. With three lists the index stops
  // at 2.
  currentViewModelIndex = std::min(viewModels->size() - 1, currentViewModelIndex + 1);
  LoadDialog(viewModels->at(currentViewModelIndex));
}

}  // namespace velmora
