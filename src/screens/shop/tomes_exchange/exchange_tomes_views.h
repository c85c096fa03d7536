/*
 * Declares the views of the tome exchange popup, the controller that names its scene and the
 * installer for that scene's bindings. The views keep just their widgets and settings: a press
 * goes to an injected view model, and the Refresh and Update methods are there to draw the state
 * back. The popup and its amount picker each hold one view model, while a tome picker looks its
 * own up by tome type.
 */
#pragma once

#include "core/di/inject.h"
#include "engine/scene/scene.h"
#include "engine/view.h"
#include "screens/shop/tomes_exchange/exchange_tomes_view_models.h"
#include "screens/ui/controllers/abstract_ui_controller.h"
#include "screens/ui/controllers/payload_popup.h"

namespace velmora {

// A forward declaration is enough here because the view holds the panel only through a Weak
// pointer; code that calls into it needs the full type.
class TopPanelController;

// One tome type: its picture, the count it would have after the exchange, and an outline while it is the source.
class TomesPicker : public Component {
 public:
  static constexpr Color NORMAL = {1, 1, 1, 1};
  // Yellow, given as fractions of full intensity: 0.92156863 is 235/255 and 0.015686275 is 4/255.
  static constexpr Color EDITED = {1, 0.92156863f, 0.015686275f, 1};
  static constexpr Color DISABLED = {1, 0, 0, 1};

  void Bind(Binder& b) override;

 protected:
  void OnEnabled() override;

 private:
  // Asked of the provider at each use instead of being kept, so the answer follows the current
  // tomeType.
  TomesPickerViewModel& ViewModel() { return pickers->Get(tomeType); }
  void Pressed() { ViewModel().HandlePickerButtonClicked(); }
  void Refresh();
  void ShowSprite(const SpriteRef& sprite);

  Inject<ITomesPickerViewModelProvider> pickers;
  // The key that ViewModel() looks up with; a picker left at this default acts for the Basic
  // tomes.
  TomeType tomeType = TomeType::Basic;
  Weak<Button> button;
  Weak<Image> tomeImage;
  Weak<Text> amountText;
  Weak<SceneObject> outline;
};

// How many source tomes to give: less, more, or as many as can be exchanged.
class AmountPicker : public Component {
 public:
  void Bind(Binder& b) override;

 protected:
  void OnEnabled() override;

 private:
  void Refresh();

  Inject<AmountPickerViewModel> viewModel;
  Weak<Text> amountText;
  Weak<Button> minusButton, plusButton, maxButton;
  bool shouldPresentMaxButton = true;
};

// The exchange of one class's lesser tomes for greater ones.
class ExchangeTomesView : public PayloadPopup<ExchangeTomesPayload> {
 public:
  std::string AnalyticsName() const override { return "ExchangeTomesView"; }
  static constexpr Color AFFORDABLE = {1, 1, 1, 1};
  static constexpr Color UNAFFORDABLE = {1, 0, 0, 1};

  void Bind(Binder& b) override;
  void ReloadScreenData() override;
  ExchangeTomesViewModel& ViewModel() { return *viewModel; }

 protected:
  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void UpdateExchangeSource();
  void UpdateExchangeButton();
  void UpdateTopPanel(const TopPanelState& state);
  void ExchangePressed() { viewModel->HandleExchangeButtonClicked(); }

  Inject<ExchangeTomesViewModel> viewModel;
  Weak<Text> title, instructions, rateText, exchangeButtonText;
  Weak<SceneObject> basicToAdvancedArrow, advancedToExpertArrow;
  Weak<Button> exchangeButton;
  Weak<TopPanelController> topPanelController;
};

// Callers depend on IExchangeTomesUIController and its payload, so they need to know neither the
// view nor the scene's name.
class ExchangeTomesUIController : public AbstractUIController<ExchangeTomesView, IExchangeTomesUIController> {
 public:
  static constexpr char SCENE_NAME[] = "ExchangeTomesScene";

 protected:
  std::string SceneName() const override { return SCENE_NAME; }
};

class ExchangeTomesInstaller : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace velmora
