#pragma once

#include <string>

#include "core/async/task.h"
#include "platform/reporting/analytics_sink.h"

namespace velmora {

// Tells where an installation came from, and counts its sessions and events.
class IAttributionService {
 public:
  virtual ~IAttributionService() = default;

  // Starts a session and gives the conversion data, a JSON object, in a later frame.
  virtual Task<std::string> Start() = 0;
  virtual std::string DeviceId() = 0;
  virtual void SetCustomerUserId(const std::string& userId) = 0;
  virtual void SendEvent(const std::string& event, const LogFields& values) = 0;
  // The device's push token, by which the service learns when the game was removed.
  virtual void UpdateServerUninstallToken(const std::string& token) = 0;
};

// Calls every installation organic, and writes to logs/analytics-attribution.jsonl.
class LocalAttributionService : public IAttributionService, public Tracked {
 public:
  Task<std::string> Start() override;
  std::string DeviceId() override;
  void SetCustomerUserId(const std::string& userId) override { sink.Identify(userId); }
  void SendEvent(const std::string& event, const LogFields& values) override { sink.Track(event, values); }
  // Only that a token came: a push token is not written to a log.
  void UpdateServerUninstallToken(const std::string& token) override;

 private:
  LocalAnalyticsSink sink{"attribution"};
};

}  // namespace velmora
