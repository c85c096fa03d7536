/*
 * Defines the kinds of notice that the queue can hold, each a small record with its priority set
 * by its constructor and its data fixed from then on. Whoever takes a notice out finds its kind by
 * its runtime type and then reads that kind's fields. A kind therefore matters even where it adds
 * no data, and deriving one from another passes on fields and priority but not the queue's exact
 * type tests.
 */
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/ownership/weak.h"

namespace velmora {

class Character;
class CharacterAlertDialog;
class LiveEvent;
struct ArenaMessage;
struct PlayerReward;

// A pending notice for the player, waiting in the notification queue until a screen can show it. The lower the
// priority, the sooner it comes.
class SingleNotification {
 public:
  // A system action (1) comes before a player action (5), then events (9), deep links (10) and
  // offers (11). Several kinds share a value, so priority alone does not tell them apart.
  static constexpr int32_t NOTIF_PRIOTITY_SYSTEM_ACTION = 1;
  static constexpr int32_t NOTIF_PRIOTITY_PLAYER_ACTION = 5;
  static constexpr int32_t NOTIF_PRIOTITY_EVENT = 9;
  static constexpr int32_t NOTIF_PRIOTITY_DEEPLINK = 10;
  static constexpr int32_t NOTIF_PRIOTITY_OFFER = 11;

  SingleNotification() = default;
  // Being virtual, it makes the class polymorphic, which `typeid` and `dynamic_cast` need to find
  // the real kind behind a `SingleNotification` reference.
  virtual ~SingleNotification() = default;

  // A kind that sets no priority keeps the largest value and so comes after all those named above.
  // Unlike the data of the derived kinds, this can be changed after construction.
  int32_t priority = INT32_MAX;

 protected:
  // Protected, so a priority is chosen by a derived kind and not by the code that makes the
  // notice.
  explicit SingleNotification(int32_t priority) : priority(priority) {}
};

// A line spoken over the party by a character.
class PartyBubbleNotification : public SingleNotification {
 public:
  PartyBubbleNotification(int32_t charId, std::string text)
      : SingleNotification(NOTIF_PRIOTITY_PLAYER_ACTION), charId(charId), text(std::move(text)) {}

  const int32_t charId;
  const std::string text;

 protected:
  // For derived kinds with another urgency: SystemForceQuitNotification passes 1 here in place of
  // the usual 5.
  PartyBubbleNotification(int32_t charId, std::string text, int32_t priority)
      : SingleNotification(priority), charId(charId), text(std::move(text)) {}
};

// The same line, as an alert that waits for the player's tap.
class CharacterAlertNotification : public PartyBubbleNotification {
 public:
  // Adds only its type, by which QueuedNotices picks out the notices to show as alerts. Its
  // priority stays 5.
  CharacterAlertNotification(int32_t charId, std::string text) : PartyBubbleNotification(charId, std::move(text)) {}
};

// The advisor tells the player that the game must be restarted.
class SystemForceQuitNotification : public PartyBubbleNotification {
 public:
  static constexpr int32_t SPEAKER_ID = 1001;

  // The caller gives only the text: the speaker is fixed, and priority 1 puts it ahead of the
  // other bubbles at 5.
  explicit SystemForceQuitNotification(std::string text)
      : PartyBubbleNotification(SPEAKER_ID, std::move(text), NOTIF_PRIOTITY_SYSTEM_ACTION) {}
};

class CharacterJoinedNotification : public SingleNotification {
 public:
  explicit CharacterJoinedNotification(Ref<Character> partyCharacter)
      : SingleNotification(NOTIF_PRIOTITY_PLAYER_ACTION), partyCharacter(std::move(partyCharacter)) {}

  // A strong reference, so the character lives at least as long as the notice waits.
  const Ref<Character> partyCharacter;
};

class GeneralRewardsNotification : public SingleNotification {
 public:
  GeneralRewardsNotification(Weak<CharacterAlertDialog> alert, std::vector<Ref<PlayerReward>> rewards)
      : SingleNotification(NOTIF_PRIOTITY_PLAYER_ACTION), alert(std::move(alert)), rewards(std::move(rewards)) {}

  // Weak, so a waiting notice does not keep the dialog alive: test it before use, since the dialog
  // may be gone by then. The rewards below are held strongly.
  const Weak<CharacterAlertDialog> alert;
  const std::vector<Ref<PlayerReward>> rewards;
};

class ShowCutsceneNotification : public SingleNotification {
 public:
  explicit ShowCutsceneNotification(std::string sceneName)
      : SingleNotification(NOTIF_PRIOTITY_PLAYER_ACTION), sceneName(std::move(sceneName)) {}

  const std::string sceneName;
};

class ShowOfferNotification : public SingleNotification {
 public:
  // Only the id is kept, and the offer is looked up when its turn comes. It may have ended by
  // then, in which case QueuedNotices drops the notice and tries the next.
  explicit ShowOfferNotification(std::string offerId)
      : SingleNotification(NOTIF_PRIOTITY_OFFER), offerId(std::move(offerId)) {}

  const std::string offerId;
};

// The address of the device notification that opened the game.
class DeeplinkNotification : public SingleNotification {
 public:
  explicit DeeplinkNotification(std::string url) : SingleNotification(NOTIF_PRIOTITY_DEEPLINK), url(std::move(url)) {}

  const std::string url;
};

class DeeplinkFriendNotification : public DeeplinkNotification {
 public:
  // Keeps the deep link priority of 10, but a queue search for DeeplinkNotification does not find
  // this kind: it must be asked for by its own type.
  DeeplinkFriendNotification(std::string url, std::string friendId)
      : DeeplinkNotification(std::move(url)), friendId(std::move(friendId)) {}

  const std::string friendId;
};

class NewAllyNotification : public SingleNotification {
 public:
  explicit NewAllyNotification(std::string playerName)
      : SingleNotification(NOTIF_PRIOTITY_PLAYER_ACTION), playerName(std::move(playerName)) {}

  // The bare name: QueuedNotices puts it into NEW_ALLY_TEXT when the alert is shown.
  const std::string playerName;
};

class SuggestRecruitNotification : public SingleNotification {
 public:
  explicit SuggestRecruitNotification(int32_t baseId)
      : SingleNotification(NOTIF_PRIOTITY_PLAYER_ACTION), baseId(baseId) {}

  const int32_t baseId;
};

class EventStartedNotification : public SingleNotification {
 public:
  explicit EventStartedNotification(Ref<LiveEvent> liveEvent)
      : SingleNotification(NOTIF_PRIOTITY_EVENT), liveEvent(std::move(liveEvent)) {}

  const Ref<LiveEvent> liveEvent;
};

class PopupMessageAlertNotification : public SingleNotification {
 public:
  // Shares priority 9 with EventStartedNotification, so neither kind is more urgent than the
  // other.
  explicit PopupMessageAlertNotification(Ref<ArenaMessage> message)
      : SingleNotification(NOTIF_PRIOTITY_EVENT), message(std::move(message)) {}

  const Ref<ArenaMessage> message;
};

// Sets no priority, so it keeps INT32_MAX and waits behind all the kinds above.
class RequestAppTrackingNotification : public SingleNotification {};

}  // namespace velmora
