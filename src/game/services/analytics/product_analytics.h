#pragma once

#include <string>

#include "core/di/inject.h"
#include "game/services/analytics/analytics_parameters.h"
#include "platform/reporting/analytics_sink.h"

namespace velmora {

class MixPanelScratchFile;

// The product analytics service. Its super properties, which accompany every event, and what was set once outlive the
// run in the scratch file. Before `Start` and after `Disable` it drops whatever it is given.
class ProductAnalytics {
 public:
  // The scratch file must have been loaded.
  void Start();
  void Disable() { isInitialized = false; }

  void Track(const std::string& eventName, const LogFields& properties);
  void Identify(const std::string& userId);
  void SetUserProperty(const std::string& key, const AnalyticsValue& value);
  void SetUserPropertyOnce(const std::string& key, const AnalyticsValue& value);
  void SetSuperProperty(const std::string& key, const AnalyticsValue& value);
  void RemoveSuperProperty(const std::string& key);
  void SetSuperAndUserProperty(const std::string& key, const AnalyticsValue& value);

 private:
  void StoreSuperProperties();

  Inject<IAnalyticsSink> sink{IAnalyticsSink::PRODUCT};
  Inject<MixPanelScratchFile> store;
  LogFields superProperties;
  bool isInitialized = false;
};

}  // namespace velmora
