#include "server/requests/rate_limit.h"

#include <algorithm>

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

}  // namespace velmora::server
