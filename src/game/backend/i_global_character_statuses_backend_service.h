#pragma once

namespace velmora {

class Player;

// Tells the backend which statuses apply to all of a player's heroes, for the battles that others fight against them.
class IGlobalCharacterStatusesBackendService {
 public:
  virtual ~IGlobalCharacterStatusesBackendService() = default;

  // Nobody waits for the answer; the next sign-in sends the statuses again.
  virtual void UpdateCharacterGlobalStatuses(const Player& player) = 0;
};

}  // namespace velmora
