/*
 * Binds the summon section and answers IsEmpty by looking for one visible thing in turn: the
 * special slot, the offer mark, then the grid cells.
 */
#include "screens/shop/shop/brews_tab_view.h"

#include <algorithm>

#include "screens/shop/offers/bonus_offer.h"
#include "screens/shop/shop/shop_panel.h"

namespace velmora {

void BrewsTabView::Bind(Binder& b) {
  TabViewBase::Bind(b);
  b("summonPanel", summonPanel);
}

bool BrewsTabView::IsEmpty() const {
  if (!summonPanel) return true;
  if (const Weak<SceneObject>& slot = summonPanel->SpecialSlot(); slot && slot->IsActive()) return false;
  if (const Weak<BonusOffer>& mark = summonPanel->GetBonusOffer(); mark && mark->Object().IsActive() && mark->IsShown())
    return false;
  const Weak<SceneObject>& grid = summonPanel->GridContainer();
  // A missing grid counts as empty; with five cells, a single active one fills the tab.
  return !grid ||
         std::ranges::none_of(grid->Children(), [](const Weak<SceneObject>& cell) { return cell->IsActive(); });
}

}  // namespace velmora
