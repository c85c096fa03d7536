/*
 * Declares the lazily built index of episodes and stages. Most queries are non-const because the
 * first one may have to build it; afterwards the index does not change. Descriptors are returned
 * by value, while the private helpers hand out pointers and references into the episode list.
 */
#pragma once

#include <unordered_map>

#include "core/di/inject.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"

namespace velmora {

struct AllEpisodesData;
struct EpisodeIndex;

class EpisodeMapLookupService : public IEpisodeMapLookupService {
 public:
  // Later calls return at once, so it can be called early to move the cost of the build.
  void InitDictionariesIfNeeded() override;
  // Walks from the given root and needs no index.
  void IterateAndDo(const Ref<LightStageData>& rootNode,
                    const std::function<void(const Ref<LightStageData>&)>& action) const override;
  std::vector<Ref<LightStageData>> FindAllStagesInEpisode(EpisodeKey episode, const StagePredicate& predicate) override;
  std::vector<EpisodeStages> FindAllStagesInGame(const StagePredicate& predicate) override;
  std::optional<StageDescriptor> FindStageInGame(const StagePredicate& predicate, EpisodeType type) override;
  std::optional<StageDescriptor> FindStageInEpisode(const StagePredicate& predicate, int32_t episodeNumber,
                                                    EpisodeType type) override;
  std::optional<StageDescriptor> GetDescriptorByStageId(const std::string& stageId) override;
  std::string GetNextMainStageId(const std::string& stageId) override;
  int32_t GetEpisodesCount(EpisodeType type) override;
  std::optional<StageDescriptor> GetLastStageInEpisode(EpisodeType type, int32_t episodeNumber) override;
  std::optional<StageDescriptor> GetFirstStageInEpisode(EpisodeType type, int32_t episodeNumber) override;
  std::optional<StageDescriptor> GetNextMainStageInEpisode(const StageDescriptor& stage) override;
  std::optional<StageDescriptor> GetPrevMainStageInEpisode(const StageDescriptor& stage) override;
  int32_t GetStageCountForEpisode(EpisodeType type, int32_t episodeNumber) override;
  int32_t GetStarCountForEpisode(EpisodeType type, int32_t episodeNumber) override;

 private:
  struct Episode {
    // Unique within the list.
    EpisodeKey key;
    Ref<LightStageData> rootNode;
    // Counted during the build, side stages included.
    int32_t stageCount = 0;
  };

  void AddEpisode(const EpisodeIndex& index);
  const std::vector<Episode>& Episodes();
  const Episode* FindEpisode(EpisodeKey key);
  // Defined in the source file, so only code there can use it.
  template <class Links>
  std::optional<StageDescriptor> FirstMainStageOf(const Links& links);

  Inject<AllEpisodesData> allEpisodesData;
  // Grouped by episode type in the order of the enum's values.
  std::vector<Episode> episodes;
  // Each descriptor also keeps a reference to its stage.
  std::unordered_map<std::string, StageDescriptor> stageIdToStageDescriptor;
  bool isInitialized = false;
};

}  // namespace velmora
