/*
 * Builds what the intro stage needs to be played in the explore scene, from two content addresses
 * held by the component. One method loads the stage, its map and a party, and returns them as a
 * tuple. The other calls it between a push and a pop of the viewing context, then moves the
 * results into the scene's input together with fixed settings.
 */
#include "core/log/custom_game_log_manager.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/data/consts/analytics_consts.h"
#include "game/data/content/content_store.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/heroes/viewing/player_viewing_context_source.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/custom_enemy_definition.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/player/player.h"
#include "game/progress/saga/game_progress_manager.h"
#include "game/progress/story/stage_progress.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "screens/startup/game_init_behavior.h"

namespace velmora {

std::tuple<Ref<StageData>, Ref<OverworldMap>, Ref<Player>> GameInitBehavior::PrepareToRunIntroStage() {
  // Both content addresses must resolve, since each loaded result is dereferenced without a check.
  const Ref<StageData> stage = contentStore->Load<StageData>(introStageRef);
  const auto map = MakeRef<OverworldMap>(mapService->LoadMapData(stage->mapId));

  const Ref<CustomEnemyDefinition> party = contentStore->Load<CustomEnemyDefinition>(introStageParty);
  Player::Characters heroes;
  for (const Ref<CharacterData>& record : AutoBattleSystem::GenerateArmyCharacterData(*party, nullptr)) {
    heroes.push_back(MakeRef<Character>(record, /*fullStats=*/true));
  }
  // The champions belong to nobody: the night is long ago, and nothing of it is saved.
  const auto player = MakeRef<Player>(heroes, 0, nullptr, nullptr);
  for (const Ref<Character>& hero : heroes) hero->AutoSpendPoints();

  // Made from the stage's ID alone, so no saved progress is handed over here. It is passed by
  // address and must outlive the call below; within this method it hides the float member of the
  // same name.
  const StageProgress progress(stage->stageID);
  const Ref<StageData> prepared = GameProgressManager::PrepareStageData(
      *stage, *rewardDataContainer, {.stageProgress = &progress}, *stageDataMutator);
  return {prepared, map, player};
}

Ref<ExploreSceneInputDto> GameInitBehavior::PrepareExploreSceneInputForIntroStage() {
  // The push and pop must name the same source and enclose the whole preparation, so heroes and
  // stage are built under the intro's context.
  playerViewingContextManager->PushDefaultContextNoAllocs(PlayerViewingContextSource::IntroStage);
  auto [stage, map, player] = PrepareToRunIntroStage();
  playerViewingContextManager->PopContext(PlayerViewingContextSource::IntroStage);

  auto input = MakeRef<ExploreSceneInputDto>();
  input->map = std::move(map);
  // The title is read before the next line moves the stage away; swapped, this would go through a
  // moved-from reference.
  input->title = stage->title;
  input->stageData = std::move(stage);
  input->player = std::move(player);
  input->episodeType = EpisodeType::Story;
  input->difficulty = SagaDifficulty::Normal;
  input->playerViewingContextDifficulty = SagaDifficulty::Normal;
  input->stageDisplayName = GameConsts::Analytics::IntroStage::DisplayName;
  input->startingStateIndex = 0;
  input->returnToSceneMethod = ReturnToSceneMethod::IntroVillageScene;
  input->allowAbandon = false;
  input->showLootBag = false;
  input->allowAutoExplore = false;
  // Auto explore is off, yet the reason for it stays empty.
  input->manualDisableAutoExploreReason.clear();
  input->shouldRevealMap = false;
  return input;
}

}  // namespace velmora
