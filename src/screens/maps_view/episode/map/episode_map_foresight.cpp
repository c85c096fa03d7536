/*
 * Listens on the project's bus for signs that the home scene is next and hands the renderer the
 * templates that scene will open with, its map already wearing the right picture. The three
 * handlers narrow down to ForeseeEpisode, either with an episode number from the signal or through
 * Foresee, which works the number out. It shares EpisodeToOpen and EpisodePicture with the real
 * loader and map; if the two sides chose differently, the prepared picture would be the wrong one.
 */
#include "screens/maps_view/episode/map/episode_map_foresight.h"

#include "core/signals/signal_bus.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/foresight.h"
#include "engine/render/sprite_graphics.h"
#include "engine/scene/scene_object.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/episode_data_lookup_service.h"
#include "game/progress/progress_signals.h"
#include "game/progress/saga/difficulty/saga_episode_selection_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_names.h"
#include "screens/maps_view/episode/map/episode_map_view.h"

namespace velmora {
namespace {

// As the home scene names them: its canvas's backdrop, behind the map that its loader builds.
constexpr char BACKDROP[] = "theme/backdrop";
constexpr char EPISODE_MAP[] = "episode/episode_map";

}  // namespace

void EpisodeMapForesight::Initialize() {
  projectBus->Subscribe<LoadSceneRequestedSignal>(this, &EpisodeMapForesight::OnLoadRequested);
  projectBus->Subscribe<SceneComingSignal>(this, &EpisodeMapForesight::OnComing);
  projectBus->Subscribe<StageCompletedSignal>(this, &EpisodeMapForesight::OnStageCompleted);
}

void EpisodeMapForesight::Dispose() {
  projectBus->TryUnsubscribe<LoadSceneRequestedSignal>(this, &EpisodeMapForesight::OnLoadRequested);
  projectBus->TryUnsubscribe<SceneComingSignal>(this, &EpisodeMapForesight::OnComing);
  projectBus->TryUnsubscribe<StageCompletedSignal>(this, &EpisodeMapForesight::OnStageCompleted);
}

void EpisodeMapForesight::OnLoadRequested(const LoadSceneRequestedSignal& signal) {
  if (signal.sceneName == HOME_SCENE) Foresee();
}

void EpisodeMapForesight::OnComing(const SceneComingSignal& signal) {
  if (signal.sceneName != HOME_SCENE) return;
  // A negative storyEpisode means that the sender names no episode, so it is worked out from
  // progress; 0 is a real number, the first episode.
  signal.storyEpisode >= 0 ? ForeseeEpisode(signal.storyEpisode) : Foresee();
}

// A stage won leads home, unless the kingdom is open, where the game goes instead.
void EpisodeMapForesight::OnStageCompleted() {
  if (!progress->IsKingdomSceneUnlocked()) Foresee();
}

void EpisodeMapForesight::Foresee() {
  // Tested before the episode is worked out, to spare the look-ups when nothing is drawn.
  // ForeseeEpisode tests again because OnComing reaches it directly.
  if (engine->GetForesight().IsDrawn())
    ForeseeEpisode(EpisodeToOpen(EpisodeType::Story, *progress, *selection, *episodes));
}

void EpisodeMapForesight::ForeseeEpisode(int32_t number) {
  engine::Foresight& foresight = engine->GetForesight();
  if (!foresight.IsDrawn()) return;
  const Ref<EpisodeData> data = episodes->GetEpisodeDataByIndex(EpisodeType::Story, number);
  // A number outside the episode list prepares nothing, not even the backdrop.
  if (!data) return;
  const std::string picture = EpisodePicture(*data, EpisodeType::Story, number);
  foresight.Foresee(engine->GetAssets().LoadTemplate(BACKDROP));
  // The callback holds the local picture by reference, so it may run only while this method does.
  // A template without a "picture" child, or without an Image on it, is left as it was built.
  foresight.Foresee(engine->GetAssets().LoadTemplate(EPISODE_MAP), [&picture](engine::SceneObject& map) {
    if (const auto shown = map.Find("picture")) {
      if (const auto image = shown->Get<engine::Image>()) image->SetSprite(picture);
    }
  });
}

}  // namespace velmora
