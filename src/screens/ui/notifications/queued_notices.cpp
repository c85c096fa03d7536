#include "screens/ui/notifications/queued_notices.h"

#include <utility>

#include "core/text/format.h"
#include "game/shop/offers/offers_view_model.h"
#include "screens/ui/notifications/notifications_manager.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

void QueuedNotices::QueueCharacterAlert(int32_t characterId, std::string text, bool notifyImmediate) {
  Add(MakeRef<CharacterAlertNotification>(characterId, std::move(text)), notifyImmediate);
}

void QueuedNotices::QueueNewAlly(std::string playerName) {
  Add(MakeRef<NewAllyNotification>(std::move(playerName)), true);
}

// Taken by the scene's popups at the offers' turn, after what they put up first.
void QueuedNotices::QueueOfferStart(std::string offerId) {
  NotificationsManager::AddNotification(MakeRef<ShowOfferNotification>(std::move(offerId)), false);
}

void QueuedNotices::QueueMessagePopup(Ref<ArenaMessage> message) {
  NotificationsManager::AddNotification(MakeRef<PopupMessageAlertNotification>(std::move(message)), false);
}

void QueuedNotices::Add(Ref<SingleNotification> notice, bool notifyImmediate) {
  // Starts listening with the first notice: before it there is nothing to show.
  if (!std::exchange(isListening, true)) stack->RegisterForEmptyStack(*this);
  NotificationsManager::AddNotification(std::move(notice), notifyImmediate);
  ShowNextIfIdle();
}

void QueuedNotices::OnNoScreensDisplayed() { ShowNextIfIdle(); }

void QueuedNotices::ShowNextIfIdle() {
  if (shown || !stack->IsEmpty()) return;
  const Ref<SingleNotification> next =
      NotificationsManager::TakeFirstOfTypes({typeid(CharacterAlertNotification), typeid(NewAllyNotification)});
  if (const auto* alert = dynamic_cast<const CharacterAlertNotification*>(next.Get())) {
    shown = alertDialogs->LoadDefaultDialog(alert->charId, alert->text);
  } else if (const auto* ally = dynamic_cast<const NewAllyNotification*>(next.Get())) {
    shown = alertDialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, Format(NEW_ALLY_TEXT, ally->playerName));
  }
  if (shown) {
    shown->onDismissed.Add(this, [this] {
      shown = {};
      ShowNextIfIdle();
    });
  }
}

bool QueuedNotices::ShowNextOfferStart() {
  // The alerts come first: they are the more urgent.
  if (!shown) ShowNextIfIdle();
  if (shown || !stack->IsEmpty()) return static_cast<bool>(shown);
  IOffersViewModel* viewModel = offers.TryGet();
  if (!viewModel) return false;
  // The offer's popup is a screen of the stack: the next notice waits for it to close. An offer bought or run out
  // meanwhile, or one that no scene's bubbles can show, gives its turn to the next.
  while (const Ref<ShowOfferNotification> next =
             NotificationsManager::GetSpecificNotification<ShowOfferNotification>()) {
    if (viewModel->ShowOfferAtItsStart(next->offerId)) return true;
  }
  return false;
}

}  // namespace velmora
