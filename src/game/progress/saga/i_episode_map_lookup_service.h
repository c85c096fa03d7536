#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/enums/episode_type.h"

namespace velmora {

class LightStageData;

// A stage together with the episode it belongs to.
struct StageDescriptor {
  EpisodeType episodeType = EpisodeType::Story;
  int32_t episodeNumber = 0;
  Ref<LightStageData> lightStageData;

  const std::string& StageId() const;
  // As in "3-12".
  std::string DisplayName() const;

  bool operator==(const StageDescriptor&) const = default;
};

using EpisodeKey = std::pair<EpisodeType, int32_t>;
using StagePredicate = std::function<bool(const LightStageData&)>;

struct EpisodeStages {
  EpisodeKey episode;
  std::vector<Ref<LightStageData>> stages;
};

// Answers where stages lie on the episodes' paths. Searches go depth first from an episode's first stage.
class IEpisodeMapLookupService {
 public:
  virtual ~IEpisodeMapLookupService() = default;

  virtual void InitDictionariesIfNeeded() = 0;
  // Visits a stage and everything that follows it, parents first.
  virtual void IterateAndDo(const Ref<LightStageData>& rootNode,
                            const std::function<void(const Ref<LightStageData>&)>& action) const = 0;

  // Later stages come first.
  virtual std::vector<Ref<LightStageData>> FindAllStagesInEpisode(EpisodeKey episode,
                                                                  const StagePredicate& predicate) = 0;
  // Only the episodes that have a match.
  virtual std::vector<EpisodeStages> FindAllStagesInGame(const StagePredicate& predicate) = 0;
  virtual std::optional<StageDescriptor> FindStageInGame(const StagePredicate& predicate, EpisodeType type) = 0;
  virtual std::optional<StageDescriptor> FindStageInEpisode(const StagePredicate& predicate, int32_t episodeNumber,
                                                            EpisodeType type) = 0;
  virtual std::optional<StageDescriptor> GetDescriptorByStageId(const std::string& stageId) = 0;

  // Goes on into the next episode; empty after the very last stage.
  virtual std::string GetNextMainStageId(const std::string& stageId) = 0;
  virtual int32_t GetEpisodesCount(EpisodeType type) = 0;
  virtual std::optional<StageDescriptor> GetLastStageInEpisode(EpisodeType type, int32_t episodeNumber) = 0;
  virtual std::optional<StageDescriptor> GetFirstStageInEpisode(EpisodeType type, int32_t episodeNumber) = 0;
  virtual std::optional<StageDescriptor> GetNextMainStageInEpisode(const StageDescriptor& stage) = 0;
  virtual std::optional<StageDescriptor> GetPrevMainStageInEpisode(const StageDescriptor& stage) = 0;
  virtual int32_t GetStageCountForEpisode(EpisodeType type, int32_t episodeNumber) = 0;
  virtual int32_t GetStarCountForEpisode(EpisodeType type, int32_t episodeNumber) = 0;
};

}  // namespace velmora
