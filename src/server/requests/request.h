#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/cloud/transport/i_cloud_endpoint.h"
#include "server/requests/arguments.h"
#include "server/requests/rate_limit.h"

namespace velmora::server {

// One open connection. Its address in memory identifies it.
struct Client {
  ICloudEndpoint::Deliver deliver;
  // Of the machine it comes from over the network; empty for a game that holds its server inside.
  std::string from;
  // An honest game makes a new player now and then, not in a loop, and signs in once a connection, or again after a
  // change of account.
  mutable RateLimit newAccounts{5, 60'000};
  mutable RateLimit signIns{10, 6'000};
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
