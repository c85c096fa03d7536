/*
 * Draws the pillars, the upgrade popup and the list of level prices, and opens the screen on a
 * signal. A pillar creates its item views once and hands them new view models on every refresh. A
 * click on an item that can still rise builds a popup model, which the pillar and the popup both
 * listen to: when an upgrade succeeds, its OnCloseRequested closes the popup and makes the pillar
 * read the levels again. The functions at the end register the views by name and bind the
 * controller to its interface.
 */
#include "screens/heroes/pillars/pillars_views.h"

#include "core/di/container.h"
#include "core/di/project_services_locator.h"
#include "core/signals/signal_bus.h"
#include "core/text/number_text.h"
#include "engine/templates/component_registry.h"
#include "game/data/consts/altar_consts.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/signals/general_signals.h"
#include "screens/ui/buttons/currencies_cost_button.h"

namespace velmora {

namespace {

// The cost button reads what the player who is local now owns.
std::vector<CurrencyButtonMeta> Metas(const PillarUpgrade::Payment& payment) {
  // Without a provider the metas are built with a null player.
  const auto provider = ProjectServicesLocator::TryLocate<ILocalPlayerProvider>();
  return CurrencyButtonMetas(payment, provider ? Weak<Player>(provider->LocalPlayer()) : nullptr);
}

}  // namespace

// An item

void PowerPillarItemView::Bind(Binder& b) {
  b("backgroundSprites", backgroundSprites);
  b("levelText", levelText);
  b("bonusText", bonusText);
  b("iconImage", iconImage);
  b("backgroundImage", backgroundImage);
  b("Pressed", &PowerPillarItemView::Pressed);
}

// Called again on the same view whenever the pillar refreshes; the new model replaces the old one.
void PowerPillarItemView::Init(Ref<PowerPillarItemViewModel> model) {
  viewModel = std::move(model);
  Refresh();
}

void PowerPillarItemView::Refresh() {
  if (!viewModel) return;
  levelText->SetText(viewModel->LevelText());
  bonusText->SetText(viewModel->BonusText());
  bonusText->Object().SetActive(viewModel->ShouldShowBonusText());
  iconImage->SetSprite(viewModel->IconSprite());
  // The enum value is the index into the bound sprites. With three sprites, 0 to 2 pick one, and
  // any other value leaves the background as it was.
  const auto frame = static_cast<size_t>(viewModel->BackgroundImageType());
  if (frame < backgroundSprites.size()) backgroundImage->SetSprite(backgroundSprites[frame]);
}

void PowerPillarItemView::Pressed() {
  // A press does nothing before the first Init or while the object is inactive.
  if (viewModel && Object().IsActive()) viewModel->OnButtonClicked();
}

// The upgrade popup

void PillarsStatsUpgradePopupView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("classIcon", classIcon);
  b("statIcon", statIcon);
  b("currentItem", currentItem);
  b("upgradedItem", upgradedItem);
  b("baseButton", baseButton);
  b("conversionButton", conversionButton);
  b("conversionText", conversionText);
  b("descriptionText", descriptionText);
  b("topTitleText", topTitleText);
}

// Ending the subscriptions first keeps an earlier model from closing the popup that now shows
// another. An active popup subscribes here; an inactive one leaves that to OnEnabled, which runs
// when it becomes active. The content is filled in before the popup is shown.
void PillarsStatsUpgradePopupView::Show(Ref<PillarsStatsUpgradePopupViewModel> model) {
  whileShown.End();
  viewModel = std::move(model);
  if (Object().IsActive()) whileShown.Add(viewModel->OnCloseRequested, &PillarsStatsUpgradePopupView::OnCloseRequested);
  Refresh();
  ModalPopup::Show();
}

// Enabled before the first Show, the popup has no model and nothing to hear. Ending before adding
// keeps a single subscription, so one request closes once.
void PillarsStatsUpgradePopupView::OnEnabled() {
  ModalPopup::OnEnabled();
  if (!viewModel) return;
  whileShown.End();
  whileShown.Add(viewModel->OnCloseRequested, &PillarsStatsUpgradePopupView::OnCloseRequested);
}

void PillarsStatsUpgradePopupView::OnCloseRequested() { CloseIfShowing(); }

void PillarsStatsUpgradePopupView::Refresh() {
  if (!viewModel) return;
  // Drops the stored payments, so that the buttons below show ones worked out afresh.
  viewModel->Reset();
  classIcon->SetSprite(viewModel->ClassIcon());
  statIcon->SetSprite(viewModel->StatIcon());
  currentItem->Init(viewModel->CurrentItemViewModel());
  upgradedItem->Init(viewModel->UpgradedItemViewModel());
  descriptionText->SetText(viewModel->DescriptionText());
  topTitleText->SetText(viewModel->TopTitleText());
  // The button callbacks capture this reference by value, so they keep the model alive and stay
  // with it even if the view is given another.
  const Ref<PillarsStatsUpgradePopupViewModel> model = viewModel;
  baseButton->Init(
      Metas(model->BasePayment()), [model] { model->OnBaseUpgradeButtonClicked(); },
      [model] { model->OpenGetMorePopup(); });
  baseButton->SetInteractable(baseButton->HasEnoughCurrencies());
  // Whether a conversion exists decides which button can be used. Without one, the second button
  // is hidden and keeps whatever an earlier Init gave it.
  const bool conversion = model->ShouldDisplayConversionButton();
  conversionButton->Object().SetActive(conversion);
  conversionText->SetActive(conversion);
  if (!conversion) return;
  // Must come after the check of the currencies above, which it overrides: while a conversion is
  // offered, it is the one way to pay.
  baseButton->SetInteractable(false);
  conversionButton->Init(
      Metas(*model->ConversionPayment()), [model] { model->OnConversionUpgradeButtonClicked(); },
      [model] { model->OpenGetMorePopup(); });
  conversionButton->SetInteractable(conversionButton->HasEnoughCurrencies());
}

// A pillar

void PowerPillarView::Bind(Binder& b) {
  b("characterClassId", characterClassId);
  b("itemPrefab", itemPrefab);
  b("itemsParent", itemsParent);
  b("classIcon", classIcon);
  b.Optional("upgradePopup", upgradePopup);
}

// The item views are made once, one for each configured item, and the view at position i stays
// with item index i. Refresh later changes only their models.
void PowerPillarView::OnStarted() {
  viewModel.emplace(characterClassId);
  classIcon->SetSprite(viewModel->ClassIcon());
  for (int32_t i = 0; i < viewModel->ItemCount(); ++i) {
    itemViews.push_back(Instantiate<PowerPillarItemView>(itemPrefab, itemsParent));
  }
  Refresh();
}

void PowerPillarView::OnEnabled() {
  // No view model means OnStarted has not run yet; it refreshes by itself at its end.
  if (viewModel) Refresh();
}

// Replaces every item model with one at the saved level and listens to the new ones in place of
// the old. Models are pushed in index order, which OnItemClicked relies on to find one by its
// ItemIndex. An open popup's model holds its own reference to its item, so clearing the list does
// not destroy that item.
void PowerPillarView::Refresh() {
  itemViewModels.clear();
  heardOfItems.End();
  for (int32_t i = 0; i < std::ssize(itemViews); ++i) {
    const Ref<PowerPillarItemViewModel> item = viewModel->CreateItemViewModel(i);
    heardOfItems.Add(item->OnClicked, &PowerPillarView::OnItemClicked);
    itemViews[static_cast<size_t>(i)]->Init(item);
    itemViewModels.push_back(item);
  }
}

// An item at its top level has no next level to show, so the click ends here; so it does when no
// popup is bound.
void PowerPillarView::OnItemClicked(PowerPillarItemViewModel& item) {
  if (!item.IsUpgradeable() || !upgradePopup) return;
  // The event passes a plain reference, while the popup model needs a shared one, so it is taken
  // from the list.
  const Ref<PowerPillarItemViewModel> current = itemViewModels.at(static_cast<size_t>(item.ItemIndex()));
  heardOfPopup.End();
  popupViewModel = MakeRef<PillarsStatsUpgradePopupViewModel>(current);
  // After a successful upgrade this reads the saved levels again, so the item shows its new one.
  heardOfPopup.Add(popupViewModel->OnCloseRequested, &PowerPillarView::Refresh);
  upgradePopup->Show(popupViewModel);
}

// The levels tab

void PillarsInfoLevelItemView::Bind(Binder& b) {
  b("levelText", levelText);
  b("costText", costText);
  b("costIcon", costIcon);
}

void PillarsInfoLevelItemView::Init(int32_t level, int32_t cost, PillarsCurrencyType currencyType) {
  levelText->SetText(GameConsts::PillarsOfPower::InfoLevelString(level));
  costText->SetText(ToGameString(cost, GameStringShortenFormatCondition::From100K));
  static constexpr const char* MEDALS[] = {"bronze", "silver", "gold"};
  const auto medal = static_cast<size_t>(currencyType);
  // The currency type is the index into the names: 1 gives "icons/items/medal@silver". A value
  // outside 0 to 2 falls back to bronze.
  costIcon->SetSprite(std::string("icons/items/medal@") + MEDALS[medal < 3 ? medal : 0]);
}

void PillarsInfoLevelsTabView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("levelsContainer", levelsContainer);
  b("levelItemPrefab", levelItemPrefab);
}

// The last level gets no row, as nothing follows it to pay for. With 11 levels there are rows 1 to
// 10, and row 1 carries the cost stored at index 0, that of leaving level 0. Writing i + 1 < size
// also copes with an empty list, where size - 1 would wrap around.
void PillarsInfoLevelsTabView::OnStarted() {
  const auto& levels = viewModel.GetLevelConfigs();
  for (size_t i = 0; i + 1 < levels.size(); ++i) {
    Instantiate<PillarsInfoLevelItemView>(levelItemPrefab, levelsContainer)
        ->Init(static_cast<int32_t>(i) + 1, levels[i].costToUpgrade, levels[i].currencyType);
  }
}

// The screen

void PillarsOfPowerView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("infoPopup", infoPopup);
  b("InfoPressed", &PillarsOfPowerView::InfoPressed);
}

void PillarsOfPowerView::InfoPressed() {
  if (infoPopup && Object().IsActive()) infoPopup->Show();
}

void PillarsOfPowerUIController::Initialize() {
  projectSignalBus->Subscribe<PillarsOfPowerOpenSignal>(this, &PillarsOfPowerUIController::OnOpen);
  AbstractUIController::Initialize();
}

// Takes back the subscription made in Initialize, before the base class is disposed. Whether there
// was one to remove does not matter, so the result is ignored.
void PillarsOfPowerUIController::Dispose() {
  (void)projectSignalBus->TryUnsubscribe<PillarsOfPowerOpenSignal>(this, &PillarsOfPowerUIController::OnOpen);
  AbstractUIController::Dispose();
}

// Nothing waits for the screen: what Show returns is dropped when this handler ends.
void PillarsOfPowerUIController::OnOpen() { [[maybe_unused]] auto showing = Show({}, {}); }

// The strings are the keys the views are looked up by, so renaming a class does not by itself call
// for changing its string.
void RegisterPillarsViews(Container& container) {
  auto& views = container.Resolve<engine::ComponentRegistry>();
  views.Add<PillarsOfPowerView>("PillarsOfPowerView");
  views.Add<PowerPillarView>("PowerPillarView");
  views.Add<PowerPillarItemView>("PowerPillarItemView");
  views.Add<PillarsStatsUpgradePopupView>("PillarsStatsUpgradePopupView");
  views.Add<PillarsOfPowerInfoPopupView>("PillarsOfPowerInfoPopupView");
  views.Add<PillarsInfoLevelsTabView>("PillarsInfoLevelsTabView");
  views.Add<PillarsInfoLevelItemView>("PillarsInfoLevelItemView");
  views.Add<PillarsInfoRulesTabView>("PillarsInfoRulesTabView");
}

void InstallPillarsOfPower(Container& container) {
  container.Bind<PillarsOfPowerUIController>().As<IPillarsOfPowerUIController>();
}

}  // namespace velmora
