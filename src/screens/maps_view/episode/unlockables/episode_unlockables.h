#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/math/vector2.h"
#include "game/data/enums/episode_type.h"
#include "game/save/quests/unlockable_progress_data.h"
#include "screens/maps_view/episode/unlockables/unlockable.h"

namespace velmora {

class Archive;

// One feature drawn on an episode's map, as the map's content places it.
struct EpisodeUnlockableData {
  EpisodeType episodeType = EpisodeType::Story;
  int32_t episodeNumber = 0;
  UnlockableType unlockableType = UnlockableType::Uninitialized;
  // Which mine, camp, campaign or arena kind it is, for its unlock stage.
  int32_t unlockableItemId = 0;
  // "row,col:map".
  std::string location;
  std::string name;
  std::string sprite;
  // Where it stands among the stages.
  Vector2 position;
  // The stage it stands by; without one it opens with the stage of its kind.
  std::string stageId;
  StageStateCondition unlockCondition = StageStateCondition::OnCompleteStage;
  // A chest structure's id, and the stage whose enemies guard it.
  int32_t chestId = 0;
  std::string chestStageId;

  void Fields(Archive& a);
};

struct EpisodeUnlockablesData {
  std::vector<EpisodeUnlockableData> unlockables;

  void Fields(Archive& a);
};

}  // namespace velmora
