#include "server/requests/rate_limit.h"

#include <algorithm>

#include "platform/cloud/transport/protocol.h"
#include "server/store/store.h"

namespace velmora::server {

bool RateLimit::Take(int64_t now) {
  // A clock set back would otherwise hold every turn until it came round again.
  if (fullAt - now > burst * intervalMs) fullAt = now;
  const int64_t start = std::max(fullAt, now);
  // Full again `burst` intervals after now at the latest; a turn past that is one too many.
  if (start + intervalMs > now + burst * intervalMs) return false;
  fullAt = start + intervalMs;
  return true;
}

bool Paces::Take(const std::string& who, int64_t now) {
  // A name holds no line break.
  if (shared) return shared->TakeTurn(name + '\n' + who, each.Burst(), each.IntervalMs(), now);
  // Those whose turns have all come back are as if they had never taken one.
  if (now >= nextSweep) {
    std::erase_if(taken, [now](const auto& entry) { return entry.second.IsFull(now); });
    nextSweep = now + each.Burst() * each.IntervalMs();
  }
  return taken.try_emplace(who, each).first->second.Take(now);
}

void Paces::CountIn(Store& store, std::string paceName) {
  if (!store.SharesPaces()) return;
  shared = &store;
  name = std::move(paceName);
}

void RefuseTooFast() { throw CloudError(CloudErrorCode::PermissionDenied, TOO_FAST_MESSAGE); }

}  // namespace velmora::server
