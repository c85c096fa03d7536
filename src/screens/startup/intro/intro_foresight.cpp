/*
 * Has the intro village scene prepared for drawing ahead of its load, prompted by two signals on
 * the project's bus. The early signal, that the scene is coming, prepares it and sets a flag; the
 * later load request prepares it only if the flag is unset, then clears it. Signals for other
 * scenes are ignored.
 */
#include "screens/startup/intro/intro_foresight.h"

#include "core/signals/signal_bus.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/foresight.h"
#include "engine/scene/scene_object.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_names.h"
#include "game/tutorials/first_battle.h"

namespace velmora {
namespace {

// The parts of the choice of a hero, as the scene names them for its starter.
constexpr const char* CHOICE[] = {"choiceBackdrop", "choiceRibbon", "selection"};

}  // namespace

void IntroForesight::Initialize() {
  projectBus->Subscribe<SceneComingSignal>(this, &IntroForesight::OnComing);
  projectBus->Subscribe<LoadSceneRequestedSignal>(this, &IntroForesight::OnLoadRequested);
}

void IntroForesight::Dispose() {
  projectBus->TryUnsubscribe<SceneComingSignal>(this, &IntroForesight::OnComing);
  projectBus->TryUnsubscribe<LoadSceneRequestedSignal>(this, &IntroForesight::OnLoadRequested);
}

void IntroForesight::OnComing(const SceneComingSignal& signal) {
  if (signal.sceneName != INTRO_VILLAGE_ATTACK_SCENE) return;
  Foresee();
  isForeseen = true;
}

void IntroForesight::OnLoadRequested(const LoadSceneRequestedSignal& signal) {
  if (signal.sceneName != INTRO_VILLAGE_ATTACK_SCENE) return;
  if (!isForeseen) Foresee();
  // Cleared whether or not the work was done here, so a later visit to the scene is foreseen
  // afresh.
  isForeseen = false;
}

void IntroForesight::Foresee() {
  engine::Foresight& foresight = engine->GetForesight();
  if (!foresight.IsDrawn()) return;
  // Read now and captured by value, so the callback doesn't touch the services.
  const bool battleComesFirst = FirstBattleComesFirst(*tutorials, *remoteConfig);
  foresight.Foresee(engine->GetAssets().RequireScene(INTRO_VILLAGE_ATTACK_SCENE),
                    [battleComesFirst](engine::SceneObject& night) {
                      if (!battleComesFirst) return;
                      for (const char* part : CHOICE) {
                        // A part that the scene lacks is skipped.
                        if (const auto hidden = night.Find(part)) hidden->SetActive(false);
                      }
                    });
}

}  // namespace velmora
