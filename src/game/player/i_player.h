#pragma once

#include "core/ownership/weak.h"
#include "game/player/statuses/i_statuses_provider.h"

namespace velmora {

// A hero's owner, as the hero sees it.
class IPlayer : public virtual Tracked, public IStatusesProvider {};

}  // namespace velmora
