/*
 * Queues nothing: each notice becomes a log entry that a test can read back.
 */
#pragma once

#include "game/services/notifications/i_player_notices.h"
#include "support/fakes/call_log.h"

namespace velmora {

class FakePlayerNotices : public IPlayerNotices, public CallLog {
 public:
  void QueueCharacterAlert(int32_t characterId, std::string text, bool notifyImmediate) override {
    // The immediate flag is logged last and changes nothing about how the alert is handled.
    Record("QueueCharacterAlert", characterId, text, notifyImmediate);
  }
  void QueueNewAlly(std::string playerName) override { Record("QueueNewAlly", playerName); }
  void QueueOfferStart(std::string offerId) override { Record("QueueOfferStart", offerId); }
};

}  // namespace velmora
