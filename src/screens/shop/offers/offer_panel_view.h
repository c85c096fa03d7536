#pragma once

#include <vector>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "engine/view.h"
#include "game/shop/offers/offer_panel_view_model.h"

namespace velmora {

class BackgroundsManager;
class RewardCell;
class TextTimerVisuals;
struct OfferPanelTemplateFactoryConfig;

// What every offer panel draws: title, subtitle, ribbon, scenery, reward cells, price, stock and countdown.
class CommonOfferPanelView : public Component {
 public:
  void Bind(Binder& b) override;
  // The same view model again changes nothing.
  void ShowOffer(Ref<IOfferPanelViewModel> viewModel);
  const Ref<IOfferPanelViewModel>& ViewModel() const { return viewModel; }

  Event<const Ref<Offer>&> OnOfferClicked;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void PurchasePressed();
  void ShowBackground();

  Ref<IOfferPanelViewModel> viewModel;
  Weak<Text> titleText, subtitleText, ribbonText, priceText, stockText;
  Weak<SceneObject> ribbon, stockTextContainer, timerContainer;
  Weak<TextTimerVisuals> timerVisuals;
  Weak<Button> purchaseButton;
  Weak<Image> purchaseIcon;
  Weak<BackgroundsManager> backgroundsManager;
  std::vector<Weak<RewardCell>> allCells;
};

// The root of an offer panel's template; a layout with parts of its own would add them here.
class AbstractOfferPanel : public Component {
 public:
  void Bind(Binder& b) override;
  const Weak<CommonOfferPanelView>& PanelView() const { return commonOfferPanelView; }

 private:
  Weak<CommonOfferPanelView> commonOfferPanelView;
};

// Makes the panel of a layout type from the template that the presets name for it.
class IOfferPanelPrefabFactory {
 public:
  virtual ~IOfferPanelPrefabFactory() = default;
  // Empty, with a reported error, for a type that no preset serves.
  virtual Weak<AbstractOfferPanel> Create(const std::string& type, SceneObject& parent) = 0;
};

class OfferPanelPrefabFactory : public IOfferPanelPrefabFactory, public Tracked {
 public:
  Weak<AbstractOfferPanel> Create(const std::string& type, SceneObject& parent) override;

 private:
  Inject<OfferPanelTemplateFactoryConfig> config;
};

}  // namespace velmora
