/*
 * Indexes the stage graphs of all episodes and answers searches over them. The index is built on
 * first need, by walking each episode from its root along the next links; it consists of a list of
 * episodes and a map from stage id to descriptor. Searches by predicate walk the graph again and
 * then fetch the descriptor from the map. Walks do not mark visited stages, so the links must not
 * form a cycle.
 */
#include "game/progress/saga/episode_map_lookup_service.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/progress/story/stars_flags.h"

namespace velmora {

namespace {

// Depth first, testing a stage before those after it, so the match nearest the root on the first
// matching branch wins. A null root comes back as null.
Ref<LightStageData> Find(const Ref<LightStageData>& root, const StagePredicate& predicate) {
  if (!root || predicate(*root)) return root;
  for (const Ref<LightStageData>& next : root->next) {
    if (Ref<LightStageData> found = Find(next, predicate)) return found;
  }
  return nullptr;
}

void FindAll(const Ref<LightStageData>& root, const StagePredicate& predicate,
             std::vector<Ref<LightStageData>>& found) {
  if (!root) return;
  // Later stages are added before the stage itself: for a chain A, B, C where all match, the
  // result is C, B, A.
  for (const Ref<LightStageData>& next : root->next) FindAll(next, predicate, found);
  if (predicate(*root)) found.push_back(root);
}

}  // namespace

const std::string& StageDescriptor::StageId() const { return lightStageData->stageId; }

std::string StageDescriptor::DisplayName() const {
  return Format("{0}-{1}", episodeNumber, lightStageData->stageNumber);
}

void EpisodeMapLookupService::InitDictionariesIfNeeded() {
  // The flag is set before the work because AddEpisode calls FindEpisode, which comes back here
  // through Episodes. Setting it afterwards would recurse without end.
  if (std::exchange(isInitialized, true)) return;
  for (const EpisodeType type : EnumValues<EpisodeType>()) {
    for (const Ref<EpisodeIndex>& index : allEpisodesData->OfType(type)) AddEpisode(*index);
  }
}

void EpisodeMapLookupService::AddEpisode(const EpisodeIndex& index) {
  Episode episode{{index.episodeData->episodeType, index.episodeData->episodeNumber}, index.rootNode};
  IterateAndDo(index.rootNode, [&](const Ref<LightStageData>& stage) {
    ++episode.stageCount;
    // Keeps the first descriptor when a stage id turns up again.
    stageIdToStageDescriptor.try_emplace(stage->stageId, StageDescriptor{episode.key.first, episode.key.second, stage});
  });
  // An episode with a type and number already listed is not added, so the first one answers
  // lookups.
  if (!FindEpisode(episode.key)) episodes.push_back(std::move(episode));
}

void EpisodeMapLookupService::IterateAndDo(const Ref<LightStageData>& rootNode,
                                           const std::function<void(const Ref<LightStageData>&)>& action) const {
  if (!rootNode) return;
  // Runs on a stage before its followers, the reverse of FindAll.
  action(rootNode);
  for (const Ref<LightStageData>& next : rootNode->next) IterateAndDo(next, action);
}

std::vector<Ref<LightStageData>> EpisodeMapLookupService::FindAllStagesInEpisode(EpisodeKey key,
                                                                                 const StagePredicate& predicate) {
  std::vector<Ref<LightStageData>> found;
  if (const Episode* episode = FindEpisode(key)) {
    FindAll(episode->rootNode, predicate, found);
  } else {
    // Only an unknown episode is warned about; a known one without matches gives a quietly empty
    // result.
    VortisanLogger::LogWarning(
        Format("Trying to get invalid episode type and number ({0}, {1})", ToString(key.first), key.second));
  }
  return found;
}

std::vector<EpisodeStages> EpisodeMapLookupService::FindAllStagesInGame(const StagePredicate& predicate) {
  std::vector<EpisodeStages> found;
  // The nested call asks for the episodes again, but the list is already built by then, so this
  // loop's references stay valid.
  for (const Episode& episode : Episodes()) {
    auto stages = FindAllStagesInEpisode(episode.key, predicate);
    // Episodes without a match are left out, so positions in the result are not episode numbers.
    if (!stages.empty()) found.push_back({episode.key, std::move(stages)});
  }
  return found;
}

std::optional<StageDescriptor> EpisodeMapLookupService::FindStageInGame(const StagePredicate& predicate,
                                                                        EpisodeType type) {
  // Goes in index order and stops at the first episode with a match.
  for (const Episode& episode : Episodes()) {
    if (episode.key.first != type) continue;
    if (auto stage = FindStageInEpisode(predicate, episode.key.second, type)) return stage;
  }
  return std::nullopt;
}

std::optional<StageDescriptor> EpisodeMapLookupService::FindStageInEpisode(const StagePredicate& predicate,
                                                                           int32_t episodeNumber, EpisodeType type) {
  const Episode* episode = FindEpisode({type, episodeNumber});
  const Ref<LightStageData> stage = episode ? Find(episode->rootNode, predicate) : nullptr;
  // The descriptor comes from the map, so it is the one first registered for that stage id.
  return stage ? GetDescriptorByStageId(stage->stageId) : std::nullopt;
}

std::optional<StageDescriptor> EpisodeMapLookupService::GetDescriptorByStageId(const std::string& stageId) {
  InitDictionariesIfNeeded();
  const auto found = stageIdToStageDescriptor.find(stageId);
  return found == stageIdToStageDescriptor.end() ? std::nullopt : std::optional(found->second);
}

std::string EpisodeMapLookupService::GetNextMainStageId(const std::string& stageId) {
  const auto stage = GetDescriptorByStageId(stageId);
  if (!stage) return "";
  if (const auto next = GetNextMainStageInEpisode(*stage)) return next->StageId();
  // With no main stage left, the next number of the same type is tried: the end of episode 3 leads
  // to the root of episode 4. Nothing is found after the final episode.
  const Episode* nextEpisode = FindEpisode({stage->episodeType, stage->episodeNumber + 1});
  return nextEpisode && nextEpisode->rootNode ? nextEpisode->rootNode->stageId : "";
}

int32_t EpisodeMapLookupService::GetEpisodesCount(EpisodeType type) {
  return static_cast<int32_t>(std::ranges::count(Episodes(), type, [](const Episode& e) { return e.key.first; }));
}

std::optional<StageDescriptor> EpisodeMapLookupService::GetLastStageInEpisode(EpisodeType type, int32_t episodeNumber) {
  // Side branches can end too, so a stage without followers counts only when it is on the main
  // path.
  return FindStageInEpisode([](const LightStageData& stage) { return stage.next.empty() && !stage.isSideStage; },
                            episodeNumber, type);
}

std::optional<StageDescriptor> EpisodeMapLookupService::GetFirstStageInEpisode(EpisodeType type,
                                                                               int32_t episodeNumber) {
  return FindStageInEpisode([](const LightStageData& stage) { return stage.previous.empty(); }, episodeNumber, type);
}

template <class Links>
std::optional<StageDescriptor> EpisodeMapLookupService::FirstMainStageOf(const Links& links) {
  for (const auto& stage : links) {
    // Null links and side stages are passed over; the first main stage in link order is taken.
    if (stage && !stage->isSideStage) return GetDescriptorByStageId(stage->stageId);
  }
  return std::nullopt;
}

std::optional<StageDescriptor> EpisodeMapLookupService::GetNextMainStageInEpisode(const StageDescriptor& stage) {
  return FirstMainStageOf(stage.lightStageData->next);
}

std::optional<StageDescriptor> EpisodeMapLookupService::GetPrevMainStageInEpisode(const StageDescriptor& stage) {
  return FirstMainStageOf(stage.lightStageData->previous);
}

int32_t EpisodeMapLookupService::GetStageCountForEpisode(EpisodeType type, int32_t episodeNumber) {
  const Episode* episode = FindEpisode({type, episodeNumber});
  // Side stages are included, and an unknown episode counts 0.
  return episode ? episode->stageCount : 0;
}

int32_t EpisodeMapLookupService::GetStarCountForEpisode(EpisodeType type, int32_t episodeNumber) {
  // Each stage, side stages too, is taken to offer the full set: if that is 3 stars, 10 stages
  // give 30.
  return ToStarCount(ALL_STARS_FLAGS) * GetStageCountForEpisode(type, episodeNumber);
}

const std::vector<EpisodeMapLookupService::Episode>& EpisodeMapLookupService::Episodes() {
  InitDictionariesIfNeeded();
  return episodes;
}

const EpisodeMapLookupService::Episode* EpisodeMapLookupService::FindEpisode(EpisodeKey key) {
  const auto found = std::ranges::find(Episodes(), key, &Episode::key);
  // The pointer stays valid once the index is built, as nothing is added afterwards. During the
  // build AddEpisode only tests it for null.
  return found == episodes.end() ? nullptr : &*found;
}

}  // namespace velmora
