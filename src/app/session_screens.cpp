/*
 * Carries the game flow's requests to the scene manager, the notification queue and the advisor's
 * dialogs. Notices go through a queue that a single routine empties, waiting while any alert is
 * displayed, whereas a question is put at once and its caller awaits the answer.
 */
#include "app/session_screens.h"

#include "core/async/waits.h"
#include "core/log/vortisan_logger.h"
#include "engine/scene/scene_manager.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/notifications/notifications_manager.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

void SessionScreens::LoadHomeScene() { sceneManager->LoadHomeScene(std::nullopt, LoadingCanvasMode::ShowAndHideAuto); }

void SessionScreens::LoadSplashScene() { sceneManager->LoadSplashScene(GameSceneLoadMode::Single); }

void SessionScreens::QueueDeepLink(const std::string& link) {
  NotificationsManager::AddNotification(MakeRef<DeeplinkNotification>(link), true);
}

void SessionScreens::ClearQueuedNotifications() { NotificationsManager::ClearAllNotifications(); }

void SessionScreens::Tell(std::string text) {
  untold.push_back(std::move(text));
  // The text is queued first because the routine ends on an empty queue. A routine already running
  // picks the new text up on its next turn.
  if (!telling.IsRunning()) telling = TellInTurn();
}

bool SessionScreens::AnAlertStands() const {
  for (const Weak<CharacterAlertDialog>& alert : scenes->FindAll<CharacterAlertDialog>()) {
    if (alert && alert->IsDisplayedInStack()) return true;
  }
  return false;
}

Task<> SessionScreens::TellInTurn() {
  while (!untold.empty()) {
    if (AnAlertStands()) co_await WaitUntil([this] { return !AnAlertStands(); });
    // Taken off the queue before the dialog is loaded, so a notice that fails to load is logged
    // and dropped, and the next one still gets its turn.
    const std::string text = std::move(untold.front());
    untold.pop_front();
    if (!alertDialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, text))
      VortisanLogger::LogWarning("The advisor could not say: " + text);
  }
}

Task<bool> SessionScreens::Ask(std::string question, std::string accept, std::string reject) {
  // Both handlers capture copies of this source, which settle the one task awaited below.
  const TaskCompletionSource<bool> answer;
  const auto dialog = alertDialogs->LoadQuestion(IAlertDialogs::ADVISOR, question, accept, reject,
                                                 [answer] { answer.SetResult(true); });
  // Without a dialog neither handler could ever run, and the caller would wait forever.
  if (!dialog) {
    VortisanLogger::LogWarning("The question could not be asked, so it counts as rejected: " + question);
    co_return false;
  }
  // Accepting answers first, so this only settles the other ways of closing.
  dialog->onDismissed.Add(this, [answer] { answer.SetResult(false); });
  co_return co_await answer.GetTask();
}

}  // namespace velmora
