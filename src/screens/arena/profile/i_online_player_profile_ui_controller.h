#pragma once

#include <string>

namespace velmora {

// Opens the profile of another online player wherever the game shows that player: a leaderboard's row, a battle's
// card, a chat message. The profile fills in once the player's record arrives.
class IOnlinePlayerProfileUIController {
 public:
  virtual ~IOnlinePlayerProfileUIController() = default;
  virtual void ShowPlayerProfile(const std::string& userId) = 0;
  // Closes the profile, as a guild's profile opened from it does.
  virtual void Dismiss() = 0;
};

}  // namespace velmora
