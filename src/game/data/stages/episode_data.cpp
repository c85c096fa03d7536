/*
 * Gathers episodes by type and their stages across types, words an episode's number for display,
 * and names the episode fields for the archive.
 */
#include "game/data/stages/episode_data.h"

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/text/format.h"

namespace velmora {

// Number 0 gives "Prologue" and 3 gives "Episode 3".
std::string EpisodeData::GetEpisodeNumericName(int32_t episodeNumber) {
  return episodeNumber == 0 ? "Prologue" : Format("Episode {0}", episodeNumber);
}

const std::vector<Ref<EpisodeIndex>>& AllEpisodesData::OfType(EpisodeType type) const {
  // Static because the method returns a reference: a local empty list would be gone before the
  // caller could read it.
  static const std::vector<Ref<EpisodeIndex>> NONE;
  if (type == EpisodeType::Story) return storyEpisodes;
  return type == EpisodeType::Guild ? guildEpisodes : NONE;
}

// Walks the types in enum order and each type's episodes in theirs. A type other than Story or
// Guild adds nothing, as OfType answers it with the empty list.
std::vector<Ref<LightStageData>> AllEpisodesData::AllStages() const {
  std::vector<Ref<LightStageData>> stages;
  for (EpisodeType type : EnumValues<EpisodeType>()) {
    for (const Ref<EpisodeIndex>& episode : OfType(type)) AddRange(stages, episode->stages);
  }
  return stages;
}

void RewardBundlePlus::Fields(Archive& a) {
  a("rewardBundleLabel", rewardBundleLabel);
  a("rewardBundlePlusTileTableLabel", rewardBundlePlusTileTableLabel);
}

void EpisodeData::Fields(Archive& a) {
  a("episodeName", episodeName);
  a("episodeNumber", episodeNumber);
  a("episodeType", episodeType);
  a("possibleOrbAreas", possibleOrbAreas);
  a("rewardBundlePlus", rewardBundlePlus);
  a("numOfStagesForRegularPlus", numOfStagesForRegularPlus);
  a("backgroundMusicRef", backgroundMusicRef);
  a("backgroundSpriteRef", backgroundSpriteRef);
  a("state", state);
}

}  // namespace velmora
