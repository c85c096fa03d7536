#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/transport/i_cloud_endpoint.h"
#include "platform/cloud/transport/protocol.h"

namespace velmora {

class Container;

// The game's own server behind a switchboard that a test scripts. A request may have its reply held back for a while
// of the frame loop's time, or for ever; it may be refused with an error before the server sees it; and its reply may
// be changed on the way back. The device's check of what the cloud client needs can be held back or fail too, which
// is how the client is kept from settling at start-up.
//
// A rule is for an operation of the protocol ("storage.getMetadata"), or for the calls of one remote function
// ("main-users-validateClientData"). The script outlives the runs of the game that it serves.
class ScriptedBackend {
 public:
  static constexpr double FOREVER = std::numeric_limits<double>::infinity();

  // Puts the switchboard in front of the server that the container has bound as its endpoint, and the device check
  // in place of the real one. Call it after the endpoint is bound and before the container starts.
  void Install(Container& container);

  void Hold(const std::string& request, double seconds) { rules[request].holdSeconds = seconds; }
  void Fail(const std::string& request, CloudErrorCode code, std::string message = "The backend refused.") {
    rules[request].failure = CloudError(code, message);
  }
  // Changes the result of each reply that succeeds.
  void Rewrite(const std::string& request, std::function<void(nlohmann::json& result)> change) {
    rules[request].rewrite = std::move(change);
  }
  void Mend(const std::string& request) { rules.erase(request); }

  void HoldDependencyCheck(double seconds) { dependencyCheckSeconds = seconds; }
  void FailDependencyCheck(bool fails = true) { dependencyCheckFails = fails; }

  // How many requests for that rule's key have reached the switchboard, answered or not.
  int32_t Count(const std::string& request) const;
  void ForgetCounts() { counts.clear(); }

 private:
  class Switchboard;
  class Dependencies;

  struct Rule {
    double holdSeconds = 0;
    std::optional<CloudError> failure;
    std::function<void(nlohmann::json&)> rewrite;
  };

  // The rule for a request, and the key it was counted under.
  const Rule* RuleFor(const nlohmann::json& request);

  std::map<std::string, Rule> rules;
  std::map<std::string, int32_t> counts;
  double dependencyCheckSeconds = 0;
  bool dependencyCheckFails = false;
};

}  // namespace velmora
