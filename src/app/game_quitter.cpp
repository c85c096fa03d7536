/*
 * Takes a request to quit through up to two questions before it loads the quit scene. CloseWindow
 * asks about a battle first and then goes on to GameQuit, which tries to save and asks only if
 * that fails. Quit then records the caller and starts the scene change.
 */
#include "app/game_quitter.h"

#include <filesystem>

#include "core/log/error_report_wrapper.h"
#include "core/text/format.h"
#include "engine/engine.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/battle/flow/quit_retreat_notice.h"
#include "game/session/i_scene_navigation_service.h"
#include "game/session/saving/unsaved_progress_watch.h"
#include "screens/startup/quit_scene_behaviour.h"

namespace velmora {

void GameQuitter::GameQuit(std::source_location caller) {
  if (!unsavedProgress->SaveBeforeQuitting()) {
    question = alertDialogs->LoadQuestion(IAlertDialogs::ADVISOR, QUIT_UNSAVED, "Quit", "Keep playing",
                                          [this, caller] { Quit(caller); });
    // If no dialog opened, question is empty and the quit goes ahead unasked.
    if (question) return;
  }
  Quit(caller);
}

void GameQuitter::CloseWindow() {
  if (battles->WouldRetreatOnQuit()) {
    question = alertDialogs->LoadQuestion(IAlertDialogs::ADVISOR, QuitRetreatNotice::QUESTION, QuitRetreatNotice::QUIT,
                                          QuitRetreatNotice::KEEP_FIGHTING, [this] { GameQuit(); });
    if (question) return;
  }
  // The default argument is taken at this call, so the breadcrumb names this place as the source.
  GameQuit();
}

// question is a weak reference, so a dialog that no longer exists does not count as a quit under
// way.
bool GameQuitter::IsUnderWay() const { return isLeaving || question; }

void GameQuitter::Quit(std::source_location caller) {
  ErrorReportWrapper::PauseSession();
  ErrorReportWrapper::Breadcrumb(Format("Application Quit (source: {0} {1}:{2})", caller.function_name(),
                                        std::filesystem::path(caller.file_name()).filename().string(), caller.line()));
  TransitionToQuitScene();
}

void GameQuitter::TransitionToQuitScene() {
  // Set before the load starts, and not reset here, so IsUnderWay stays true from now on.
  isLeaving = true;
  QuitSceneBehaviour::Foresee(*engine, QUIT_SCENE);
  // Started and not awaited: the quit scene ends the run.
  navigation->LoadScene({.sceneId = QUIT_SCENE, .loadingScreenMode = LoadingScreenMode::None});
}

}  // namespace velmora
