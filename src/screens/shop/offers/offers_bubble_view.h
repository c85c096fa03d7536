#pragma once

#include "core/di/inject.h"
#include "engine/view.h"
#include "game/shop/offers/offers_view_model.h"

namespace velmora {

class IAnalyticsManager;
class IHeroUpgradeOfferUIController;
struct SummonDefinitions;
enum class SaleType : int32_t;
class IOfferScreenUIController;
class Player;
class TextTimerVisuals;
struct PlayerReward;

// One offer bubble: what the offer gives most, as a hero's figure or an icon, its badge and how long it lasts; a tap
// opens the offer. One that may collect shows the player's daily pack instead while a day of it is ready.
class OfferButton : public Component {
 public:
  // The figure's size and place in its bubble.
  static constexpr float HERO_SCALE = 1.2f;
  static constexpr float HERO_Y = -0.5f;

  void Bind(Binder& b) override;
  // Shown with a view model, or without one while a pack is ready to collect.
  void Init(Ref<IOfferPanelViewModel> viewModel, int32_t notificationCount);
  void Hide();
  const Ref<IOfferPanelViewModel>& ViewModel() const { return offerPanelViewModel; }
  void SetAllowCollect(bool value) { allowCollect = value; }
  // The pack whose ready day the bubble shows; empty outside the collect state.
  const std::string& PackType() const { return packType; }
  // The hero figure that the bubble shows, or empty.
  Weak<SceneObject> HeroFigure() const { return heroFigure; }

 protected:
  void OnEnabled() override;

 private:
  void Refresh();
  void DailyPackUpdated() { Refresh(); }
  void SetupDiscountBadge(const Offer& offer);
  bool ShowCollectablePack();
  void ShowHeroFigure(const PlayerReward& reward);
  void ClearHeroContainer();
  void ButtonClicked();
  void TimerFinished();

  Inject<IOfferScreenUIController> offerScreenUIController;
  Inject<IHeroUpgradeOfferUIController> heroUpgradeOfferUIController;
  Inject<IOffersViewModel> offersViewModel;
  Inject<IAnalyticsManager> analyticsManager;
  Ref<IOfferPanelViewModel> offerPanelViewModel;
  int32_t notificationCount = 0;
  bool allowCollect = false;
  std::string packType;
  Weak<Button> button;
  Weak<Image> rewardIcon;
  Weak<SceneObject> discount, notificationContainer, collect, heroContainer, timerBackground, heroFigure;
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
