#pragma once

#include <filesystem>

namespace velmora {

class Container;

// Loads the static data from a content folder. Throws ContentError when it is refused.
void InstallStaticData(Container& container, const std::filesystem::path& contentDir);

// Begins to read the static data of a content folder on a thread of its own, for the current runtime's next
// InstallStaticData of that folder, which takes it as it stands read, or waits for it, and throws what its reading
// threw: a game begins it at its first moment, so that the data is read while its window opens.
void BeginStaticData(const std::filesystem::path& contentDir);

}  // namespace velmora
