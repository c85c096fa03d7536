/*
 * Builds each episode's stage graph from its JSON file and sorts the episodes into story and guild
 * lists. LoadEpisode first makes a node for each stage, in file order, and then LinkStages joins
 * them by id. Bad links and missing stage files are added to the problems and loading goes on,
 * while an episode file that cannot be read throws from the store at once.
 */
#include "game/data/content/episodes_loader.h"

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"
#include "core/json/archive.h"
#include "core/text/format.h"
#include "game/data/content/content_problems.h"
#include "game/data/content/content_store.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"

namespace velmora {

namespace {

struct StageEntry {
  std::string stageId;
  std::string stageNumber;
  std::string assetAddress;  // the stage's id when it is left out
  bool isSideStage = false;
  Vector2 mapPosition;
  std::vector<std::string> next;

  void Fields(Archive& a) {
    a("stageId", stageId);
    a("stageNumber", stageNumber);
    a("assetAddress", assetAddress);
    a("isSideStage", isSideStage);
    a("mapPosition", mapPosition);
    a("next", next);
  }
};

struct EpisodeFile {
  EpisodeData episodeData;
  std::vector<StageEntry> stages;

  void Fields(Archive& a) {
    a("episodeData", episodeData);
    a("stages", stages);
  }
};

Ref<LightStageData> MakeNode(const StageEntry& entry) {
  auto node = MakeRef<LightStageData>();
  node->stageId = entry.stageId;
  node->stageNumber = entry.stageNumber;
  node->assetAddress = entry.assetAddress.empty() ? entry.stageId : entry.assetAddress;
  node->isSideStage = entry.isSideStage;
  node->mapPosition = entry.mapPosition;
  return node;
}

// Links may only lead to stages listed later, which keeps the graph free of cycles.
void LinkStages(const EpisodeFile& file, const std::vector<Ref<LightStageData>>& nodes, ContentProblems& problems) {
  for (int32_t index = 0; index < Count(nodes); ++index) {
    // Links only run forward, so by the time a stage is reached every stage that could lead to it
    // has been handled and its previous list is complete. The first stage is exempt because it is
    // the root.
    if (index > 0 && nodes[index]->previous.empty()) problems.Add(nodes[index], "no stage leads to this one");
    for (const std::string& nextId : file.stages[index].next) {
      const int32_t target = FindIndex(nodes, [&](const auto& node) { return node->stageId == nextId; });
      // A stage that names itself is refused too: at index 2, its own id gives target 2.
      if (target <= index) {
        problems.Add(nodes[index], Format("next names \"{0}\", which is no later stage of the episode", nextId));
        continue;
      }
      nodes[index]->next.push_back(nodes[target]);
      nodes[target]->previous.emplace_back(nodes[index]);
    }
  }
}

Ref<EpisodeIndex> LoadEpisode(const ContentStore& store, const std::string& name, ContentProblems& problems) {
  const Ref<EpisodeFile> file = store.Load<EpisodeFile>(name);
  auto episode = MakeRef<EpisodeIndex>();
  // Places are set before anything is reported on a record, because adding a problem by record
  // looks its place up and throws when there is none.
  problems.SetPlace(episode.Get(), name + ".json");
  episode->episodeData = MakeRef<EpisodeData>(file->episodeData);
  for (const StageEntry& entry : file->stages) {
    const Ref<LightStageData> node = MakeNode(entry);
    // The node is not in the list yet, so the size is its own index: 0 for the first stage.
    problems.SetPlace(node.Get(), Format("{0}.json: stages[{1}]", name, episode->stages.size()));
    if (!store.Has(node->DefinitionName())) problems.Add(node, "there is no " + node->DefinitionName() + ".json");
    episode->stages.push_back(node);
  }
  // Linking waits until all nodes exist, since links point to later ones. It relies on nodes and
  // file stages sharing the same indexes.
  LinkStages(*file, episode->stages, problems);
  // An episode without stages keeps its default rootNode.
  if (!episode->stages.empty()) episode->rootNode = episode->stages.front();
  return episode;
}

}  // namespace

Ref<AllEpisodesData> LoadEpisodes(const ContentStore& store, ContentProblems& problems) {
  auto all = MakeRef<AllEpisodesData>();
  for (const std::string& name : store.NamesIn("data/episodes")) {
    const Ref<EpisodeIndex> episode = LoadEpisode(store, name, problems);
    (episode->episodeData->episodeType == EpisodeType::Story ? all->storyEpisodes : all->guildEpisodes)
        .push_back(episode);
  }
  for (auto* episodes : {&all->storyEpisodes, &all->guildEpisodes}) {
    // Files arrive in order of name, where an ending of 10 comes before 2, so the order of play
    // has to come from the number.
    SortBy(*episodes, [](const Ref<EpisodeIndex>& episode) { return episode->episodeData->episodeNumber; });
  }
  return all;
}

}  // namespace velmora
