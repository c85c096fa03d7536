#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/data/enums/episode_type.h"
#include "game/data/enums/saga_difficulty.h"

namespace velmora {

class Character;
class OverworldMap;
class Player;
struct PlayerExploreProgress;
struct StageData;

inline constexpr char EXPLORE_SCENE_NAME[] = "ExploreScene";

VELMORA_ENUM(ExploreSceneResult, None = 0, Victory = 1, Defeat = 2, Abandon = 3);
// A developer scene that plays a stage has the run's output back in the message.
VELMORA_ENUM(ReturnToSceneMethod, ByEpisodeType = 0, IntroVillageScene = 1, DeveloperScene = 2);

// The stage that the explore scene is to play.
struct ExploreSceneInputDto {
  Ref<OverworldMap> map;
  // Prepared for this play, which changes it.
  Ref<StageData> stageData;
  // A temporary player around the chosen party, not the saved one.
  Ref<Player> player;
  int32_t startingStateIndex = 0;
  std::string title = {};
  std::string stageDisplayName = {};
  EpisodeType episodeType = EpisodeType::Story;
  ReturnToSceneMethod returnToSceneMethod = ReturnToSceneMethod::ByEpisodeType;
  // The scene to go back to for DeveloperScene.
  std::string returnSceneName = {};
  bool allowAbandon = true;
  bool showLootBag = true;
  bool allowAutoExplore = false;
  // Unless empty, auto explore is shown disabled for this reason.
  std::string manualDisableAutoExploreReason = {};
  bool shouldRevealMap = false;
  // Selects the enemy odds and the rewards.
  SagaDifficulty difficulty = SagaDifficulty::Normal;
  // That of the viewing context and of the battles.
  SagaDifficulty playerViewingContextDifficulty = SagaDifficulty::Normal;
};

// How a run ended, for the scene that follows.
struct ExploreSceneOutputDto {
  ExploreSceneResult result = ExploreSceneResult::None;
  // Empty when the run was abandoned.
  Ref<PlayerExploreProgress> progress;
  Ref<StageData> stageData;
  std::string stageDisplayName;
  std::vector<Ref<Character>> playerParty;
  EpisodeType episodeType = EpisodeType::Story;
  bool didUseAutoExplore = false;
  bool didTryFasterExplore = false;

  static Ref<ExploreSceneOutputDto> For(const ExploreSceneInputDto& input, ExploreSceneResult result,
                                        Ref<PlayerExploreProgress> progress, bool didUseAutoExplore);
};

// Carries a run's input and output across the changes of scene.
struct ExploreSceneMessage {
  Ref<ExploreSceneInputDto> input;
  Ref<ExploreSceneOutputDto> output;

  void Clear() { *this = {}; }
};

}  // namespace velmora
