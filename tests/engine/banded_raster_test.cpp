#include "engine/render/banded_raster.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/build_paths.h"

namespace velmora::engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface Owned(SDL_Surface* surface) { return {surface, &SDL_FreeSurface}; }

// The number of bytes in which two pictures differ; -1 where their sizes do.
int64_t Differing(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h || a.format->format != b.format->format) return -1;
  int64_t differing = 0;
  for (int y = 0; y < a.h; ++y) {
    const auto* rowA = static_cast<const unsigned char*>(a.pixels) + static_cast<ptrdiff_t>(y) * a.pitch;
    const auto* rowB = static_cast<const unsigned char*>(b.pixels) + static_cast<ptrdiff_t>(y) * b.pitch;
    for (int x = 0; x < a.w * 4; ++x) differing += rowA[x] != rowB[x];
  }
  return differing;
}

// A source as a wearer without a palette of its own colours it: each named colour its default.
std::string Uncoloured(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  static const std::regex named(R"(var\(--[\w-]+,\s*(#[0-9a-fA-F]+)\))");
  return std::regex_replace(text.str(), named, "$1");
}

// Sizes at which the game makes its large pictures: the window's longer side and the closer views of its scenes.
constexpr int SIZES[] = {512, 1024, 1334, 1517, 1617, 1700, 1800, 2048};

// Every picture of the game that is made in bands comes out of them as it comes out whole, to the byte, at every size
// the game makes it, in two bands and in the most.
TEST(BandedRaster, EveryBandedPictureOfTheGameIsTheWholeOneToTheByte) {
  int banded = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(BuildPaths::ContentDir() / "art")) {
    if (entry.path().extension() != ".svg") continue;
    const std::string svg = Uncoloured(entry.path());
    if (!BandedRaster::MakesExactly(svg)) continue;
    ++banded;
    static const std::regex size(R"re(width="(\d+)" height="(\d+)")re");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(svg, found, size)) << entry.path();
    const bool isWide = std::stoi(found[1]) >= std::stoi(found[2]);
    for (const int side : SIZES) {
      const Surface whole = Owned(BandedRaster::RasteriseWhole(svg, isWide, side));
      ASSERT_TRUE(whole) << entry.path();
      for (const int bands : {2, 3, BandedRaster::MOST_BANDS}) {
        const Surface made = Owned(BandedRaster::Rasterise(svg, side, bands));
        ASSERT_TRUE(made) << entry.path() << " at " << side;
        EXPECT_EQ(Differing(*whole, *made), 0) << entry.path() << " at " << side << " in " << bands << " bands";
      }
    }
  }
  // The battle's skies, walls and rocks, and the fade beneath a screen's edge.
  EXPECT_GE(banded, 4);
}

// Boxes at odd places, in a picture wide and in one tall (whose bands are columns), of view sizes that no band divides.
TEST(BandedRaster, BoxesAtOddPlacesComeOutTheSameInRowsAndInColumns) {
  const char* boxes = R"(<rect x="-600" y="-700" width="1201" height="1011" fill="#6cc4f0"/>)"
                      R"(<rect x="-333" y="-517" width="417" height="233" fill="#2b1d2e" fill-opacity="0.5"/>)"
                      R"(<rect x="101" y="-300" width="99" height="607" fill="#f6e6c4"/>)";
  for (const std::string root : {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-600 -700 1201 1011" )"
                                 R"(width="1201" height="1011">)",
                                 R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-700 -700 1011 1601" )"
                                 R"(width="1011" height="1601">)"}) {
    const std::string svg = root + boxes + "</svg>";
    ASSERT_TRUE(BandedRaster::MakesExactly(svg));
    const bool isWide = root.find("1201\" height") != std::string::npos;
    for (const int side : {777, 1333, 2048}) {
      const Surface whole = Owned(BandedRaster::RasteriseWhole(svg, isWide, side));
      const Surface made = Owned(BandedRaster::Rasterise(svg, side, BandedRaster::MOST_BANDS));
      ASSERT_TRUE(whole && made);
      EXPECT_EQ(Differing(*whole, *made), 0) << (isWide ? "wide" : "tall") << " at " << side;
    }
  }
}

// A slanted edge begun afresh in each band comes out of it otherwise than whole: such pictures are made whole.
TEST(BandedRaster, PicturesWithEdgesNeitherUprightNorLevelAreMadeWhole) {
  const std::string root = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1200 1000" width="1200" )"
                           R"(height="1000">)";
  const std::string slanted = root + R"(<path d="M0 0L1200 1000L0 1000z" fill="#2b1d2e"/></svg>)";
  const std::string asBoxes = root + R"(<rect width="1200" height="1000" fill="#2b1d2e"/></svg>)";
  for (const std::string& svg :
       {slanted, root + R"(<rect width="1200" height="1000" rx="40" fill="#2b1d2e"/></svg>)",
        root + R"svg(<rect width="600" height="500" transform="rotate(10)" fill="#2b1d2e"/></svg>)svg",
        root + R"(<rect width="600" height="500" fill="#2b1d2e" stroke="#000"/></svg>)",
        // A wide picture's bands are rows, which a gradient from its top to its bottom changes across.
        root + R"(<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="1000">)"
               R"(<stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#000"/></linearGradient></defs>)"
               R"svg(<rect width="1200" height="1000" fill="url(#sky)"/></svg>)svg",
        std::string(R"(<svg viewBox="0 0 1200 1000" width="600" height="500">)") + "</svg>",
        std::string(R"(<svg viewBox="0 0 1200.5 1000" width="1200.5" height="1000">)") + "</svg>"}) {
    EXPECT_FALSE(BandedRaster::MakesExactly(svg)) << svg;
    EXPECT_EQ(BandedRaster::Rasterise(svg, 2048, 4), nullptr) << svg;
  }
  EXPECT_TRUE(BandedRaster::MakesExactly(asBoxes));
}

}  // namespace
}  // namespace velmora::engine
