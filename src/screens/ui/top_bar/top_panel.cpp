/*
 * Lays out the currency bars from a stack of requested states. TopPanelController pushes a
 * screen's wishes through ShowState, keeps the returned id and hands it to RemoveState when the
 * screen hides. An accepted push, a pop or a removal ends in SetState, which reads the top entry,
 * or the default state if the stack is empty, and passes it to SetCurrencies to group, place and
 * size the bars. InitIfNeeded builds one bar per allowed currency on first need; later states only
 * move, resize and switch those bars, while a season change sets the seasonal one up anew.
 */
#include "screens/ui/top_bar/top_panel.h"

#include <algorithm>

#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "engine/assets/assets.h"
#include "engine/effects/particle_emitter.h"
#include "engine/render/sorting.h"
#include "engine/scene/scene.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/summons/summon_definitions.h"
#include "game/tutorials/i_tutorial_service.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/stack/prefab_factory.h"
#include "screens/ui/stats/player_stat_text_provider.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/tables/sprite_list.h"
#include "screens/ui/tags/tutorial_tags.h"
#include "screens/ui/timers/text_timer_visuals.h"
#include "screens/ui/top_bar/currency_group_click_handlers.h"

namespace velmora {

namespace {

// Given to a state whose controller has bringToFront set, in place of the order of the
// controller's own canvas.
constexpr int32_t FRONT_SORTING_ORDER = 32767;
// Where a bar's number stands in its pill: right of the icon, and left of the plus.
constexpr float AMOUNT_LEFT = 52;
constexpr float PLUS_ROOM = 40;
// Without a plus the number gains 32 units on the right, 40 less 8.
constexpr float AMOUNT_RIGHT_WITHOUT_PLUS = 8;

// Takes both the vectors of a state and the fixed array of energies, since it relies on ranges
// alone.
template <class List>
bool Lists(const List& list, TopPanelCurrency currency) {
  return std::ranges::find(list, currency) != std::ranges::end(list);
}

bool IsEnergy(TopPanelCurrency currency) { return Lists(TopPanel::ENERGY_CURRENCIES, currency); }

// Each result must also stand in TopPanel::ENERGY_CURRENCIES, or SetState could not recognise it
// as an energy when it swaps one for another. A type with no case here ends in the throw.
TopPanelCurrency EnergyCurrency(EnergyType type) {
  switch (type) {
    case EnergyType::World:
      return TopPanelCurrency::WorldEnergy;
    case EnergyType::Tournament:
      return TopPanelCurrency::TournamentEnergy;
    case EnergyType::Guild:
      return TopPanelCurrency::GuildEnergy;
    case EnergyType::Train:
      return TopPanelCurrency::TrainEnergy;
    case EnergyType::DedOvoArena:
      return TopPanelCurrency::DedOvoArenaEnergy;
  }
  throw std::out_of_range("energyType");
}

}  // namespace

void CurrencyBarInfo::Bind(Binder& b) {
  b("sprite", sprite);
  b("currency", currency);
  b("onClick", onClick);
  b("showGainEffects", showGainEffects);
  b("hasPlusSign", hasPlusSign);
  b("shouldHideRechargeTimer", shouldHideRechargeTimer);
  b("isRecharging", isRecharging);
  b("headerText", headerText);
  b("purchaseSound", purchaseSound);
}

void TopPanelState::Bind(Binder& b) {
  b("ltrPanel", ltrPanel);
  b("rtlPanel", rtlPanel);
  b("showProfile", showProfile);
  b("sortingOrder", sortingOrder);
  b("isEnergyTypeDynamic", isEnergyTypeDynamic);
  b("showBackground", showBackground);
  b("ltrShouldHidePlusSign", ltrShouldHidePlusSign);
  b("rtlShouldHidePlusSign", rtlShouldHidePlusSign);
}

// The bar.

void CurrencyBar::Bind(Binder& b) {
  b("currencyImage", currencyImage);
  b("currencyTextField", currencyTextField);
  b("button", button);
  b("plusImage", plusImage);
  b("rechargeTimer", rechargeTimer);
  b("headerText", headerText);
  b.Optional("backgroundRectTransform", backgroundRectTransform);
  b.Optional("particleRenderer", particleRenderer);
  b.Optional("iconSpriteHolder", iconSpriteHolder);
}

// May run again on a bar already in use, as OnSeasonUpdated does, so it first drops the button's
// listeners and the former stat text before attaching new ones.
void CurrencyBar::Init(const CurrencyBarInfo& barInfo) {
  info = barInfo;
  Object().SetName(std::string(EnumName(info.currency)));
  // The info's own sprite wins over the store's sprite for the currency. If neither exists the
  // image is left alone here and handed to the stat text below.
  const SpriteRef icon =
      info.sprite ? info.sprite : PrefabeStoreManager::Instance().inventorySprites.GetSpriteForCurrency(info.currency);
  if (icon) currencyImage->SetSprite(icon);
  // Ends the listeners of an earlier Init or layout, so that one tap is not answered twice.
  heardOfButton.End();
  if (!info.onClick.empty()) {
    heardOfButton.Add(button->onClick, [this] {
      // The handler is looked up by name at the time of the tap, so the screens manager need not
      // exist yet when the bar is set up. A tap with no manager or no such handler does nothing.
      const auto screens = MapScreensManager::NullableInstance();
      if (!screens) return;
      if (const auto handler = Binder::FindHandler(*screens, info.onClick)) handler("");
    });
  }
  SetInteractive(info.hasPlusSign);

  if (statText) statText->Remove();
  statText = playerStatTextProvider->GetForCurrency(info.currency, Object());
  if (statText) {
    statText->Init(currencyTextField, info.showGainEffects, particleRenderer, info.purchaseSound,
                   icon ? nullptr : currencyImage, iconSpriteHolder);
  }

  // Off until the amount is known to be under its limit; a bar that does not recharge keeps it
  // off.
  rechargeTimer->Object().SetActive(false);
  if (info.isRecharging && statText) {
    // Only a limited stat can supply the seconds left and tell when its amount crosses the limit,
    // so the recharging path needs this narrower type.
    const Weak<PlayerLimitedStatText> limited = dynamic_cast<PlayerLimitedStatText*>(statText.Get());
    if (!limited) {
      VortisanLogger::LogError(
          "Currency bar was initialized as recharging but the PlayerStatText instance is not an instance "
          "PlayerLimitedStatText. Actual: " +
          std::string(EnumName(info.currency)));
      return;
    }
    // The callback holds the stat text weakly, because the timer belongs to the bar and may still
    // run once that text has been removed.
    rechargeTimer->SetRefreshMethod(limited->TimerSecondsFunc(), false, [text = limited] {
      if (text) text->OnStatRechargeDone();
    });
    UntilDestroyed().Add(limited->onValueChanged, [this](AmountState state) { ApplyAmountState(state); });
    // The subscription covers later changes only, so the present state is applied by hand.
    ApplyAmountState(limited->CurrentValueAmountState());
  }
  headerText->Object().SetActive(!info.headerText.empty());
  headerText->SetText(info.headerText);
}

void CurrencyBar::ApplyAmountState(AmountState state) {
  // The countdown has a meaning only below the limit; at or above it nothing is being waited for.
  // The info can keep it hidden even then.
  rechargeTimer->Object().SetActive(state == AmountState::Under && !info.shouldHideRechargeTimer);
}

bool CurrencyBar::IsInteractive() const { return button->IsInteractable(); }

void CurrencyBar::SetInteractive(bool value) {
  button->SetInteractable(value);
  // The plus needs both the info's consent and an active button, so a bar whose info has no plus
  // never gains one from a state that allows it.
  plusImage->SetActive(info.hasPlusSign && value);
}

// Sizes a bar that belongs to a group. The full form keeps its plus and its tap, while the compact
// form gives up both.
void CurrencyBar::AdjustLayout(float amountTextXOffset, float width, bool isInteractive) {
  currencyTextField->SetAlign(TextAlign::Left);
  // The number starts past the icon, by the offset; a bar without its plus gives the number the room.
  auto& field = currencyTextField->Object();
  const float left = AMOUNT_LEFT + amountTextXOffset;
  const float right = isInteractive ? PLUS_ROOM : AMOUNT_RIGHT_WITHOUT_PLUS;
  // The size delta is the negative sum of the two margins, and the shift is half their difference.
  // With the default offsets, a full bar has margins 40 and 40, giving -80 and no shift; a compact
  // one has 64 and 8, giving -72 and a shift of 28.
  field.SetSizeDelta({-(left + right), field.SizeDelta().y});
  field.SetAnchoredPosition({(left - right) / 2, field.AnchoredPosition().y});
  Object().SetWidth(width);
  if (backgroundRectTransform) backgroundRectTransform->SetWidth(width * 1.1f);
  SetInteractive(isInteractive);
  if (!isInteractive) return;
  // A grouped bar leads where its group leads, once.
  heardOfButton.Add(button->onClick, &CurrencyBar::OnGroupClicked);
}

void CurrencyBar::OnGroupClicked() {
  if (currencyGroupClickHandlers) currencyGroupClickHandlers->HandleClick(Group(), info.currency);
}

void CurrencyBar::ShowGainEffects() {
  if (statText) statText->SetShowGainEffects(true);
}

// The panel.

TopPanelCurrency TopPanel::PurchaseableToCurrency(PurchaseCurrency currency) {
  // Diamonds are the one special case; any other purchase currency is shown as gold.
  return currency == PurchaseCurrency::Diamonds ? TopPanelCurrency::Diamond : TopPanelCurrency::Gold;
}

void TopPanel::Bind(Binder& b) {
  b("currencyBarPrefab", currencyBarPrefab);
  b.Optional("profile", profile);
  b("ltrPanel", ltrPanel);
  b("rtlPanel", rtlPanel);
  b.Optional("background", background);
  b("maxCurrenciesDisplayed", maxCurrenciesDisplayed);
  b("allowedCurrencies", allowedCurrencies);
  b("defaultState", defaultState);
  b("groupedCurrencyBarFullWidth", groupedCurrencyBarFullWidth);
  b("groupedCurrencyBarCompactWidth", groupedCurrencyBarCompactWidth);
  b("groupedCurrencyBarFullWidthAmountTextOffset", groupedCurrencyBarFullWidthAmountTextOffset);
  b("groupedCurrencyBarCompactWidthAmountTextOffset", groupedCurrencyBarCompactWidthAmountTextOffset);
  b("campaignHeroesCounterTagId", campaignHeroesCounterTagId);
  b("campaignReviveTimerTagId", campaignReviveTimerTagId);
  b("ShowProfile", &TopPanel::ShowProfile);
}

void TopPanel::ShowProfile() {
  if (const auto screens = MapScreensManager::NullableInstance()) screens->ShowProfile();
}

void TopPanel::OnCreated() {
  Component::OnCreated();
  if (!localPlayerProvider) return;
  // The player may become ready after this panel is gone, so the callback holds it weakly and
  // checks before use.
  localPlayerProvider->RunWhenLocalPlayerReady([self = Weak(this)](Player&) {
    if (!self) return;
    ErrorReportWrapper::Breadcrumb("TopPanel has awakened!");
    // Does nothing if a screen has already pushed a state, since ShowState builds the bars itself.
    self->InitIfNeeded();
    self->SetState();
    if (self->seasonManager)
      self->UntilDestroyed().Add(self->seasonManager->onSeasonUpdated, &TopPanel::OnSeasonUpdated);
  });
}

void TopPanel::OnDestroyed() {
  // Set before the base class tears down, so that a SetState arriving from then on is logged and
  // goes no further.
  isDestroyed = true;
  Component::OnDestroyed();
}

// Works on a copy, which leaves the entry in allowedCurrencies with its template sprite for the
// next season's change.
CurrencyBarInfo TopPanel::AdjustInfo(CurrencyBarInfo info) const {
  if (info.currency != TopPanelCurrency::SummonSeasonal || !summonDefinitions) return info;
  const Ref<Season> season = seasonManager ? seasonManager->CurrentSeason() : nullptr;
  // Falls back to icon 0 when no season runs or the season has no summon config. If the chosen
  // index gives no sprite, the template's own stays.
  const int32_t index = season && season->Config().summonConfig ? season->Config().summonConfig->iconSpriteIndex : 0;
  if (const SpriteRef icon = SpriteAt(summonDefinitions->SafelyGetIcon(index))) info.sprite = icon;
  return info;
}

void TopPanel::OnSeasonUpdated() {
  // The manager needs no null check here, because OnCreated subscribes this method only when there
  // is one. With no current season the bar keeps its last look.
  if (!seasonManager->CurrentSeason()) return;
  const auto bar = allCurrencyBars.find(TopPanelCurrency::SummonSeasonal);
  if (bar == allCurrencyBars.end() || !bar->second) return;
  for (const CurrencyBarInfo& info : allowedCurrencies) {
    if (info.currency == TopPanelCurrency::SummonSeasonal) bar->second->Init(AdjustInfo(info));
  }
  // Made again, the bar takes its plus sign back from the state that shows it.
  SetState();
}

void TopPanel::InitIfNeeded() {
  // A filled map means the bars exist, so callers can ask for this freely.
  if (!allCurrencyBars.empty()) return;
  const auto prefab = GetAssets().LoadTemplate(currencyBarPrefab);
  for (const auto& info : allowedCurrencies) {
    const auto bar = prefabs->Create<CurrencyBar>(Object().GetScene().GetContainer(), prefab, &Object());
    // A currency whose bar could not be made stays out of the map, and IsStateValid then refuses
    // any state that names it.
    if (!bar) continue;
    bar->Init(AdjustInfo(info));
    // Bars start hidden; SetCurrencies switches on those the current state lists.
    bar->Object().SetActive(false);
    allCurrencyBars[info.currency] = bar;
  }
  // Has to follow the loop, as it finds its two bars through the map filled there.
  AddCampaignTutorialTags();
}

void TopPanel::AddCampaignTutorialTags() {
  if (!tutorialService || tutorialService->TutorialWasPlayed(TutorialType::CampaignsHp)) return;
  for (const auto& [currency, tagId] :
       {std::pair{TopPanelCurrency::CampaignHeroesLeft, campaignHeroesCounterTagId},
        std::pair{TopPanelCurrency::CampaignHeroesRevivalTimer, campaignReviveTimerTagId}}) {
    const Weak<CurrencyBar> bar = BarOf(currency);
    // An empty tag id in the template leaves that bar untagged.
    if (!bar || tagId.empty()) continue;
    // The lesson's step frames the bar itself.
    const Weak<TutorialTag> tag = bar->Object().Add<TutorialTag>();
    tag->SetTagId(tagId);
    tag->SetTaggedObject(&bar->Object());
    tag->SetRegisterOnlyIfEnabled(true);
  }
}

Weak<CurrencyBar> TopPanel::BarOf(TopPanelCurrency currency) const {
  const auto found = allCurrencyBars.find(currency);
  return found == allCurrencyBars.end() ? nullptr : found->second;
}

const TopPanelState& TopPanel::CurrentState() const {
  return stateStack.empty() ? defaultState : stateStack.back().second;
}

// One currency without a bar is enough to refuse the whole state, so nothing half complete reaches
// the stack. The number of currencies is not checked here but in SetCurrencies.
bool TopPanel::IsStateValid(const TopPanelState& state) const {
  for (const auto& side : {state.ltrPanel, state.rtlPanel}) {
    for (const auto currency : side) {
      if (!BarOf(currency)) {
        VortisanLogger::LogError("[TopPanel] Requested currency has not been initialized.");
        return false;
      }
    }
  }
  return true;
}

std::optional<TopPanel::StateId> TopPanel::ShowState(TopPanelState state) {
  // The check below looks bars up in the map. Asked before the local player is ready, it would
  // otherwise find the map empty and refuse every state that lists a currency.
  InitIfNeeded();
  if (!IsStateValid(state)) return std::nullopt;
  // Ids only grow and are not reused, so an id kept after its state was popped cannot match a
  // newer one.
  const StateId id = nextStateId++;
  stateStack.emplace_back(id, std::move(state));
  SetState();
  return id;
}

void TopPanel::ShowPreviousState() {
  // With an empty stack there is nothing to pop and the default state is applied again.
  if (!stateStack.empty()) stateStack.pop_back();
  SetState();
}

void TopPanel::RemoveState(StateId id) {
  // Removing a state from below the top leaves the shown one in place. For ids 1, 2 and 3,
  // removing 2 keeps 3 on show, and popping 3 then uncovers 1.
  std::erase_if(stateStack, [id](const auto& entry) { return entry.first == id; });
  SetState();
}

void TopPanel::ShowGainEffects(TopPanelCurrency currency) {
  if (const auto bar = BarOf(currency)) bar->ShowGainEffects();
}

// Applies the current state to the scene. Given an energy type, and if the state allows it, it
// first rewrites the energies in that state.
void TopPanel::SetState(std::optional<EnergyType> energyType) {
  if (isDestroyed) return VortisanLogger::LogReportedError("SetState was invoked even after OnDestroy was called.");
  // A reference, not a copy: a swapped energy is written into the stack entry or the default
  // state, and so is still there when the state is shown again.
  TopPanelState& state = stateStack.empty() ? defaultState : stateStack.back().second;
  if (energyType && state.isEnergyTypeDynamic) {
    const TopPanelCurrency wanted = EnergyCurrency(*energyType);
    // Drops the energies other than the wanted one from a side and gives the place of the first
    // dropped, or nothing if none was. That place stays valid after the erasure, because whatever
    // was erased stood there or later.
    const auto strip = [&](std::vector<TopPanelCurrency>& side) -> std::optional<size_t> {
      const auto first = std::ranges::find_if(side, [&](auto c) { return IsEnergy(c) && c != wanted; });
      const std::optional<size_t> at =
          first == side.end() ? std::nullopt : std::optional(static_cast<size_t>(first - side.begin()));
      std::erase_if(side, [&](auto c) { return IsEnergy(c) && c != wanted; });
      return at;
    };
    const auto ltrAt = strip(state.ltrPanel);
    // The right side is asked second but preferred for the insertion. With Guild wanted, a right
    // side of Gold, WorldEnergy, Diamond gives place 1, shrinks to Gold, Diamond and becomes Gold,
    // GuildEnergy, Diamond.
    if (const auto rtlAt = strip(state.rtlPanel)) {
      state.rtlPanel.insert(state.rtlPanel.begin() + static_cast<ptrdiff_t>(*rtlAt), wanted);
    } else if (ltrAt) {
      state.ltrPanel.insert(state.ltrPanel.begin() + static_cast<ptrdiff_t>(*ltrAt), wanted);
    }
  }
  // Only a scene that has the profile shows its button.
  const auto screens = MapScreensManager::NullableInstance();
  if (profile) profile->SetActive(state.showProfile && screens && screens->HasProfileScreen());
  SetCurrencies(state);
  // Changes the order within the canvas's present sorting layer and leaves the layer as it is.
  if (const auto canvas = Object().Get<Canvas>()) canvas->SetSorting(canvas->GetSortingLayer(), state.sortingOrder);
  if (background) background->SetActive(state.showBackground);
}

void TopPanel::SetCurrencies(const TopPanelState& state) {
  // Counts both sides together. A state over the limit leaves the bars as they were last laid out,
  // though SetState still applies its sorting order and background.
  if (static_cast<int32_t>(state.ltrPanel.size() + state.rtlPanel.size()) > maxCurrenciesDisplayed) return;
  using Groups = std::vector<std::pair<CurrencyGroup, std::vector<Weak<CurrencyBar>>>>;
  // Gathers bars of one group side by side, with groups in the order they first appear. If a and c
  // share a group, the list a, b, c is laid out as a, c, b.
  const auto group = [&](const std::vector<TopPanelCurrency>& side, bool hidePlus) {
    Groups groups;
    for (const auto currency : side) {
      const auto bar = BarOf(currency);
      if (!bar) continue;
      auto found = std::ranges::find(groups, bar->Group(), &Groups::value_type::first);
      if (found == groups.end()) found = groups.insert(groups.end(), {bar->Group(), {}});
      found->second.push_back(bar);
      // Has to come before placing: an earlier layout may have switched this bar off as a compact
      // one, and place reads the button's state to choose the width.
      bar->SetInteractive(!hidePlus);
    }
    return groups;
  };
  const Groups ltr = group(state.ltrPanel, state.ltrShouldHidePlusSign);
  const Groups rtl = group(state.rtlPanel, state.rtlShouldHidePlusSign);
  for (const auto& [currency, bar] : allCurrencyBars) {
    if (!bar || Lists(state.ltrPanel, currency) || Lists(state.rtlPanel, currency)) continue;
    bar->Object().SetActive(false);
    // Unlisted bars are parked under the panel itself, so they no longer count among the children
    // of either side.
    bar->Object().SetParent(&Object());
  }
  const auto place = [&](const Groups& groups, const Weak<SceneObject>& panel) {
    for (const auto& [kind, bars] : groups) {
      for (size_t i = 0; i < bars.size(); ++i) {
        const auto& bar = bars[i];
        bar->Object().SetParent(panel);
        // Moves the bar to the end of its panel. A bar that was already a child there would
        // otherwise keep its old position, so the order follows the groups on each layout.
        bar->Object().SetSiblingIndex(static_cast<int32_t>(panel->Children().size()) - 1);
        bar->Object().SetActive(true);
        // Ungrouped bars keep the width of their prefab.
        if (kind == CurrencyGroup::None) continue;
        // The last bar of a group carries the plus for all of it. In a group of three the first
        // two are compact and the third is full; if the side hides its plus signs, all three are
        // compact.
        if (i + 1 == bars.size() && bar->IsInteractive()) {
          bar->AdjustLayout(groupedCurrencyBarFullWidthAmountTextOffset, groupedCurrencyBarFullWidth, true);
        } else {
          bar->AdjustLayout(groupedCurrencyBarCompactWidthAmountTextOffset, groupedCurrencyBarCompactWidth, false);
        }
      }
    }
  };
  place(ltr, ltrPanel);
  place(rtl, rtlPanel);
}

// A screen's wishes.

void TopPanelController::Bind(Binder& b) {
  b("rightToLeftCurrencies", rightToLeftCurrencies);
  b("leftToRightCurrencies", leftToRightCurrencies);
  b("showProfile", showProfile);
  b("bringToFront", bringToFront);
  b("isEnergyTypeDynamic", isEnergyTypeDynamic);
  b("showBackground", showBackground);
  b("rtlShouldHidePlusSign", rtlShouldHidePlusSign);
  b("ltrShouldHidePlusSign", ltrShouldHidePlusSign);
}

Weak<TopPanel> TopPanelController::Panel() const {
  const auto screens = MapScreensManager::NullableInstance();
  return screens ? screens->TopBar() : nullptr;
}

void TopPanelController::Show() {
  if (alreadyEnabled) return;
  const auto panel = Panel();
  // The flag is not set yet at this point, so a later Show can try again once the panel exists.
  if (!panel) return;
  alreadyEnabled = true;
  // There is one bar per currency and it can stand on one side only, so a currency wished for on
  // both stays on the right. The left list is changed for good.
  std::erase_if(leftToRightCurrencies, [&](auto c) { return Lists(rightToLeftCurrencies, c); });
  const auto canvas = Object().Get<Canvas>();
  // Empty if the panel refuses the state. The controller still counts as enabled then, and Hide
  // has no state to remove.
  shownState = panel->ShowState({.ltrPanel = leftToRightCurrencies,
                                 .rtlPanel = rightToLeftCurrencies,
                                 .showProfile = showProfile,
                                 .sortingOrder = bringToFront ? FRONT_SORTING_ORDER
                                                 : canvas     ? canvas->SortingOrder()
                                                              : 0,
                                 .isEnergyTypeDynamic = isEnergyTypeDynamic,
                                 .showBackground = showBackground,
                                 .ltrShouldHidePlusSign = ltrShouldHidePlusSign,
                                 .rtlShouldHidePlusSign = rtlShouldHidePlusSign});
}

void TopPanelController::Hide() {
  if (!alreadyEnabled) return;
  alreadyEnabled = false;
  const auto panel = Panel();
  // Only this screen's own state goes, and only if the bar took it.
  if (panel && shownState) panel->RemoveState(*shownState);
  shownState.reset();
}

void TopPanelController::SetState(std::vector<TopPanelCurrency> ltr, std::vector<TopPanelCurrency> rtl,
                                  bool profileShown, bool ltrHidePlusSign, bool rtlHidePlusSign) {
  // The old state has to go first, because Show returns at once while alreadyEnabled is set. The
  // new wishes are then pushed on top of the stack under a new id.
  Hide();
  leftToRightCurrencies = std::move(ltr);
  rightToLeftCurrencies = std::move(rtl);
  showProfile = profileShown;
  ltrShouldHidePlusSign = ltrHidePlusSign;
  rtlShouldHidePlusSign = rtlHidePlusSign;
  Show();
}

void TopPanelController::SetState(const TopPanelState& state) {
  // Stored before the call, which pushes the state at once. The given sorting order and dynamic
  // energy flag are not taken over; the controller's own settings decide those.
  showBackground = state.showBackground;
  SetState(state.ltrPanel, state.rtlPanel, state.showProfile, state.ltrShouldHidePlusSign, state.rtlShouldHidePlusSign);
}

void TopPanelController::SetState(const std::vector<PurchaseCurrency>& ltr, const std::vector<PurchaseCurrency>& rtl,
                                  bool profileShown) {
  const auto convert = [](const std::vector<PurchaseCurrency>& list) {
    std::vector<TopPanelCurrency> converted;
    for (const auto currency : list) converted.push_back(TopPanel::PurchaseableToCurrency(currency));
    return converted;
  };
  // Both sides show their plus signs in this form.
  SetState(convert(ltr), convert(rtl), profileShown, false, false);
}

// A side passed as nothing keeps its present list. With Gold on the left, passing nothing and
// Diamond gives Gold on the left and Diamond on the right.
void TopPanelController::UpdateState(std::optional<std::vector<TopPanelCurrency>> ltr,
                                     std::optional<std::vector<TopPanelCurrency>> rtl) {
  SetState(ltr ? *ltr : leftToRightCurrencies, rtl ? *rtl : rightToLeftCurrencies, showProfile, ltrShouldHidePlusSign,
           rtlShouldHidePlusSign);
}

}  // namespace velmora
