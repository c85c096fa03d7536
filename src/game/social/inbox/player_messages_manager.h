#pragma once

#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"

namespace velmora {

class ArenaLeague;
class IMessagePopups;
class ISaveGameService;
class Player;
struct ArenaMessage;
struct OverworldLocation;
struct WelcomeBackData;

// The local player's inbox. The messages and the claims are kept in the player's record.
class PlayerMessagesManager : public Tracked {
 public:
  using Messages = std::vector<Ref<ArenaMessage>>;

  static constexpr int32_t MESSAGE_LIFETIME_SECONDS = 7 * 86400;
  static constexpr int32_t WARNING_SECONDS = 86400;

  explicit PlayerMessagesManager(Player& player);

  // In the order of arrival, system messages included.
  const Messages& MsgCache() const;
  const std::vector<std::string>& ClaimedMsg() const;
  // What the inbox lists, newest first.
  Messages GetInboxMessages() const;
  bool HasUnclaimedMessages() const;
  bool DidClaimMessage(const ArenaMessage& message) const;
  bool ShouldWarnMessageBeDeletedSoon(const ArenaMessage& message) const;
  // The unclaimed match results of the league's current cycle: defences that held first, then by time.
  Messages GetUncollectedMessagesForLocation(const ArenaLeague& league, const OverworldLocation& location) const;

  // Refuses a message that is too old, one whose key a live message has, and any for a player who is not the local one.
  // A system message takes effect here.
  bool AddMessageToCache(const Ref<ArenaMessage>& message, bool increaseActionCounter);
  void AddWhatsNewMessage();
  void AddWelcomeBackMessage(const WelcomeBackData& welcomeBackData);

  // Only records the claim: the screen that presents the rewards grants them.
  void ClaimMessage(const ArenaMessage& message);
  void DeleteClaimedMessage(Ref<ArenaMessage> message);
  void DeleteAllCollectedMessages();
  void ClearOldMessages();

  Event<> onMessageListUpdated;

 private:
  void Forget(Ref<ArenaMessage> message);
  void DeleteMessageData(const Ref<ArenaMessage>& message);
  void NotifyMessageListUpdated();

  Weak<Player> player;
  Inject<ISaveGameService> saveGameService;
  Inject<IMessagePopups> popups;
};

}  // namespace velmora
