#pragma once

#include "game/player/statuses/i_statuses_provider.h"

namespace velmora {

// A hero's owner, as the hero sees it. Heroes hold it weakly, so an implementation is also Tracked.
class IPlayer : public IStatusesProvider {};

}  // namespace velmora
