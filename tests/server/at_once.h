#pragma once

// Requests sent at one moment to the servers of one store, over the network.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "server/network/network_server.h"
#include "server/raw_client.h"
#include "server/wire_test.h"

namespace velmora::server {

// A function that a player calls.
struct CallAtOnce {
  const Peer* player;
  std::string name;
  Json data;
};

// Each call comes on a connection of its own, which the network hands to the servers in turn; all are sent before any
// reply is read, so that the servers take them at once. A server is called from one thread only, so the network
// serves them only while the calls are asked, and the test's own peers call them before and after.
inline std::vector<Json> AtOnce(const std::vector<GameServer*>& servers, const std::vector<CallAtOnce>& calls) {
  NetworkServer network(servers, NetworkOptions{});
  std::vector<std::unique_ptr<RawClient>> connections;
  for (const CallAtOnce& call : calls) {
    connections.push_back(std::make_unique<RawClient>(network.Port()));
    connections.back()->Handshake().token = call.player->token;
  }
  for (size_t i = 0; i < calls.size(); ++i) {
    connections[i]->Send(Json{{"id", 7},
                              {"op", CloudOps::CALL_FUNCTION},
                              {"token", calls[i].player->token},
                              {"args", {{"name", "main-" + calls[i].name}, {"data", calls[i].data}}}}
                             .dump());
  }
  std::vector<Json> replies;
  for (const auto& connection : connections) replies.push_back(connection->Reply());
  return replies;
}

// The function's data, or the number of its refusal.
inline Json Outcome(const Json& reply) {
  if (reply.contains("result")) return reply["result"]["data"];
  return Json::parse(reply["error"]["message"].get<std::string>())["code"];
}

// How many of the calls were answered with data.
inline int Taken(const std::vector<Json>& replies) {
  return static_cast<int>(std::ranges::count_if(replies, [](const Json& reply) { return reply.contains("result"); }));
}

}  // namespace velmora::server
