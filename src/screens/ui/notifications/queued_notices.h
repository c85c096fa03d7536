#pragma once

#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "core/ownership/weak.h"
#include "game/services/notifications/i_player_notices.h"
#include "game/social/inbox/i_message_popups.h"
#include "screens/ui/stack/i_screens_stack_manager.h"

namespace velmora {

class IAlertDialog;
class IAlertDialogs;
class IOffersViewModel;
class SingleNotification;

// Puts the game's notices into the notification queue and shows the alerts among them one at a time, the most
// urgent first, whenever no screen is up. A notice that comes while a popup is open waits for it to close. The offers
// that started wait for the scene's popups to give them their turn.
class QueuedNotices : public IPlayerNotices, public IMessagePopups, public IEmptyScreenStackListener, public Tracked {
 public:
  static constexpr char NEW_ALLY_TEXT[] = "{0} has joined your allies";

  void QueueCharacterAlert(int32_t characterId, std::string text, bool notifyImmediate) override;
  void QueueNewAlly(std::string playerName) override;
  void QueueOfferStart(std::string offerId) override;
  // Kept for the screens that show inbox messages; it is not shown here.
  void QueueMessagePopup(Ref<ArenaMessage> message) override;
  void OnNoScreensDisplayed() override;
  // Shows the first alert in the queue when nothing else is up.
  void ShowNextIfIdle();
  // Puts up the first alert, or else the first offer that started and can still be bought, when nothing is up; true
  // when one came up.
  bool ShowNextOfferStart();

 private:
  Inject<IScreensStackManager> stack;
  Inject<IAlertDialogs> alertDialogs;
  Inject<IOffersViewModel> offers;
  void Add(Ref<SingleNotification> notice, bool notifyImmediate);

  Weak<IAlertDialog> shown;
  bool isListening = false;
};

}  // namespace velmora
