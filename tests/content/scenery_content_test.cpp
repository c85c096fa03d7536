/*
 * Checks that the assets hold a sprite for each name of three enums, found by joining a path
 * prefix to the name, with one placeholder name per enum left out.
 */
#include "app/game_setup.h"
#include "game/data/enums/battle_scenery.h"
#include "game/maps/overworld/overworld_object.h"
#include "game/maps/overworld/overworld_terrain.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

class SceneryContentTest : public testing::Test {
 protected:
  template <class Enum>
  void ExpectPictures(const std::string& prefix, std::string_view except) {
    for (const auto& name : EnumNames<Enum>()) {
      if (name != except)
        EXPECT_TRUE(driver.GetEngine().GetAssets().FindSprite(prefix + std::string(name))) << prefix << name;
    }
  }

  Driver driver{{.install = InstallApplication}};
};

TEST_F(SceneryContentTest, EverySceneryGroundAndStructureHasItsPictures) {
  // The prefix is joined to the name as it stands, so the closing slash or @ has to be part of it.
  for (const char* prefix : {"sceneries/", "vistas/", "thickets/", "battle/hexes/tile@"}) {
    ExpectPictures<BattleScenery>(prefix, "Overworld");
  }
  ExpectPictures<OverworldTerrainBaseType>("explore/edges/line@", "None");
  ExpectPictures<OverworldObject>("structures/", "Empty");
}

}  // namespace
}  // namespace velmora
