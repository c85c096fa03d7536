#include "screens/ui/notifications/queued_notices.h"

#include "screens/ui/notifications/notifications_manager.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

void QueuedNotices::Initialize() { stack->RegisterForEmptyStack(*this); }

void QueuedNotices::QueueCharacterAlert(int32_t characterId, std::string text, bool notifyImmediate) {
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
