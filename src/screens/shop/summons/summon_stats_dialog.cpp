/*
 * Shows either of two view models in one shared text and one shared table. LoadDialog stores both,
 * opens the dialog and fills it for the requested tab; after that the toggles, heard only while
 * the dialog is enabled, refill it from the stored models.
 */
#include "screens/shop/summons/summon_stats_dialog.h"

#include "engine/controls/scroll_view.h"
#include "engine/controls/toggle.h"
#include "screens/ui/motion/scroll_rect_extension_methods.h"

namespace velmora {

void SummonStatsDialog::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("cellPrefab", cellPrefab);
  b("cellsContainer", cellsContainer);
  b("scrollRect", scrollRect);
  b("summonStatsToggle", summonStatsToggle);
  b("mercySystemToggle", mercySystemToggle);
  b("textComponent", textComponent);
}

void SummonStatsDialog::LoadDialog(Ref<ISummonStatsDialogViewModel> chances, Ref<ISummonStatsDialogViewModel> mercy,
                                   bool shouldShowChance) {
  chanceViewModel = std::move(chances);
  mercyViewModel = std::move(mercy);
  Show();
  const Ref<ISummonStatsDialogViewModel>& shown = shouldShowChance ? chanceViewModel : mercyViewModel;
  if (shown) Fill(*shown);
  // Set without notifying, because the content is already filled and Show has subscribed the
  // handlers, which would fill it a second time.
  summonStatsToggle->SetOnWithoutNotify(shouldShowChance);
  mercySystemToggle->SetOnWithoutNotify(!shouldShowChance);
}

void SummonStatsDialog::OnSummonStatsTabSelected(bool isOn) {
  // The toggle also reports being switched off; only the tab that turns on fills the dialog.
  if (isOn && chanceViewModel) Fill(*chanceViewModel);
}

void SummonStatsDialog::OnMercySystemTabSelected(bool isOn) {
  if (isOn && mercyViewModel) Fill(*mercyViewModel);
}

void SummonStatsDialog::OnEnabled() {
  ModalPopup::OnEnabled();
  UntilDisabled().Add(summonStatsToggle->onValueChanged, [this](bool isOn) { OnSummonStatsTabSelected(isOn); });
  UntilDisabled().Add(mercySystemToggle->onValueChanged, [this](bool isOn) { OnMercySystemTabSelected(isOn); });
}

void SummonStatsDialog::Fill(const ISummonStatsDialogViewModel& viewModel) {
  const std::optional<std::string>& text = viewModel.TextComponentText();
  const bool hasText = text && !text->empty();
  textComponent->Object().SetActive(hasText);
  if (hasText) textComponent->SetText(*text);

  const std::vector<ChanceStatsCellViewModel>* rows = viewModel.ItemViewModels();
  // The cell is obtained once, when rows first arrive: one already in the container is preferred
  // over a new instance.
  if (rows && cells.empty()) {
    Weak<ChanceStatsCell> found = cellsContainer->GetInChildren<ChanceStatsCell>();
    cells.push_back(found ? found : Instantiate<ChanceStatsCell>(cellPrefab, cellsContainer));
  }
  // A single cell takes all the rows, so only the first is ever shown, and none when the view
  // model has no rows.
  for (size_t i = 0; i < cells.size(); ++i) cells[i]->Object().SetActive(rows && i == 0);
  if (rows && !cells.empty()) cells.front()->LoadCell(*rows);
  ScrollRectExtensionMethods::ScrollToTop(*scrollRect);
}

}  // namespace velmora
