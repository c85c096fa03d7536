/*
 * Starts a trial run of a saved map and its stage in the explore scene, with a party taken from
 * the balance parties. Play reads and checks the files, builds the scene's input and starts a
 * routine; that routine waits for the game to be loaded before it changes scenes. The input names
 * the current scene as the one to return to, which is how the editor gets its turn again after the
 * run.
 */
#include "screens/map_editing/map_editor_play_controller.h"

#include "engine/scene/scene.h"
#include "game/backend/i_sign_in_backend.h"
#include "game/battle/debug/balance_party_definition.h"
#include "game/data/content/content_store.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/heroes/viewing/player_viewing_context_source.h"
#include "game/maps/editing/map_workspace.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/files/map_file.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/player/player.h"
#include "game/progress/saga/game_progress_manager.h"
#include "game/progress/story/stage_progress.h"
#include "game/session/game_loader.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "platform/files.h"

namespace velmora {

void MapEditorPlayController::Bind(Binder& b) {
  MapEditorBasePlayController::Bind(b);
  b.Optional("partyIndex", partyIndex);
}

// Returns an empty string once the run is being started, otherwise the reason it cannot be. It
// sees only what is on disk, so the caller has to save first.
std::string MapEditorPlayController::Play(const MapWorkspace& workspace, int32_t mapId) {
  Ref<StageData> stage;
  Ref<OverworldMap> map;
  try {
    // The files as they were saved, read as the game reads its content.
    const MapWorkspace::Document saved = workspace.Open(mapId);
    auto text = Files::Read(workspace.MapFileOf(mapId));
    if (!text) return "The map cannot be read: " + text.Error();
    map = MakeRef<OverworldMap>(MapFile::Parse(mapId, workspace.Legend(), *text));
    // Load is given the name without its ending, so the last five characters are cut:
    // "stage_3.json" becomes "stage_3". The name has to end in ".json" for this to hold.
    const std::string stageFile = saved.stageFile.substr(0, saved.stageFile.size() - std::string_view(".json").size());
    stage = ContentStore(workspace.Folder()).Load<StageData>(stageFile);
  } catch (const std::exception& error) {
    return std::string("The stage cannot be played: ") + error.what();
  }
  // Checked before any input is built, so a refused stage leaves the viewing context untouched and
  // starts no routine.
  if (!map->TryGetTile(stage->startLocation)) return "The stage cannot be played: its start is not on the map.";
  if (stage->stageStates.empty()) return "The stage cannot be played: it has no state.";

  const auto parties = content->Load<EditorBalanceParties>(EditorBalanceParties::ASSET);
  if (parties->balanceParties.empty()) return "There is no balance party to play with.";
  // An index past the end picks the last party: with 3 parties, 7 becomes 2. The empty list has to
  // be refused first, because size - 1 would wrap around.
  const BalancePartyDefinition& party =
      parties->balanceParties.at(std::clamp<size_t>(partyIndex, 0, parties->balanceParties.size() - 1));
  auto input = MakeRef<ExploreSceneInputDto>();
  // The heroes and the stage are made as the intro stage's are, in a viewing context of their own.
  playerViewingContextManager->PushDefaultContextNoAllocs(PlayerViewingContextSource::PlayTestController);
  const auto player = MakeRef<Player>(party.GenerateCharactersForParty(), 0, nullptr, nullptr);
  // Passed by address below, so it has to live until PrepareStageData returns.
  const StageProgress progress(stage->stageID);
  input->stageData = GameProgressManager::PrepareStageData(*stage, *rewardDataContainer, {.stageProgress = &progress},
                                                           *stageDataMutator);
  playerViewingContextManager->PopContext(PlayerViewingContextSource::PlayTestController);
  input->map = map;
  input->player = player;
  input->title = stage->title;
  input->stageDisplayName = stage->title;
  input->returnToSceneMethod = ReturnToSceneMethod::DeveloperScene;
  input->returnSceneName = GetScene().Name();
  input->allowAbandon = true;
  input->showLootBag = true;
  StartRoutine(Start(input));
  return {};
}

// Takes the Ref by value, so the input outlives Play, which returns while this may still be
// waiting for the load. A sign-in that still waits for a choice is answered anonymously before
// loading starts.
Task<> MapEditorPlayController::Start(Ref<ExploreSceneInputDto> input) {
  // The explore scene stands on a loaded game, as the test bench does.
  if (!gameLoader->IsGameReady()) {
    if (firebaseManager->Status() == FirebaseStates::WaitingForAuthChoice) firebaseManager->AuthenticateAnonymously();
    co_await gameLoader->StartLoading();
  }
  // The load goes on in place of this scene, which it unloads.
  gameSceneManager->LoadExploreScene(input);
}

}  // namespace velmora
