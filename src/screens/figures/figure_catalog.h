#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "screens/figures/figure_recipe.h"
#include "screens/figures/figure_rig.h"

namespace velmora {

// The rig and every figure's recipe, by the key that a hero's record gives as its `charClass`.
class FigureCatalog {
 public:
  using Recipes = std::map<std::string, FigureRecipe, std::less<>>;

  // Throws, naming the file, when one is malformed or repeats a key.
  explicit FigureCatalog(const std::filesystem::path& folder);

  const FigureRig& Rig() const { return rig; }
  const Recipes& All() const { return recipes; }
  // Throws for an unknown key.
  const FigureRecipe& Recipe(std::string_view key) const;

 private:
  void AddGroup(const std::filesystem::path& file);

  FigureRig rig;
  Recipes recipes;
};

}  // namespace velmora
