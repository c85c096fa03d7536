#include "screens/ui/notifications/queued_notices.h"

#include <utility>

#include "screens/ui/notifications/notifications_manager.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

void QueuedNotices::QueueCharacterAlert(int32_t characterId, std::string text, bool notifyImmediate) {
  // Starts listening with the first notice: before it there is nothing to show.
  if (!std::exchange(isListening, true)) stack->RegisterForEmptyStack(*this);
  NotificationsManager::AddNotification(MakeRef<CharacterAlertNotification>(characterId, std::move(text)),
                                        notifyImmediate);
  ShowNextIfIdle();
}

void QueuedNotices::OnNoScreensDisplayed() { ShowNextIfIdle(); }

void QueuedNotices::ShowNextIfIdle() {
  if (shown || !stack->IsEmpty()) return;
  const Ref<CharacterAlertNotification> next =
      NotificationsManager::GetSpecificNotification<CharacterAlertNotification>();
  if (!next) return;
  shown = alertDialogs->LoadDefaultDialog(next->charId, next->text);
  if (shown) {
    shown->onDismissed.Add(this, [this] {
      shown = {};
      ShowNextIfIdle();
    });
  }
}

}  // namespace velmora
