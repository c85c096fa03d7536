/*
 * Loads the rig and then each other .json file under the folder, and merges their figures into one
 * map of recipes. The rig has to come first, since AddGroup checks each recipe's build against it;
 * that check lets later skeleton lookups count on the build being there. A malformed file ends the
 * loading with an exception that names it.
 */
#include "screens/figures/figure_catalog.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/json/archive.h"
#include "core/text/format.h"

namespace velmora {
namespace {

// One file: figures that share a palette.
struct FigureGroup {
  engine::SvgPalette palette;
  std::map<std::string, FigureRecipe> figures;

  void Fields(Archive& a) {
    a("palette", palette);
    a("figures", figures);
  }
};

[[noreturn]] void Reject(const std::filesystem::path& file, std::string_view problem) {
  throw std::runtime_error(Format("{0}: {1}", file.string(), problem));
}

template <class T>
T Read(const std::filesystem::path& file) {
  std::ifstream stream(file);
  auto value = FromJson<T>(std::string(std::istreambuf_iterator<char>(stream), {}), JsonMode::Strict);
  if (!value) Reject(file, value.Error());
  return *std::move(value);
}

}  // namespace

FigureCatalog::FigureCatalog(const std::filesystem::path& folder) {
  const auto rigFile = folder / "rig.json";
  rig = Read<FigureRig>(rigFile);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".json" && entry.path() != rigFile) AddGroup(entry.path());
  }
}

const FigureRecipe& FigureCatalog::Recipe(std::string_view key) const {
  const auto found = recipes.find(key);
  if (found == recipes.end()) throw std::runtime_error(Format("no figure '{0}'", key));
  return found->second;
}

void FigureCatalog::AddGroup(const std::filesystem::path& file) {
  auto group = Read<FigureGroup>(file);
  for (auto& [key, recipe] : group.figures) {
    if (!rig.builds.contains(recipe.build)) Reject(file, Format("'{0}' has an unknown build", key));
    // `insert` keeps what is already there, so a colour that the figure sets itself wins over the
    // group's.
    recipe.palette.insert(group.palette.begin(), group.palette.end());
    // Files are visited in no set order, so a repeated key is an error rather than an override.
    if (!recipes.emplace(key, std::move(recipe)).second) Reject(file, Format("'{0}' is defined twice", key));
  }
}

}  // namespace velmora
