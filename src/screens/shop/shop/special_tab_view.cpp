#include "screens/shop/shop/special_tab_view.h"

#include "engine/controls/scroll_view.h"
#include "screens/shop/offers/offer_panel_view.h"

namespace velmora {

void SpecialTabView::Bind(Binder& b) {
  TabViewBase::Bind(b);
  b("scrollRect", scrollRect);
  b("offersContainer", offersContainer);
}

void SpecialTabView::OnInjected() {
  TabViewBase::OnInjected();
  onScreenOfferAnalyticsReporter->Init(scrollRect, offerPanels);
}

void SpecialTabView::OnEnabled() {
  TabViewBase::OnEnabled();
  onScreenOfferAnalyticsReporter->RegisterToUpdates();
}

// Unregistered by hand, not through a scope: the reporter is ticked by the update manager, which lists what it ticks
// and takes no lifetime, and it outlives the tab's being shown.
void SpecialTabView::OnDisabled() {
  if (IOnScreenOfferAnalyticsReporter* reporter = onScreenOfferAnalyticsReporter.TryGet()) {
    reporter->UnregisterFromUpdates();
  }
  TabViewBase::OnDisabled();
}

void SpecialTabView::AddPanel(const Weak<AbstractOfferPanel>& panel) { offerPanels->push_back(panel); }

void SpecialTabView::ClearPanels() {
  onScreenOfferAnalyticsReporter->SetShouldReportAnalytics(false);
  offerPanels->clear();
}

void SpecialTabView::OffersBecameVisible() { onScreenOfferAnalyticsReporter->SetShouldReportAnalytics(true); }

}  // namespace velmora
