/*
 * Opens the matching screen for getting more of a currency that was clicked. The group picks the
 * screen; for tomes the currency is first reduced to its class, so basic, advanced and expert
 * tomes of one class lead to the same request. Without a screens manager, a click on a known group
 * does nothing.
 */
#include "screens/ui/top_bar/currency_group_click_handlers.h"

#include <stdexcept>

#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

namespace {

// `AdvancedForceTomes` gives `Force`; a currency that is no tome gives nothing, and its click is
// then ignored.
std::optional<TomeClass> TomeClassOf(TopPanelCurrency currency) {
  using C = TopPanelCurrency;
  switch (currency) {
    case C::BasicWisdomTomes:
    case C::AdvancedWisdomTomes:
    case C::ExpertWisdomTomes:
      return TomeClass::Wisdom;
    case C::BasicForceTomes:
    case C::AdvancedForceTomes:
    case C::ExpertForceTomes:
      return TomeClass::Force;
    case C::BasicFaithTomes:
    case C::AdvancedFaithTomes:
    case C::ExpertFaithTomes:
      return TomeClass::Faith;
    case C::BasicValorTomes:
    case C::AdvancedValorTomes:
    case C::ExpertValorTomes:
      return TomeClass::Valor;
    default:
      return std::nullopt;
  }
}

}  // namespace

void CurrencyGroupClickHandlers::HandleClick(CurrencyGroup currencyGroup, TopPanelCurrency topPanelCurrency) {
  const auto screens = MapScreensManager::Instance();
  switch (currencyGroup) {
    case CurrencyGroup::None:
      return;
    case CurrencyGroup::PillarsCurrency:
      if (screens) screens->ShowGetMorePillarsCurrency();
      return;
    case CurrencyGroup::Tomes:
      if (const auto tomeClass = TomeClassOf(topPanelCurrency); tomeClass && screens)
        screens->ShowGetMoreTomes(*tomeClass, std::nullopt);
      return;
  }
  // Each case above returns, so only a value outside the listed groups gets here.
  throw std::out_of_range("currencyGroup");
}

}  // namespace velmora
