/*
 * Ties each field of a map feature, and the list of features, to a string key in the archive;
 * renaming a key would cut off data stored under the old one.
 */
#include "screens/maps_view/episode/unlockables/episode_unlockables.h"

#include "core/json/archive.h"

namespace velmora {

void EpisodeUnlockableData::Fields(Archive& a) {
  a("episodeType", episodeType);
  a("episodeNumber", episodeNumber);
  a("unlockableType", unlockableType);
  a("unlockableItemId", unlockableItemId);
  a("location", location);
  a("name", name);
  a("sprite", sprite);
  a("position", position);
  a("stageId", stageId);
  a("unlockCondition", unlockCondition);
  a("chestId", chestId);
  a("chestStageId", chestStageId);
}

void EpisodeUnlockablesData::Fields(Archive& a) { a("unlockables", unlockables); }

}  // namespace velmora
