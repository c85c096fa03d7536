#pragma once

#include "core/di/inject.h"
#include "screens/services/on_screen_offer_analytics_reporter.h"
#include "screens/shop/shop/tab_view_base.h"

namespace velmora {

namespace engine {
class ScrollView;
}

class AbstractOfferPanel;

// The shop's tab of special offers. While it shows, each of its offers is reported once, as its panel comes into view,
// from the moment the shop says that they can be seen.
class SpecialTabView : public TabViewBase {
 public:
  void Bind(Binder& b) override;
  SceneObject& OffersContainer() const { return *offersContainer; }
  void AddPanel(const Weak<AbstractOfferPanel>& panel);
  // Nothing is reported until the offers become visible again.
  void ClearPanels();
  void OffersBecameVisible();
  bool IsEmpty() const override { return offerPanels->empty(); }

 protected:
  void OnInjected() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Weak<engine::ScrollView> scrollRect;
  Weak<SceneObject> offersContainer;
  Ref<IOnScreenOfferAnalyticsReporter::Panels> offerPanels = MakeRef<IOnScreenOfferAnalyticsReporter::Panels>();
  Inject<IOnScreenOfferAnalyticsReporter> onScreenOfferAnalyticsReporter;
};

}  // namespace velmora
