/*
 * Counts the connections and listeners of each account under one mutex and refuses those past a
 * bound. An account's entry is made by its first count and erased once both numbers are zero. A
 * listener must be released with the `isApart` and `alike` it was held with, or those counts drift
 * from the total.
 */
#include "server/requests/ledger.h"

namespace velmora::server {

bool Ledger::CountConnection(const std::string& userId, size_t most) {
  const std::scoped_lock lock(mutex);
  Held& held = heldBy[userId];
  if (held.connections >= most) {
    // With `most` at 0, the lookup above may have just made this entry.
    if (held.IsEmpty()) heldBy.erase(userId);
    return false;
  }
  ++held.connections;
  return true;
}

void Ledger::ForgetConnection(const std::string& userId) {
  const std::scoped_lock lock(mutex);
  const auto held = heldBy.find(userId);
  // Going below zero would wrap the unsigned count to its largest value, and the account would be
  // refused from then on.
  if (held == heldBy.end() || held->second.connections == 0) return;
  --held->second.connections;
  if (held->second.IsEmpty()) heldBy.erase(held);
}

Ledger::Listening Ledger::HoldListener(const std::string& userId, bool isApart, const std::string& alike,
                                       const ListenerBounds& bounds) {
  const std::scoped_lock lock(mutex);
  Held& held = heldBy[userId];
  const auto same = held.alike.find(alike);
  Listening past = Listening::Held;
  // Nothing is counted until every bound is tested; the total comes first, so it is the one
  // reported when several are reached.
  if (held.listeners >= bounds.most) {
    past = Listening::TooMany;
  } else if (isApart && held.apart >= bounds.mostApart) {
    past = Listening::TooManyApart;
  } else if (same != held.alike.end() && same->second >= bounds.mostAlike) {
    past = Listening::TooManyAlike;
  }
  if (past != Listening::Held) {
    if (held.IsEmpty()) heldBy.erase(userId);
    return past;
  }
  ++held.listeners;
  held.apart += isApart ? 1 : 0;
  ++held.alike[alike];
  return Listening::Held;
}

void Ledger::ReleaseListener(const std::string& userId, bool isApart, const std::string& alike) {
  const std::scoped_lock lock(mutex);
  const auto held = heldBy.find(userId);
  if (held == heldBy.end() || held->second.listeners == 0) return;
  --held->second.listeners;
  if (isApart && held->second.apart > 0) --held->second.apart;
  if (const auto same = held->second.alike.find(alike); same != held->second.alike.end() && --same->second == 0) {
    held->second.alike.erase(same);
  }
  if (held->second.IsEmpty()) heldBy.erase(held);
}

}  // namespace velmora::server
