#pragma once

#include <filesystem>

namespace velmora {

class Container;

// Binds the services of every feature of the rules. The application and the tests both start from this.
void InstallGame(Container& container, const std::filesystem::path& contentDir);

}  // namespace velmora
