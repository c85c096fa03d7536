#include "screens/ui/notifications/queued_notices.h"

#include <utility>

#include "core/text/format.h"
#include "screens/ui/notifications/notifications_manager.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

void QueuedNotices::QueueCharacterAlert(int32_t characterId, std::string text, bool notifyImmediate) {
  Add(MakeRef<CharacterAlertNotification>(characterId, std::move(text)), notifyImmediate);
}

void QueuedNotices::QueueNewAlly(std::string playerName) {
  Add(MakeRef<NewAllyNotification>(std::move(playerName)), true);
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

}  // namespace velmora
