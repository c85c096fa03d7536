#pragma once

#include <cstdint>
#include <functional>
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
  // Stores the record; `onRefused`, when set, hears that the server took none of it, as for a name it does not take.
  virtual void SaveCurrentPlayer(Ref<ArenaExtendedPlayer> localPlayer, Callback onRefused) = 0;
  // Empty for an unknown user; a failed read throws.
  virtual Task<Ref<ArenaPlayer>> GetPlayerById(std::string userId) = 0;
  virtual Task<> GetPlayerById(std::string userId, std::function<void(Ref<ArenaPlayer>)> onGotPlayer) = 0;
  // Raises `OnArenaPlayerUpdated` for that user from now on.
  virtual void ListenToPlayerChanges(const std::string& playerToGetID) = 0;
  virtual Task<> DoesNameExist(std::string name, BoolCallback didFind, Callback failed) = 0;
  virtual Task<std::vector<Ref<ArenaPlayer>>> GetPlayersByParam(std::string key, std::string value,
                                                                int32_t maxResults) = 0;
  // At most three user ids.
  virtual Task<std::vector<std::string>> GetPlayersByNameStart(std::string name, int32_t maxResults) = 0;
  virtual void SetPlayerPref(const std::string& prefName, bool value) = 0;
  virtual Task<> GetPlayerPref(std::string prefName, BoolCallback callback, bool defaultValue) = 0;
  // Follows the friend list and the inbox.
  virtual void StartListeningToUpdates() = 0;
  virtual void AddFriendLink(Ref<ArenaPlayer> newFriend, Callback onSuccess) = 0;
  virtual void UpdateUserType(const ArenaPlayer& player, UserTypes userType, Callback onSuccess,
                              TextCallback onError) = 0;
  // Unix milliseconds; the device's when the server cannot be asked.
  virtual void GetServerTime(LongCallback validationResult) = 0;
  // False only when the server says that the device's clock is wrong.
  virtual void ValidateData(BoolCallback validationResult) = 0;
  virtual void RegisterForRemoteNotifications() = 0;

  // Every change of the friend list repeats all friends.
  Event<const std::string& /*userId*/> OnFriendUpdated;
  Event<Ref<ArenaPlayer>> OnArenaPlayerUpdated;
  Event<const std::string& /*title*/, const std::string& /*body*/> onPushNotificationRecieved;
};

}  // namespace velmora
