#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "game/backend/callbacks.h"

namespace velmora {

class ArenaExtendedPlayer;
class ArenaPlayer;
enum class UserTypes : int32_t;

// The backend client's users, their preferences and their friends.
class IUsersBackend : public BackendClientCallbacks {
 public:
  virtual ~IUsersBackend() = default;

  // Creates the record when there is none. Empty on any failure.
  virtual Task<Ref<ArenaExtendedPlayer>> GetCurrentPlayer() = 0;
  // Stores the record. True when the server took none of it, as for a name that it does not take; a record that was
  // not sent, or whose connection was lost, goes with the next save.
  virtual Task<bool> SaveCurrentPlayer(Ref<ArenaExtendedPlayer> localPlayer) = 0;
  // Empty for an unknown user; a failed read throws.
  virtual Task<Ref<ArenaPlayer>> GetPlayerById(std::string userId) = 0;
  // Raises `OnArenaPlayerUpdated` for that user from now on.
  virtual void ListenToPlayerChanges(const std::string& playerToGetID) = 0;
  // Whether a player has the name; none when it could not be read.
  virtual Task<std::optional<bool>> DoesNameExist(std::string name) = 0;
  virtual Task<std::vector<Ref<ArenaPlayer>>> GetPlayersByParam(std::string key, std::string value,
                                                                int32_t maxResults) = 0;
  // At most three user ids.
  virtual Task<std::vector<std::string>> GetPlayersByNameStart(std::string name, int32_t maxResults) = 0;
  virtual void SetPlayerPref(const std::string& prefName, bool value) = 0;
  // The default while the database is closed, or when it holds none.
  virtual Task<bool> GetPlayerPref(std::string prefName, bool defaultValue) = 0;
  // Follows the friend list and the inbox.
  virtual void StartListeningToUpdates() = 0;
  // Whether the server linked the two; nothing is asked for oneself or for one who is no player.
  virtual Task<bool> AddFriendLink(Ref<ArenaPlayer> newFriend) = 0;
  // Whether the server changed the type.
  virtual Task<bool> UpdateUserType(const ArenaPlayer& player, UserTypes userType) = 0;
  // Unix milliseconds; the device's when the server cannot be asked.
  virtual Task<int64_t> GetServerTime() = 0;
  // False only when the server says that the device's clock is wrong.
  virtual Task<bool> ValidateData() = 0;
  virtual void RegisterForRemoteNotifications() = 0;

  // Every change of the friend list repeats all friends.
  Event<const std::string& /*userId*/> OnFriendUpdated;
  Event<Ref<ArenaPlayer>> OnArenaPlayerUpdated;
  Event<const std::string& /*title*/, const std::string& /*body*/> onPushNotificationRecieved;
};

}  // namespace velmora
