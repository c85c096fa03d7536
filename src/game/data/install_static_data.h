#pragma once

#include <filesystem>

namespace velmora {

class Container;

// Loads the static data from a content folder. Throws ContentError when it is refused.
void InstallStaticData(Container& container, const std::filesystem::path& contentDir);

}  // namespace velmora
