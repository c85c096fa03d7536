#pragma once

#include "core/ownership/ref.h"

namespace velmora {

class ContentProblems;
class ContentStore;
struct AllEpisodesData;

// Reads the episodes, one to a file under "data/episodes", and links their stage graphs.
Ref<AllEpisodesData> LoadEpisodes(const ContentStore& store, ContentProblems& problems);

}  // namespace velmora
