#pragma once

#include "core/di/inject.h"
#include "engine/view.h"
#include "game/shop/offers/offers_view_model.h"

namespace velmora {

class IHeroUpgradeOfferUIController;
struct SummonDefinitions;
enum class SaleType : int32_t;
class IOfferScreenUIController;
class TextTimerVisuals;

// One offer bubble: what the offer gives most, its ribbon and how long it lasts. A tap opens the offer.
class OfferButton : public Component {
 public:
  void Bind(Binder& b) override;
  // Shown with a view model; hidden without one.
  void Init(Ref<IOfferPanelViewModel> viewModel, int32_t notificationCount);
  void Hide();
  const Ref<IOfferPanelViewModel>& ViewModel() const { return offerPanelViewModel; }

 private:
  void Refresh();
  void ButtonClicked();
  void TimerFinished();

  Inject<IOfferScreenUIController> offerScreenUIController;
  Inject<IHeroUpgradeOfferUIController> heroUpgradeOfferUIController;
  Inject<IOffersViewModel> offersViewModel;
  Ref<IOfferPanelViewModel> offerPanelViewModel;
  int32_t notificationCount = 0;
  Weak<Button> button;
  Weak<Image> rewardIcon;
  Weak<SceneObject> discount, notificationContainer;
  Weak<Text> discountText, notificationCountText;
  Weak<TextTimerVisuals> timerVisuals;
};

// The running sale's bubble: how much it adds, how long it runs; a tap opens its part of the shop.
class SaleHudButton : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<LiveSaleData> sale);
  void Refresh();
  void ButtonClicked();

 private:
  // The goods of the sale: the second brew for a brew sale, orbs, the rarest chest, and diamonds for any other.
  SpriteRef SpriteForSaleType(SaleType type) const;

  Inject<SummonDefinitions> summonDefinitions;
  Ref<LiveSaleData> activeSale;
  Weak<Text> saleValueBadge;
  Weak<Image> saleImage;
  Weak<TextTimerVisuals> timerVisuals;
};

// The offer bubbles of a scene, and where the offers controller shows what it chose.
class OffersBubbleView : public Component, public IOfferPresenter {
 public:
  void Bind(Binder& b) override;

  bool OnOfferReady(const OfferReadyEventArgs& args) override;
  bool OnSaleReady(const Ref<LiveSaleData>& sale) override;
  bool OnQueryPresentingOffer() override;
  void OnRequestHideOffer() override;
  void OnSaleEnded() override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStarted() override;

 private:
  void ShopOffersRefreshed(const std::vector<CategorizedOffers>& offers);
  void ShowStarterOffer(const std::vector<CategorizedOffers>& offers);
  void ShowHeroUpgradeOffer(const std::vector<CategorizedOffers>& offers);
  void ShowActiveSale();

  Inject<IOffersViewModel> viewModel;
  Inject<IOfferScreenUIController> offerScreenUIController;
  Inject<IHeroUpgradeOfferUIController> heroUpgradeOfferUIController;
  Weak<OfferButton> featuredOfferButton, promotedOfferButton, promotedOfferButton2, progressionOfferButton,
      starterOfferButton, heroUpgradeOfferButton;
  Weak<SaleHudButton> saleHudButton;
  bool shouldHideOfferButton = false;
};

}  // namespace velmora
