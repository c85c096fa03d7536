#include "game/maps/pictures/all_tile_types.h"

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace velmora {
namespace {

using AllTileTypesTest = TestGame;

// A kind shows the first picture of its first outlined entry; a kind without one shows none, and the empty kind is a
// caller's slip that is warned of.
TEST_F(AllTileTypesTest, AStructureKindGivesItsFirstOutlinedPicture) {
  AllTileTypes tiles;
  tiles.outlinedStructures = {{.spritesByLevel = {"inn_1", "inn_2"}, .type = OverworldObject::Inn},
                              {.spritesByLevel = {"other_inn"}, .type = OverworldObject::Inn},
                              {.spritesByLevel = {}, .type = OverworldObject::Tavern}};
  EXPECT_EQ(tiles.GetOutlinedSprite(OverworldObject::Inn), "inn_1");
  EXPECT_EQ(tiles.GetOutlinedSprite(OverworldObject::Tavern), "");
  EXPECT_EQ(tiles.GetOutlinedSprite(OverworldObject::Barracks), "");
  EXPECT_THAT(log.warnings, testing::IsEmpty());
  EXPECT_EQ(tiles.GetOutlinedSprite(OverworldObject::Empty), "");
  EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("GetOutlinedSprite empty OverworldObject sent")));
}

}  // namespace
}  // namespace velmora
