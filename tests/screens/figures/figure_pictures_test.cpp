/*
 * Checks that the figures' pictures can be told apart and that a skin overrides only part of its
 * figure. The catalog supplies the recipes, AddFigurePictures makes them available as SVG sources
 * under a folder and a key, and the tests compare the resulting text or the outfit directly.
 */
#include "screens/figures/figure_pictures.h"

#include <gtest/gtest.h>

#include "core/build_paths.h"
#include "engine/assets/sprite_sources.h"
#include "screens/figures/figure_catalog.h"

namespace velmora {
namespace {

class FigurePictures : public testing::Test {
 protected:
  FigurePictures() { AddFigurePictures(sources, catalog); }

  // Declared before the sources; both are ready when the constructor's body joins them.
  FigureCatalog catalog{BuildPaths::ContentDir() / "figures"};
  engine::SpriteSources sources{BuildPaths::ContentDir() / "art"};
};

TEST_F(FigurePictures, EveryFigureAndSkinHasPicturesOfItsOwn) {
  std::vector<std::string> names;
  for (const auto& [key, recipe] : catalog.All()) {
    names.push_back(key);
    for (const auto& [id, skin] : recipe.skins) names.push_back(key + "/" + std::to_string(id));
  }
  ASSERT_FALSE(names.empty());
  // Keyed by the picture itself and shared by all four folders, so a portrait equal to some still
  // fails as well. The message names the first owner.
  std::map<std::string, std::string> owners;
  for (const std::string folder : {"stills/", "portraits/", "heads/", "orbs/"}) {
    for (const std::string& name : names) {
      const auto [first, isNew] = owners.emplace(sources.Svg(folder + name), name);
      EXPECT_TRUE(isNew) << folder << name << " looks like " << first->second;
    }
  }
}

TEST_F(FigurePictures, ASkinChangesOnlyWhatItNames) {
  FigureRecipe recipe;
  recipe.slots = {{"hat", {{"helm"}}}, {"body", {{"plate"}}}};
  recipe.palette = {{"main", "#111"}, {"trim", "#222"}};
  recipe.skins[3] = {{{"hat", {{"crown"}}}}, {{"main", "#333"}}};

  const FigureOutfit skinned = recipe.Outfit(3);
  EXPECT_EQ(skinned.slots.at("hat").names.at(0), "crown");
  EXPECT_EQ(skinned.slots.at("body").names.at(0), "plate");
  EXPECT_EQ(skinned.palette, (engine::SvgPalette{{"main", "#333"}, {"trim", "#222"}}));
  // Skin 4 isn't in the recipe, so the outfit falls back to the plain "helm".
  EXPECT_EQ(recipe.Outfit(4).slots.at("hat").names.at(0), "helm");
}

TEST_F(FigurePictures, AnUnknownKeyIsAnError) { EXPECT_THROW(sources.Svg("portraits/Nobody"), std::runtime_error); }

}  // namespace
}  // namespace velmora
