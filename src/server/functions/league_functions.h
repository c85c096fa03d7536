#pragma once

#include <cstdint>
#include <limits>

#include "server/functions/adding.h"

namespace velmora::server {

// The leagues of the arena maps: joining a round and its group, the structures that members take, guard and collect,
// and the battles between players.
void AddLeagueFunctions(FunctionRegistry& functions, const ServerContent& content, BattleDice& dice);

// Keeps each league's current round published and pays the rounds that have ended, each once. Nothing happens
// between the times when a round starts or ends.
class LeagueCycles {
 public:
  explicit LeagueCycles(const ServerContent& content) : content(content) {}

  // Also when the clock has been put back past the last turn.
  bool IsDue(int64_t now) const { return now >= nextChange || now < publishedAt; }
  // One transaction. Should it fail, the next call does the work again.
  void Publish(TreeStore& tree, int64_t now);

 private:
  const ServerContent& content;
  int64_t publishedAt = std::numeric_limits<int64_t>::max();
  int64_t nextChange = std::numeric_limits<int64_t>::min();
};

}  // namespace velmora::server
