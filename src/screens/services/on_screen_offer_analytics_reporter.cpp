/*
 * Compares the panels' screen rectangles with the scroll view's on each managed update, and
 * reports offers not yet reported. It stays idle until Init has run and reporting is switched on.
 */
#include "screens/services/on_screen_offer_analytics_reporter.h"

#include "engine/controls/scroll_view.h"
#include "game/data/offers/offer_data.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora {

namespace {

constexpr float TOP_TOLERANCE = 2;

bool IsSeen(const Rect& panel, const Rect& viewport) {
  // With a viewport from 100 to 500, a panel from 300 to 502 is seen and one from 300 to 503
  // isn't.
  const bool liesWithin = panel.min.y >= viewport.min.y && panel.max.y <= viewport.max.y + TOP_TOLERANCE;
  const bool crossesBottom = panel.max.y >= viewport.min.y && panel.min.y <= viewport.min.y;
  return liesWithin || crossesBottom;
}

}  // namespace

void OnScreenOfferAnalyticsReporter::Init(Weak<ScrollView> view, Ref<const Panels> panels) {
  scrollRect = std::move(view);
  offerPanels = std::move(panels);
}

void OnScreenOfferAnalyticsReporter::OnManagedUpdate() {
  if (!shouldReportAnalytics || !scrollRect || !offerPanels) return;
  const Rect viewport = scrollRect->Object().ScreenRect();
  for (const Weak<IOnScreenOffer>& panel : *offerPanels) {
    if (!panel || !panel->PanelObject().IsActive() || !IsSeen(panel->PanelObject().ScreenRect(), viewport)) continue;
    const OfferData* offer = panel->ShownOffer();
    // The insert fails for a known id, so two panels with the same id give one report.
    if (offer && reportedAnalytics.insert(offer->AnalyticsIdWithFallback()).second)
      analyticsManager->ReportOfferOnScreen(*offer);
  }
}

}  // namespace velmora
