#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/update/update_manager.h"
#include "engine/view.h"

namespace velmora {

namespace engine {
class ScrollView;
}

class IAnalyticsManager;
struct OfferData;

// A panel in a list of offers. It must also be a component.
class IOnScreenOffer {
 public:
  virtual ~IOnScreenOffer() = default;

  virtual SceneObject& PanelObject() const = 0;
  // Null while it shows none.
  virtual const OfferData* ShownOffer() const = 0;
};

// Reports each offer of a scrolling list once, when its panel comes into view. Every owner gets one of its own.
class IOnScreenOfferAnalyticsReporter {
 public:
  using Panels = std::vector<Weak<IOnScreenOffer>>;

  virtual ~IOnScreenOfferAnalyticsReporter() = default;

  virtual bool ShouldReportAnalytics() const = 0;
  virtual void SetShouldReportAnalytics(bool shouldReport) = 0;
  // The list is the owner's, which goes on changing it.
  virtual void Init(Weak<ScrollView> scrollRect, Ref<const Panels> offerPanels) = 0;
  virtual void RegisterToUpdates() = 0;
  virtual void UnregisterFromUpdates() = 0;
};

class OnScreenOfferAnalyticsReporter : public IOnScreenOfferAnalyticsReporter,
                                       public IManagedUpdatable,
                                       public Tracked {
 public:
  bool ShouldReportAnalytics() const override { return shouldReportAnalytics; }
  void SetShouldReportAnalytics(bool shouldReport) override { shouldReportAnalytics = shouldReport; }
  void Init(Weak<ScrollView> view, Ref<const Panels> panels) override;
  void RegisterToUpdates() override { updateManager->Register(this); }
  void UnregisterFromUpdates() override { updateManager->Unregister(this); }

  void OnManagedUpdate() override;

 private:
  Inject<IAnalyticsManager> analyticsManager;
  Inject<IUpdateManager<IManagedUpdatable>> updateManager;
  Weak<ScrollView> scrollRect;
  Ref<const Panels> offerPanels;
  std::set<std::string> reportedAnalytics;
  bool shouldReportAnalytics = false;
};

}  // namespace velmora
