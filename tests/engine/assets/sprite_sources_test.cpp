/*
 * Checks that SVG art is recoloured, placed and stacked by address, where @ picks a palette and +
 * lays a further picture on top.
 */
#include "engine/assets/sprite_sources.h"

#include <gtest/gtest.h>

#include "core/build_paths.h"

namespace velmora::engine {
namespace {

TEST(SvgPicture, RecolorsOnlyTheNamedColours) {
  // A name must match whole: main is also the start of mainland, which has to stay as it is.
  SvgPicture picture{{}, "var(--main, #111) var(--mainland, #222) var(--main, #333)"};
  EXPECT_EQ(picture.Recolor({{"main", "#f00"}}).shapes, "#f00 var(--mainland, #222) #f00");
}

TEST(SvgPicture, PlacingCarriesTheBoxAlong) {
  // A quarter turn at scale 2 takes (x, y) to (100 - 2y, 50 + 2x), so the 10 by 4 box becomes 8
  // wide and 20 tall.
  const SvgBox box = SvgPicture{{0, 0, 10, 4}, "<g/>"}.Place(100, 50, 90, 2).box;
  EXPECT_NEAR(box.left, 92, 0.01);
  EXPECT_NEAR(box.right, 100, 0.01);
  EXPECT_NEAR(box.top, 50, 0.01);
  EXPECT_NEAR(box.bottom, 70, 0.01);
}

TEST(SpriteSources, LayersKeepTheirOwnPalettesAndOrder) {
  const SpriteSources sources(BuildPaths::ContentDir() / "art");
  const SvgPicture under = sources.Picture("icons/plates/ability@strong");
  const SvgPicture over = sources.Picture("icons/items/brew@king");
  const SvgPicture both = SvgPicture::Parse(sources.Svg("icons/plates/ability@strong+icons/items/brew@king"));
  EXPECT_EQ(both.shapes, under.shapes + over.shapes);
  EXPECT_EQ(both.shapes.find("var("), std::string::npos);
  EXPECT_EQ(both.box.Width(), under.box.Width());
}

TEST(SpriteSources, RefusesWhatIsNotInTheArtFolder) {
  const SpriteSources sources(BuildPaths::ContentDir() / "art");
  // A missing picture, a missing palette, an empty layer and a path out of the folder.
  for (const char* address : {"icons/none", "icons/items/key@none", "icons/items/key+", "../art/icons/items/key"}) {
    EXPECT_THROW(sources.Svg(address), std::runtime_error) << address;
  }
}

}  // namespace
}  // namespace velmora::engine
