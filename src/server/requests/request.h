#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/cloud/transport/i_cloud_endpoint.h"
#include "server/requests/arguments.h"

namespace velmora::server {

// One open connection. Its address identifies it.
struct Client {
  ICloudEndpoint::Deliver deliver;
};

struct Caller {
  // Both are empty for somebody who is not signed in.
  std::string userId;
  std::string sessionId;
};

struct Request {
  const Client& client;
  Caller caller;
  Arguments args;
  // Unix milliseconds.
  int64_t now;
};

enum class Audience { Anybody, SignedIn };

// Runs in one transaction and gives the reply's result. It refuses by throwing a `CloudError`.
struct Operation {
  Audience audience;
  std::function<Json(const Request&)> run;
};

using Operations = std::map<std::string, Operation>;

}  // namespace velmora::server
