#pragma once

#include <cstdint>

#include "core/async/task.h"
#include "core/ownership/ref.h"

namespace velmora {

class ArenaLeague;
class ILeaguesBackend;
class LiveEvent;

// The hero whose orbs a league's or a live event's rewards pay, where the player chooses among several.
namespace HeroRewardChoice {

// Asks the server to keep `heroId` as the hero of the rewards, and has the league or the event keep the hero that the
// server confirms, also once whoever asked has gone. Ends with whether the server took the choice.
Task<bool> Choose(ILeaguesBackend& backend, Ref<ArenaLeague> league, int32_t heroId);
Task<bool> Choose(ILeaguesBackend& backend, Ref<LiveEvent> liveEvent, int32_t heroId);

}  // namespace HeroRewardChoice
}  // namespace velmora
