/*
 * Lays the art out as captioned grids and loads each picture through the engine, so that art that
 * cannot be drawn fails a test. The tests gather lists of addresses, from the figure catalog, the
 * asset labels, the enum names or the tile data, and hand them to one helper. That helper cuts a
 * list into pages, writes a scene for each page as XML text, shows it and takes its picture. A
 * single driver serves all the pages of a test.
 */
#include <string>

#include "app/game_setup.h"
#include "core/async/frame_loop.h"
#include "core/build_paths.h"
#include "game/data/content/content_store.h"
#include "game/data/enums/battle_scenery.h"
#include "game/maps/overworld/overworld_terrain.h"
#include "game/maps/pictures/all_tile_types.h"
#include "screens/figures/figure_catalog.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace velmora {
namespace {

// The grid has to fit the 1500 by 2668 canvas: 8 columns of 184 take 1472, and 12 rows of 218 take
// 2616. A larger cell needs fewer columns or rows.
constexpr int COLUMNS = 8;
constexpr int ROWS = 12;
constexpr int CELL_WIDTH = 184;
constexpr int CELL_HEIGHT = 218;

std::string Size(int width, int height) { return std::to_string(width) + " " + std::to_string(height); }

// Contact sheets of the art as the game's own renderer draws it, a page to a picture, each picture captioned with its
// address. With VELMORA_SHOTS naming a folder they are written there as sheet_<name>_<page>.png to be looked at; either
// way every picture is laid out and loaded, and one that cannot be, or an error while a sheet is shown, fails the test.
class ArtSheets : public testing::Test {
 protected:
  // Each caption is the address without `prefix`.
  void Sheet(const std::string& name, const std::vector<std::string>& addresses, const std::string& prefix = "") {
    // An empty list fails, since a label that matches nothing would otherwise pass unseen. The
    // assertion leaves this helper alone, so the test goes on to its next sheet.
    ASSERT_FALSE(addresses.empty()) << name;
    const size_t perPage = COLUMNS * ROWS;
    for (size_t first = 0; first < addresses.size(); first += perPage) {
      std::string cells;
      for (size_t i = first; i < std::min(addresses.size(), first + perPage); ++i) {
        const std::string& address = addresses[i];
        // An expectation rather than an assertion, so one missing picture is reported by its
        // address and the rest of the page is still tried.
        EXPECT_TRUE(driver.GetEngine().GetAssets().LoadSprite(address)) << address;
        const std::string caption = address.starts_with(prefix) ? address.substr(prefix.size()) : address;
        // Down a cell go the picture's 174, the gap of 4 and the caption's 34, in all 212 of the
        // 218.
        cells += "<Column size=\"" + Size(CELL_WIDTH, CELL_HEIGHT) + "\" gap=\"4\"><Image sprite=\"" + address +
                 "\" size=\"" + Size(CELL_WIDTH - 20, CELL_HEIGHT - 44) + "\"/><Text style=\"small\" text=\"" +
                 caption + "\" size=\"" + Size(CELL_WIDTH, 34) + "\"/></Column>";
      }
      const std::string scene = "<Scene><Canvas><Backdrop/><Grid size=\"1500 2668\" scale=\"0.5\" cell=\"" +
                                Size(CELL_WIDTH, CELL_HEIGHT) + "\" columns=\"" + std::to_string(COLUMNS) + "\">" +
                                cells + "</Grid></Canvas></Scene>";
      auto& assets = driver.GetEngine().GetAssets();
      // Each page replaces the text at the same path, so it has to be provided before the scene is
      // loaded by name.
      assets.Provide("scenes/art_sheet.xml", scene);
      driver.GetEngine().Scenes().Load("ArtSheet");
      driver.GetEngine().Frames().RunFrames(2);
      // Pages count from 1: with 96 cells to a page, the one that starts at address 96 is page 2.
      TakePicture(driver, "sheet_" + name + "_" + std::to_string(first / perPage + 1));
    }
  }

  std::vector<std::string> Files(const std::string& label) const {
    return driver.GetEngine().GetAssets().Addresses("art", label);
  }

  Driver driver{{.install = InstallApplication, .width = 1500, .height = 2668}};
};

TEST_F(ArtSheets, TheFiguresTheirPiecesAndPictures) {
  const FigureCatalog catalog(BuildPaths::ContentDir() / "figures");
  std::vector<std::string> stills, portraits, orbs;
  for (const auto& [key, recipe] : catalog.All()) {
    stills.push_back("stills/" + key);
    portraits.push_back("portraits/" + key);
    orbs.push_back("orbs/" + key);
    // A skin's still lies one folder below the figure's own, under the skin's number.
    for (const auto& [id, skin] : recipe.skins) stills.push_back("stills/" + key + "/" + std::to_string(id));
  }
  Sheet("stills", stills, "stills/");
  Sheet("portraits", portraits, "portraits/");
  Sheet("orbs", orbs, "orbs/");
  Sheet("pieces", Files("figures"), "figures/");
}

TEST_F(ArtSheets, TheIconsAndTheTheme) {
  Sheet("icons", Files("icons"), "icons/");
  Sheet("ui", Files("ui"), "ui/");
}

TEST_F(ArtSheets, TheBattleTheMapsAndTheKingdom) {
  Sheet("battle", Files("battle"), "battle/");
  Sheet("explore", Files("explore"), "explore/");
  std::vector<std::string> lands = Files("kingdom");
  for (const char* label : {"episodes", "splash"}) std::ranges::copy(Files(label), std::back_inserter(lands));
  // No prefix is cut here, because the list mixes three folders and the captions must tell them
  // apart.
  Sheet("lands", lands);

  std::vector<std::string> sceneries;
  for (const auto& scenery : EnumNames<BattleScenery>()) {
    if (scenery == "Overworld") continue;
    const std::string name(scenery);
    // Pieces that end in @ take the scenery as a palette, the others as a file name.
    for (const char* piece : {"battle/hexes/tile@", "battle/obstacles/stones_0@", "battle/obstacles/tower@",
                              "battle/obstacles/water@", "thickets/", "vistas/"})
      sceneries.push_back(piece + name);
  }
  Sheet("sceneries", sceneries);

  std::vector<std::string> terrains;
  for (const auto& terrain : EnumNames<OverworldTerrainBaseType>()) {
    if (terrain == "None") continue;
    const std::string name(terrain);
    for (const char* piece : {"explore/ground/turf_0@", "explore/ground/stone_1@", "explore/edges/corner@",
                              "explore/trees/oak_1@", "explore/props/house_0@", "explore/roads/bend@"})
      terrains.push_back(piece + name);
  }
  Sheet("terrains", terrains);

  const auto tiles = ContentStore(BuildPaths::ContentDir()).Load<AllTileTypes>("data/tile_types");
  std::vector<std::string> outlined;
  // Only the first level's sprite is shown; a structure without any makes at() throw, which fails
  // the test.
  for (const auto& structure : tiles->outlinedStructures) outlined.push_back(structure.spritesByLevel.at(0));
  Sheet("outlined", outlined, "explore/structures/outlines/");
}

}  // namespace
}  // namespace velmora
