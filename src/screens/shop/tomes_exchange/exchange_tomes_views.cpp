/*
 * Draws the tome exchange popup and passes its presses on to the view models, which hold all the
 * amounts and choices. Each view attaches its handlers when enabled and redraws from its model
 * whenever the model raises an event. ExchangeTomesView also drives the model's own life: it calls
 * HandleOnEnable on opening and on reload, and HandleOnDisable on closing. The installer at the
 * end binds the models that these views and ExchangeTomesViewModel work with.
 */
#include "screens/shop/tomes_exchange/exchange_tomes_views.h"

#include "core/di/container.h"
#include "core/text/number_text.h"
#include "game/data/consts/item_consts.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

void TomesPicker::Bind(Binder& b) {
  Component::Bind(b);
  b("tomeType", tomeType);
  b("button", button);
  b("tomeImage", tomeImage);
  b("amountText", amountText);
  b("outline", outline);
}

void TomesPicker::OnEnabled() {
  Component::OnEnabled();
  UntilDisabled().Add(button->onClick, &TomesPicker::Pressed);
  UntilDisabled().Add(ViewModel().OnRefreshRequired, &TomesPicker::Refresh);
  UntilDisabled().Add(ViewModel().OnTomeImageUpdateRequired, &TomesPicker::ShowSprite);
  // Changes made while the picker was disabled raised no redraw here, so it draws the current
  // state once itself.
  Refresh();
}

// An empty sprite leaves the picture as it is. The model has none until a tome class has been
// given.
void TomesPicker::ShowSprite(const SpriteRef& sprite) {
  if (sprite) tomeImage->SetSprite(sprite);
}

void TomesPicker::Refresh() {
  const TomesPickerViewModel& model = ViewModel();
  amountText->SetText(ToGameString(model.TomesEditedAmount()));
  switch (model.State()) {
    case TomesPickerAmountState::Normal:
      amountText->SetColor(NORMAL);
      break;
    case TomesPickerAmountState::Edited:
      amountText->SetColor(EDITED);
      break;
    case TomesPickerAmountState::Disabled:
      amountText->SetColor(DISABLED);
      break;
  }
  // The outline follows the selection and the colour follows the state, so a selected picker can
  // also be Edited or Disabled.
  outline->SetActive(model.IsSelected());
  ShowSprite(model.Sprite());
}

void AmountPicker::Bind(Binder& b) {
  Component::Bind(b);
  b("amountText", amountText);
  b("minusButton", minusButton);
  b("plusButton", plusButton);
  b("maxButton", maxButton);
  b("shouldPresentMaxButton", shouldPresentMaxButton);
}

void AmountPicker::OnEnabled() {
  Component::OnEnabled();
  AmountPickerViewModel& model = *viewModel;
  // The lambdas hold the model by reference and not the view, so the model has to outlive these
  // subscriptions.
  UntilDisabled().Add(minusButton->onClick, [&model] { model.HandleMinusButtonClicked(); });
  UntilDisabled().Add(plusButton->onClick, [&model] { model.HandlePlusButtonClicked(); });
  UntilDisabled().Add(maxButton->onClick, [&model] { model.HandleMaxButtonClicked(); });
  UntilDisabled().Add(viewModel->OnRefreshRequired, &AmountPicker::Refresh);
  Refresh();
}

void AmountPicker::Refresh() {
  amountText->SetText(ToGameString(viewModel->Amount()));
  minusButton->SetInteractable(viewModel->IsMinusButtonEnabled());
  plusButton->SetInteractable(viewModel->IsPlusButtonEnabled());
  // Whether the max button appears is a setting of the view. Whether it can be pressed follows the
  // plus button, as both are of use while the amount is below the maximum. With a maximum of 0,
  // all three buttons are shut off.
  maxButton->Object().SetActive(shouldPresentMaxButton);
  maxButton->SetInteractable(viewModel->IsPlusButtonEnabled());
}

void ExchangeTomesView::Bind(Binder& b) {
  PayloadPopup::Bind(b);
  b("dialogTitle", title);
  b("instructions", instructions);
  b("rateText", rateText);
  b("basicToAdvancedArrow", basicToAdvancedArrow);
  b("advancedToExpertArrow", advancedToExpertArrow);
  b("exchangeButton", exchangeButton);
  b("exchangeButtonText", exchangeButtonText);
  // This is the one optional binding, which is why UpdateTopPanel tests the pointer before using
  // it.
  b.Optional("topPanelController", topPanelController);
}

void ExchangeTomesView::OnStarted() {
  PayloadPopup::OnStarted();
  title->SetText(GameConsts::Tomes::EXCHANGE_TOMES_DIALOG_TITLE);
  instructions->SetText(GameConsts::Tomes::EXCHANGE_TOMES_INSTRUCTIONS);
}

// The handlers are added before HandleOnEnable because that call raises the source and top panel
// events itself. Attached later, the view would miss them and open with an old rate text, arrows
// and panel. A popup opened without a payload gets a default one.
void ExchangeTomesView::OnEnabled() {
  PayloadPopup::OnEnabled();
  UntilDisabled().Add(viewModel->OnUpdateExchangeSourceRequired, &ExchangeTomesView::UpdateExchangeSource);
  UntilDisabled().Add(viewModel->OnUpdateExchangeButtonRequired, &ExchangeTomesView::UpdateExchangeButton);
  UntilDisabled().Add(viewModel->OnUpdateTopPanelStateRequired, &ExchangeTomesView::UpdateTopPanel);
  UntilDisabled().Add(exchangeButton->onClick, &ExchangeTomesView::ExchangePressed);
  // Every opening starts again from the basic tomes and nothing chosen.
  viewModel->HandleOnEnable(payload ? *payload : ExchangeTomesPayload{}, TomeType::Basic);
}

void ExchangeTomesView::OnDisabled() {
  viewModel->HandleOnDisable();
  PayloadPopup::OnDisabled();
}

// A reload while the popup is open goes back to the basic tomes, whatever source was chosen. A
// closed popup is skipped, as OnEnabled sets the model up when it next opens.
void ExchangeTomesView::ReloadScreenData() {
  if (IsActive()) viewModel->HandleOnEnable(payload ? *payload : ExchangeTomesPayload{}, TomeType::Basic);
}

// The target is worked out here from the source, in step with TargetTomeType: Basic leads to
// Advanced, and anything else is shown as leading to Expert. The button is redrawn as well,
// because its gold cost depends on the source.
void ExchangeTomesView::UpdateExchangeSource() {
  const TomeType source = viewModel->SourceTomeType();
  rateText->SetText(
      GameConsts::Tomes::ExchangeTomesRate(viewModel->CurrentTomesExchangeRate(), source,
                                           source == TomeType::Basic ? TomeType::Advanced : TomeType::Expert));
  basicToAdvancedArrow->SetActive(source == TomeType::Basic);
  advancedToExpertArrow->SetActive(source != TomeType::Basic);
  UpdateExchangeButton();
}

// With no whole exchange picked, the button is hidden. When gold is short it stays and only its
// text changes colour, since pressing it then leads to the dialog for the gold needed.
void ExchangeTomesView::UpdateExchangeButton() {
  exchangeButton->Object().SetActive(viewModel->IsExchangeButtonEnabled());
  exchangeButtonText->SetText(
      ToGameString(viewModel->CurrentExchangeGoldCost(), GameStringShortenFormatCondition::From100K));
  exchangeButtonText->SetColor(viewModel->HasEnoughGoldForExchange() ? AFFORDABLE : UNAFFORDABLE);
}

void ExchangeTomesView::UpdateTopPanel(const TopPanelState& state) {
  if (topPanelController) topPanelController->SetState(state);
}

// Each model is bound under its class and its interface. ExchangeTomesViewModel asks for the
// pickers by interface, while the views call members that the interfaces lack, such as
// HandlePlusButtonClicked.
void ExchangeTomesInstaller::InstallBindings(Container& container) {
  container.Bind<ExchangeTomesViewModel>().As<ExchangeTomesViewModel, IExchangeTomesViewModel>();
  container.Bind<TomesPickerViewModelProvider>().As<TomesPickerViewModelProvider, ITomesPickerViewModelProvider>();
  container.Bind<AmountPickerViewModel>().As<AmountPickerViewModel, IAmountPickerViewModel>();
}

}  // namespace velmora
