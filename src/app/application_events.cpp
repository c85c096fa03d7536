/*
 * Subscribes to four engine events and hands each one on unchanged: focus, pause and quit go to
 * saveOnQuit, low memory to gameFlow. The handlers keep no state, and none of them is called by
 * the engine until Initialize has added it.
 */
#include "app/application_events.h"

#include "engine/engine.h"
#include "game/session/game_flow.h"
#include "game/session/saving/save_on_quit.h"

namespace velmora {

void ApplicationEvents::Initialize() {
  engine->onFocusChanged.Add(this, &ApplicationEvents::OnFocusChanged);
  engine->onPauseChanged.Add(this, &ApplicationEvents::OnPauseChanged);
  engine->onQuit.Add(this, &ApplicationEvents::OnQuit);
  engine->onLowMemory.Add(this, &ApplicationEvents::OnLowMemory);
}

void ApplicationEvents::OnFocusChanged(bool hasFocus) { saveOnQuit->OnApplicationFocus(hasFocus); }

void ApplicationEvents::OnPauseChanged(bool isPaused) { saveOnQuit->OnApplicationPause(isPaused); }

void ApplicationEvents::OnQuit() { saveOnQuit->OnApplicationQuit(); }

void ApplicationEvents::OnLowMemory() { gameFlow->OnLowMemory(); }

}  // namespace velmora
