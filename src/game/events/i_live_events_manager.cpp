/*
 * Pairs the fields of an activity report with their archive keys, which stay the same if a member
 * is renamed.
 */
#include "game/events/i_live_events_manager.h"

#include "core/json/archive.h"

namespace velmora {

void LiveEventActivityData::Fields(Archive& a) {
  a("questId", questId);
  a("eventId", eventId);
  a("groupId", groupId);
  a("amount", amount);
  a("origin", origin);
  a("scoreToAdd", scoreToAdd);
  a("rarity", rarity);
  a("rewardFaction", rewardFaction);
  a("counted", counted);
  a("time", time);
}

}  // namespace velmora
