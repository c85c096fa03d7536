/*
 * Gives callers episode counts and episode data by type and position, without exposing the stage
 * graph. They depend on the interface, and the implementation reads the injected lists.
 */
#pragma once

#include <cstdint>

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "game/data/enums/episode_type.h"

namespace velmora {

struct AllEpisodesData;
struct EpisodeData;

class IEpisodeDataLookupService {
 public:
  virtual ~IEpisodeDataLookupService() = default;

  // An index below this count is valid for GetEpisodeDataByIndex with the same type; a type
  // without episodes gives 0.
  virtual int32_t EpisodesLengthByType(EpisodeType type) const = 0;
  // Empty past the last episode.
  virtual Ref<EpisodeData> GetEpisodeDataByIndex(EpisodeType type, int32_t index) const = 0;
};

// The episodes of the game's content.
class EpisodeDataLookupService final : public IEpisodeDataLookupService {
 public:
  int32_t EpisodesLengthByType(EpisodeType type) const override;
  Ref<EpisodeData> GetEpisodeDataByIndex(EpisodeType type, int32_t index) const override;

 private:
  Inject<AllEpisodesData> allEpisodesData;
};

}  // namespace velmora
