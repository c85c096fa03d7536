#pragma once

#include <filesystem>

// Folders of the checkout that this program was built from.
namespace velmora::BuildPaths {

std::filesystem::path SourceDir();
std::filesystem::path ContentDir();
std::filesystem::path TestsDir();

}  // namespace velmora::BuildPaths
