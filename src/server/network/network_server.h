#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/cloud/transport/protocol.h"

namespace velmora::server {

class GameServer;

struct NetworkOptions {
  std::string address = "127.0.0.1";
  // 0 lets the system pick a free one; `Port()` tells which.
  uint16_t port = 0;
  // The network's work for a request is small beside the store thread's, and on a busy machine a second network
  // thread would mostly take the store thread's share of the processors.
  int threads = 1;
  // What one connection may leave unread before it is dropped: a few of the largest messages.
  size_t maxUnsentBytes = size_t{64} << 20;
  // A request larger than this closes its connection with "message too big".
  size_t maxRequestBytes = MAX_CLOUD_REQUEST_BYTES;
  // What the requests read and not yet served may hold, on one connection and on all of them together, as their text
  // and, once read, their tree. Past either, a connection is read no further until its requests are served.
  size_t maxWaitingBytes = size_t{2} << 20;
  size_t maxWaitingBytesInAll = size_t{64} << 20;
  // What the messages that have begun to come and are not yet whole may hold, on all connections together. Past it,
  // the connection whose message began the longest ago is closed.
  size_t maxUnfinishedBytesInAll = size_t{64} << 20;
  // Open connections from one address, and those of them whose WebSocket handshake is not yet done. Past either, a
  // new connection from there is closed at once.
  size_t maxConnectionsPerAddress = 64;
  size_t maxHandshakesPerAddress = 8;
  // The requests read from one address, over all its connections: so many at once, then one each interval. Past it,
  // its connections are read no further until a turn has come back, so that one address cannot fill the store
  // thread's queue with requests that nothing else paces (pings, fetches, refusals) while the other games wait behind
  // them. A game sends a few hundred as it starts and a few a second after.
  int32_t requestBurstPerAddress = 4'000;
  int64_t requestIntervalMsPerAddress = 1;
  // The address of a TCP load balancer in front of the server, whose connections each begin by naming the client
  // that it passes on (the PROXY protocol), by whose address the connection is then bounded and paced; a connection
  // from anywhere else is taken as its own client's. Empty for none.
  std::string balancer;
};

// Serves the game's server over WebSocket, one connection a client. The server is only ever called from one thread of
// its own, in the order that the messages arrived, so it needs no locking of its own; the network runs on the other
// threads. Given several servers of one shared store, it serves them side by side, each on a thread of its own, and
// hands each new connection to the next of them in turn: they share the world as the processes of one database do. The
// requests that wait for that thread are served together, a few dozen at a time. A client that sends faster than it is
// served is read no further until it is, and one that reads its replies too slowly is dropped. When the system has no
// file left for a new connection, the server waits a moment before it takes the next.
class NetworkServer {
 public:
  // Listens at once; throws when the address cannot be had.
  NetworkServer(GameServer& game, const NetworkOptions& options);
  // Of one or more servers, which it calls each from its own thread.
  NetworkServer(const std::vector<GameServer*>& games, const NetworkOptions& options);
  NetworkServer(const NetworkServer&) = delete;
  NetworkServer& operator=(const NetworkServer&) = delete;
  // Stops first.
  ~NetworkServer();

  uint16_t Port() const;
  size_t ConnectionCount() const;
  // Where the requests' time went so far: how long they waited for the thread that serves them, how long it took
  // and how much of that on a processor, how long their messages took to be written, and how busy that thread was.
  std::string Account() const;

  // Takes no more connections, sends what was already answered, closes every connection and forgets them at the
  // server. After it nothing calls the server again.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace velmora::server
