#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/data/enums/episode_type.h"
#include "game/data/enums/orb_areas.h"
#include "game/data/tables/int_range.h"

namespace velmora {

class Archive;
class LightStageData;

VELMORA_ENUM(EpisodeReleaseState, ComingSoon = 0, EditorAvailable = 1, Available = 2);

// Where an episode's rotating extra rewards come from.
struct RewardBundlePlus {
  std::string rewardBundleLabel;
  std::string rewardBundlePlusTileTableLabel;

  void Fields(Archive& a);
};

// A numbered group of stages.
struct EpisodeData {
  std::string episodeName;
  int32_t episodeNumber = 0;
  EpisodeType episodeType = EpisodeType::Story;
  std::vector<OrbAreas> possibleOrbAreas;
  RewardBundlePlus rewardBundlePlus;
  IntRange numOfStagesForRegularPlus;
  std::string backgroundMusicRef;
  std::string backgroundSpriteRef;
  EpisodeReleaseState state = EpisodeReleaseState::ComingSoon;

  const std::string& RewardBundlePlusLabel() const { return rewardBundlePlus.rewardBundleLabel; }
  const std::string& RewardBundlePlusTileTableLabel() const { return rewardBundlePlus.rewardBundlePlusTileTableLabel; }
  bool IsAvailable() const { return state == EpisodeReleaseState::Available; }
  static std::string GetEpisodeNumericName(int32_t episodeNumber);

  void Fields(Archive& a);
};

// An episode with its stage graph.
struct EpisodeIndex {
  Ref<EpisodeData> episodeData;
  Ref<LightStageData> rootNode;             // empty for an episode that has no stages yet
  std::vector<Ref<LightStageData>> stages;  // every node, the root first
};

// The episodes of each type, in their order.
struct AllEpisodesData {
  std::vector<Ref<EpisodeIndex>> storyEpisodes;
  std::vector<Ref<EpisodeIndex>> guildEpisodes;

  // Empty for a value that is no type of episode.
  const std::vector<Ref<EpisodeIndex>>& OfType(EpisodeType type) const;
  std::vector<Ref<LightStageData>> AllStages() const;
};

}  // namespace velmora
