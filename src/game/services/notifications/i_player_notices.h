#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Notices for the player that wait, the most urgent first, until no screen is in the way of them.
class IPlayerNotices {
 public:
  virtual ~IPlayerNotices() = default;

  // A character's alert; with `notifyImmediate` the map views are told at once.
  virtual void QueueCharacterAlert(int32_t characterId, std::string text, bool notifyImmediate) = 0;
  // An online player whose invitation has just made them an ally.
  virtual void QueueNewAlly(std::string playerName) = 0;
  // An offer that has just started and comes up as it starts, by its unique id; it waits behind every other notice.
  virtual void QueueOfferStart(std::string offerId) = 0;
};

}  // namespace velmora
