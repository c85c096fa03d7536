#pragma once

#include <cstdint>
#include <limits>

#include "server/functions/adding.h"

namespace velmora::server {

class EventPayouts;

// Takes the activity that players report in a live event, and keeps the event's board from it. The first points of
// an event's group put it among those that `payouts` pays when the event ends.
void AcceptEventActivities(DatabaseService& database, FunctionRegistry& functions, TreeStore& tree,
                           const ServerContent& content, EventPayouts& payouts);

// Pays the places of every ranked event that has ended, once: each player on its board gets a message in the inbox
// with what the place wins, and the event is closed in the same transaction.
class EventPayouts {
 public:
  // Also when the clock has been put back.
  bool IsDue(int64_t now) const { return now >= nextEnd || now < paidAt; }
  // One transaction. Should it fail, the next call does the work again.
  void Pay(TreeStore& tree, int64_t now);
  void Opened(int64_t endTime) { nextEnd = std::min(nextEnd, endTime); }

 private:
  int64_t paidAt = std::numeric_limits<int64_t>::max();
  int64_t nextEnd = std::numeric_limits<int64_t>::min();
};

}  // namespace velmora::server
