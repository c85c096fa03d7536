#include "screens/shop/offers/offer_panel_view.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "engine/scene/scene.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/enums/battle_scenery.h"
#include "game/data/offers/offer_layout_config.h"
#include "game/session/i_local_player_provider.h"
#include "screens/rewards/reward_cell.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/theme/button_looks.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

namespace {

constexpr char BACKGROUND_PREFIX[] = "Offer_BG_";

}  // namespace

void CommonOfferPanelView::Bind(Binder& b) {
  b("titleText", titleText);
  b("subtitleText", subtitleText);
  b("ribbon", ribbon);
  b("ribbonText", ribbonText);
  b("priceText", priceText);
  b("stockText", stockText);
  b("stockTextContainer", stockTextContainer);
  b("timerContainer", timerContainer);
  b("timerVisuals", timerVisuals);
  b("purchaseButton", purchaseButton);
  b("purchaseIcon", purchaseIcon);
  b("backgroundsManager", backgroundsManager);
  b("allCells", allCells);
}

void CommonOfferPanelView::OnEnabled() {
  purchaseButton->onClick.Remove(this, &CommonOfferPanelView::PurchasePressed);
  purchaseButton->onClick.Add(this, &CommonOfferPanelView::PurchasePressed);
}

void CommonOfferPanelView::OnDisabled() {
  purchaseButton->onClick.Remove(this, &CommonOfferPanelView::PurchasePressed);
}

void CommonOfferPanelView::PurchasePressed() {
  if (viewModel) OnOfferClicked(viewModel->GetOffer());
}

void CommonOfferPanelView::ShowOffer(Ref<IOfferPanelViewModel> model) {
  if (!model || model == viewModel) return;
  viewModel = std::move(model);
  const Offer& offer = *viewModel->GetOffer();
  titleText->SetText(viewModel->TitleText());
  const std::string subtitle = viewModel->SubtitleText();
  subtitleText->Object().SetActive(!subtitle.empty());
  subtitleText->SetText(subtitle);
  const std::string ribbonValue = viewModel->RibbonText();
  ribbon->SetActive(!ribbonValue.empty());
  ribbonText->SetText(ribbonValue);
  ShowBackground();

  const auto& rewards = viewModel->RewardCells();
  const Ref<Player> player = FindLocalPlayer();
  for (size_t i = 0; i < allCells.size(); ++i) {
    const Ref<PlayerReward> reward = i < rewards.size() ? rewards[i] : nullptr;
    allCells[i]->Object().SetActive(static_cast<bool>(reward));
    if (reward) allCells[i]->LoadReward(player, reward, false);
  }

  purchaseButton->Object().SetActive(!offer.DidPurchase());
  stockTextContainer->SetActive(false);
  if (!offer.DidPurchase()) {
    SetButtonState(*purchaseButton, offer.Currency());
    purchaseIcon->Object().SetActive(offer.Currency() == PurchaseCurrency::Diamonds);
    if (offer.Currency() == PurchaseCurrency::Diamonds) SetSpriteState(*purchaseIcon, offer.Currency());
    priceText->SetText(viewModel->PriceText());
    if (const int32_t stock = viewModel->AmountInStock(); stock != IOfferPanelViewModel::UNLIMITED) {
      stockText->SetText(Format(GameConsts::Shop::Offers::IN_STOCK, stock));
      stockTextContainer->SetActive(true);
    }
  }
  const int64_t endTime = offer.EndTime();
  timerContainer->SetActive(endTime > 0 && !offer.DidPurchase());
  timerVisuals->SetRefreshMethod([endTime] { return static_cast<int64_t>(LocalSecondsUntilTimestamp(endTime)); },
                                 false);
}

void CommonOfferPanelView::ShowBackground() {
  const std::string name = viewModel->Background();
  std::string scenery = name.starts_with(BACKGROUND_PREFIX) ? name.substr(std::string(BACKGROUND_PREFIX).size()) : name;
  const std::optional<BattleScenery> parsed = ParseEnum<BattleScenery>(scenery);
  backgroundsManager->ShowBackground(parsed.value_or(viewModel->GetOffer()->Data().backgroundType));
}

void AbstractOfferPanel::Bind(Binder& b) { b("commonOfferPanelView", commonOfferPanelView); }

Weak<AbstractOfferPanel> OfferPanelPrefabFactory::Create(const std::string& type, SceneObject& parent) {
  const auto& presets = config->offerPanelPresets;
  const auto preset = std::ranges::find(presets, type, &OfferPanelPreset::type);
  if (preset == presets.end()) {
    VortisanLogger::LogError("Unexpected, " + type +
                             " was not found in OfferPanelPrefabFactoryConfig, make sure you add it.");
    return {};
  }
  const Weak<SceneObject> made = parent.GetScene().Instantiate(preset->templateKey, Weak<SceneObject>(&parent));
  if (!made) return {};
  made->SetActive(true);
  return made->Get<AbstractOfferPanel>();
}

}  // namespace velmora
