/*
 * Checks which picture names the game gets for tile kinds, rewards, structures, vehicles and
 * terrain overlays. Some tests overwrite part of an AllTileTypes with a few invented entries, so
 * the expected name can be traced within the test; others read a default-constructed one, which
 * carries the shipped catalogue. A lookup that finds nothing gives an empty string, and whether it
 * also logs a warning or an error is part of the behaviour under test. Messages pile up in the
 * fixture's log, so checks for an empty log have to stand before the calls that are meant to write
 * to it.
 */
#include "game/maps/pictures/all_tile_types.h"

#include <gmock/gmock.h>

#include "game/data/enums/purchaseable_item_types.h"
#include "game/maps/areas/random_overlay_data.h"
#include "game/maps/pictures/overworld_tile_mapping.h"
#include "game/player/items/item_ids.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "support/scripted_random.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using AllTileTypesTest = TestGame;

// A kind shows the first picture of its first outlined entry; a kind without one shows none, and the empty kind is a
// caller's slip that is warned of.
TEST_F(AllTileTypesTest, AStructureKindGivesItsFirstOutlinedPicture) {
  AllTileTypes tiles;
  // The two Inn entries show which duplicate wins. Tavern has an entry without pictures and
  // Barracks has no entry, so both ways of finding nothing are covered.
  tiles.outlinedStructures = {{.spritesByLevel = {"inn_1", "inn_2"}, .type = OverworldObject::Inn},
                              {.spritesByLevel = {"other_inn"}, .type = OverworldObject::Inn},
                              {.spritesByLevel = {}, .type = OverworldObject::Tavern}};
  EXPECT_EQ(tiles.GetOutlinedSprite(OverworldObject::Inn), "inn_1");
  EXPECT_EQ(tiles.GetOutlinedSprite(OverworldObject::Tavern), "");
  EXPECT_EQ(tiles.GetOutlinedSprite(OverworldObject::Barracks), "");
  // Missing pictures are silent. This has to be checked before the Empty lookup, which adds the
  // one warning expected below.
  EXPECT_THAT(log.warnings, testing::IsEmpty());
  EXPECT_EQ(tiles.GetOutlinedSprite(OverworldObject::Empty), "");
  EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("GetOutlinedSprite empty OverworldObject sent")));
}

// Gold and diamonds lie as piles that grow with their amount; anything else lies as its own picture, and a reward that
// has none is warned of.
TEST_F(AllTileTypesTest, ARewardLiesAsAPileOfItsAmountOrAsItsOwnPicture) {
  const AllTileTypes tiles;
  struct Case {
    RewardType type;
    int32_t amount;
    // Index into the list of pile pictures, with 0 for the smallest pile.
    size_t pile;
  };
  // The amounts sit on both sides of each limit, and a limit itself still belongs to the smaller
  // pile: 250 gold gives pile 0 and 251 gives pile 1. Gold changes after 250, 1000 and 3000,
  // diamonds after 20, 100, 250, 500 and 1000. A changed limit needs both of its rows changed.
  for (const Case& c : std::initializer_list<Case>{
           {RewardType::gold, 1, 0},
           {RewardType::gold, 250, 0},
           {RewardType::gold, 251, 1},
           {RewardType::gold, 1000, 1},
           {RewardType::gold, 1001, 2},
           {RewardType::gold, 3000, 2},
           {RewardType::gold, 3001, 3},
           {RewardType::diamond, 20, 0},
           {RewardType::diamond, 21, 1},
           {RewardType::diamond, 100, 1},
           {RewardType::diamond, 101, 2},
           {RewardType::diamond, 250, 2},
           {RewardType::diamond, 251, 3},
           {RewardType::diamond, 500, 3},
           {RewardType::diamond, 501, 4},
           {RewardType::diamond, 1000, 4},
           {RewardType::diamond, 1001, 5},
       }) {
    const auto& piles = c.type == RewardType::gold ? tiles.goldSprites : tiles.diamondsSprites;
    // The bounds-checked at() throws when the catalogue has fewer pictures than a row expects, so
    // a shortened list fails here instead of being read past its end.
    EXPECT_EQ(tiles.spriteForReward(PlayerReward(c.type, c.amount)), piles.at(c.pile))
        << EnumName(c.type) << " " << c.amount;
  }
  const PlayerReward potion(RewardType::item, 1, ConsumableItemSystem::ITEM_ID_HP_SMALL, PurchaseableItemTypes::Heal);
  // Without this check the comparison below would also pass if both sides were empty.
  EXPECT_FALSE(tiles.spriteForReward(potion).empty());
  EXPECT_EQ(tiles.spriteForReward(potion), RewardUtils::RewardToSprite(potion));
  // The piles and the potion must not have warned, so this stands before the energy lookup.
  EXPECT_THAT(log.warnings, testing::IsEmpty());
  EXPECT_EQ(tiles.spriteForReward(PlayerReward(RewardType::energy, 5)), "") << "energy of no kind";
  EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("Tile: Unsupported reward type: energy")));
}

// A mine grows a new picture every ten levels, any other structure every level; a level past the pictures keeps the
// last, and one below the first the first.
TEST_F(AllTileTypesTest, AStructureIsDrawnByItsVisualLevel) {
  AllTileTypes tiles;
  // Four mine pictures and two inn pictures are enough to reach the middle and both ends of a
  // list.
  tiles.overworldTiles.structures = {{OverworldObject::MineGold, {"mine_a", "mine_b", "mine_c", "mine_d"}},
                                     {OverworldObject::Inn, {"inn_a", "inn_b"}}};
  // The expected mine pictures fit an index of (level - 1) / 10: level 25 gives 2 and so mine_c,
  // while level 10 gives 0 and is still mine_a. Level 99 would give 9 and is held at the last
  // index, 3.
  EXPECT_EQ(tiles.spriteForStructType(OverworldObject::MineGold, 25), "mine_c");
  EXPECT_EQ(tiles.spriteForStructType(OverworldObject::MineGold, 10), "mine_a");
  EXPECT_EQ(tiles.spriteForStructType(OverworldObject::MineGold, 99), "mine_d");
  EXPECT_EQ(tiles.spriteForStructType(OverworldObject::Inn, 1), "inn_a");
  // Level 0 would fall one before the start of the list and is held at index 0. Level 5 below
  // would be index 4 and is held at 1.
  EXPECT_EQ(tiles.spriteForStructType(OverworldObject::Inn, 0), "inn_a");
  EXPECT_EQ(tiles.spriteForStructType(OverworldObject::Inn, 5), "inn_b");
  // A structure with no list of pictures at all gives an empty name, whatever its level.
  EXPECT_EQ(tiles.spriteForStructType(OverworldObject::Tavern, 1), "");
}

// Covers the smaller lookups, where the cases to watch are a missing kind, two flags set together
// and two entries for one structure.
TEST_F(AllTileTypesTest, VehiclesChestsAndMarksHaveTheirPictures) {
  const AllTileTypes tiles;
  EXPECT_EQ(tiles.spriteForVehicleType(OverworldVehicleType::Ship), "explore/ship");
  EXPECT_EQ(tiles.spriteForVehicleType(OverworldVehicleType::None), "");
  // Exactly one warning is expected, so the Ship lookup before it must have been silent.
  EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("Asked for a NONE vehicle type sprite")));
  // The first flag stands for water and the second for the holiday. With both set the chest has a
  // picture of its own; neither flag overrides the other.
  EXPECT_EQ(tiles.spriteForChest(true, false), tiles.WaterChest);
  EXPECT_EQ(tiles.spriteForChest(false, true), tiles.HolidayChest);
  EXPECT_EQ(tiles.spriteForChest(true, true), tiles.HolidayWaterChest);
  EXPECT_EQ(tiles.spriteForNotification(TileHighlightType::SomethingToSell), "explore/marks/notice_sell");
  // A highlight type may have no mark, which yields an empty name.
  EXPECT_EQ(tiles.spriteForNotification(TileHighlightType::BattleAvailable), "");

  AllTileTypes moving;
  // Of two controllers for one structure the later is used. That is the opposite of
  // GetOutlinedSprite, which takes the first entry, so the order of these lists matters in
  // different ways.
  moving.animatedStructureData = {{OverworldObject::Lighthouse, "first"}, {OverworldObject::Lighthouse, "second"}};
  EXPECT_EQ(moving.AnimatorControllerForStructure(OverworldObject::Lighthouse), "second");
  EXPECT_EQ(moving.AnimatorControllerForStructure(OverworldObject::Inn), "");
}

// An overlay shows its sub-type's picture, or the special picture of its rotation, which also turns, mirrors and frees
// the tile in its own way; a sub-type without a picture is the map's error, and shows the first.
TEST_F(AllTileTypesTest, AnOverlayShowsItsSubTypeOrItsSpecialPicture) {
  AllTileTypes tiles;
  // Empties the shipped overlays first, so that the entries set below are the ones that can
  // answer.
  tiles.OverlayTerrain = {};
  // A sub-type is the index into its kind's list: 0 is flowers and 1 is reeds.
  tiles.OverlayTerrain.decorations = {"flowers", "reeds"};
  // A special overlay answers when type, sub-type and original rotation all match. The entries
  // leave out different fields on purpose: the first has no walkable part, the second no new
  // rotation, the third no picture.
  tiles.OverlayTerrain.specialOverlays = {{.type = OverworldTerrainOverlayType::Decorations,
                                           .subType = 1,
                                           .originalRotation = 90,
                                           .sprite = "reeds_bent",
                                           .newRotation = 180,
                                           .mirrorX = true},
                                          {.type = OverworldTerrainOverlayType::Decorations,
                                           .subType = 0,
                                           .originalRotation = 90,
                                           .sprite = "flowers_bent",
                                           .walkableRect = {0.2f, 0.3f, 0.5f, 0.4f}},
                                          {.type = OverworldTerrainOverlayType::Connection,
                                           .subType = 2,
                                           .originalRotation = 60,
                                           .walkableRect = {0.3f, 0, 0.4f, 1}}};
  // Rotation defaults to 0, which none of the special entries uses, so a call without a rotation
  // gets the plain overlay.
  const auto overlay = [](OverworldTerrainOverlayType type, int32_t subType, int32_t rotation = 0) {
    return OverworldTerrainOverlay{.type = type, .subType = subType, .rotation = rotation, .offset = {}};
  };
  using enum OverworldTerrainOverlayType;
  EXPECT_EQ(tiles.spriteForOverlay(overlay(Decorations, 1)), "reeds");
  // With no special entry for 270 degrees, the rotation passes through unchanged and unmirrored.
  EXPECT_EQ(tiles.rotationForOverlay(overlay(Decorations, 1, 270)), (OverlayRotation{270, false}));
  EXPECT_EQ(tiles.spriteForOverlay(overlay(Decorations, 1, 90)), "reeds_bent");
  EXPECT_EQ(tiles.rotationForOverlay(overlay(Decorations, 1, 90)), (OverlayRotation{180, true}));
  // The bent reeds leave their walkable part unset. An all-zero rectangle counts as not given, and
  // the whole tile is returned rather than a part of no size.
  EXPECT_EQ(tiles.walkableRectForOverlay(overlay(Decorations, 1, 90)), (WalkableRect{0, 0, 1, 1})) << "all zero";
  EXPECT_EQ(tiles.walkableRectForOverlay(overlay(Decorations, 0, 90)), (WalkableRect{0.2f, 0.3f, 0.5f, 0.4f}));
  // A connection without a special entry gets a smaller part than the whole tile, which is what
  // the wall further down gets.
  EXPECT_EQ(tiles.walkableRectForOverlay(overlay(Connection, 3)), (WalkableRect{0.1f, 0.1f, 0.8f, 0.8f}));
  EXPECT_EQ(tiles.walkableRectForOverlay(overlay(Connection, 2, 60)), (WalkableRect{0.3f, 0, 0.4f, 1}))
      << "a special overlay without a picture of its own still frees its part";
  EXPECT_EQ(tiles.walkableRectForOverlay(overlay(Wall, 0)), (WalkableRect{0, 0, 1, 1}));
  // The lookups so far must not have logged an error, though Connection and Wall have no pictures
  // here: asking for a walkable part does not need one.
  EXPECT_EQ(TakeErrors(), std::vector<std::string>());
  // Two decorations allow sub-types 0 and 1, so 2 falls back to flowers. Rock has an empty list,
  // so even the fallback has nothing to give and the name stays empty.
  EXPECT_EQ(tiles.spriteForOverlay(overlay(Decorations, 2)), "flowers");
  EXPECT_EQ(tiles.spriteForOverlay(overlay(Rock, 0)), "");
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("Unknown subtype 2 in Decorations tile, defaulting to zero"),
                                   testing::HasSubstr("Unknown subtype 0 in Rock tile")));
}

// The shipped catalogue has a picture for every overlay that the maps use, and every ground its own pictures.
TEST_F(AllTileTypesTest, EveryGroundAndOverlayOfTheMapsHasItsPicture) {
  const AllTileTypes tiles;
  EXPECT_EQ(tiles.spriteForTileBaseType(OverworldTerrainBaseType::None), "");
  EXPECT_EQ(tiles.spriteForTileBaseType(OverworldTerrainBaseType::Snow, 4), "explore/ground/turf_1@Snow");
  EXPECT_EQ(tiles.spriteForTileBaseType(OverworldTerrainBaseType::WaterCanal), "explore/ground/water_0@WaterCanal");
  // With 120 connections, sub-types run from 0 to 119, and the 79 looked up below lies inside the
  // list.
  EXPECT_EQ(tiles.OverlayTerrain.connections.size(), 24u * 5);
  EXPECT_EQ(tiles.spriteForOverlay({.type = OverworldTerrainOverlayType::Connection, .subType = 79, .offset = {}}),
            "explore/edges/corner@Barbarians");
  // The braces belong to the expected name: the lookup hands the placeholder on without filling it
  // in.
  EXPECT_EQ(tiles.spriteForOverlay({.type = OverworldTerrainOverlayType::Blocking, .subType = 12, .offset = {}}),
            "explore/walls/fence_{joins}");
}

// A random overlay is drawn within the bounds and the pictures that there are, or by weight among the choices.
TEST_F(AllTileTypesTest, ARandomOverlayKeepsToItsPicturesAndWeights) {
  AllTileTypes tiles;
  // Four pictures allow the sub-types 0 to 3.
  tiles.OverlayTerrain.rocks = {"a", "b", "c", "d"};
  // Installed before the first draw. The 5 answers the rock's draw and the 3 the weighted choice,
  // so the order of the two calls matters.
  const auto random = ScriptedRandom::Install({5, 3});
  // The range asked for reaches past the last rock, so it is cut to sub-types 2 and 3, which makes
  // the bound 2. The scripted draw comes down to 1 within that bound, and 2 + 1 gives sub-type 3.
  const OverworldTerrainOverlay rock = tiles.RandomOverlay(OverworldTerrainOverlayType::Rock, 2, 5);
  EXPECT_EQ(random->bounds.front(), 2u) << "sub-types 2 and 3";
  EXPECT_EQ(rock.subType, 3);
  EXPECT_EQ(rock.scale, 0);
  const OverworldTerrainOverlay picked = tiles.RandomOverlay(std::vector<RandomOverlayDataSubTypes>{
      {OverworldTerrainOverlayType::Blocking, 4, 1}, {OverworldTerrainOverlayType::Decorations, 7, 3}});
  // The weights 1 and 3 add up to a bound of 4. A draw of 0 would pick Blocking and 1 to 3 pick
  // Decorations, so the scripted 3 picks the second choice.
  EXPECT_EQ(random->bounds.back(), 4u);
  EXPECT_EQ(picked.type, OverworldTerrainOverlayType::Decorations);
  EXPECT_EQ(picked.subType, 7);
}

// Of two mappings for one ground or overlay the later wins; one for another sub-type does not answer.
TEST_F(AllTileTypesTest, TheTileMappingGivesTheLastTileOfAGroundOrOverlay) {
  OverworldTileMapping mapping;
  mapping.terrainTileMappings = {{OverworldTerrainBaseType::Sand, "dunes"}, {OverworldTerrainBaseType::Sand, "beach"}};
  mapping.terrainOverlayTileMappings = {{OverworldTerrainOverlayType::Path, 1, "old_bridge"},
                                        {OverworldTerrainOverlayType::Path, 1, "bridge"},
                                        {OverworldTerrainOverlayType::Path, 2, "paving"}};
  EXPECT_EQ(mapping.GetTerrainTile(OverworldTerrainBaseType::Sand), "beach");
  EXPECT_EQ(mapping.GetTerrainTile(OverworldTerrainBaseType::Grass), "");
  EXPECT_EQ(mapping.GetTerrainOverlayTile(OverworldTerrainOverlayType::Path, 1), "bridge");
  EXPECT_EQ(mapping.GetTerrainOverlayTile(OverworldTerrainOverlayType::Path, 0), "");
  // Three mappings make two keys, because the two bridges share kind and sub-type.
  EXPECT_EQ(mapping.TerrainOverlayTileMappingsCache().size(), 2u);
  // Written out as a sum, the expected hash is 5 xor 1588, which is 1585. Kind and sub-type both
  // go into it, so Path 1 and Path 2 do not share a hash.
  EXPECT_EQ(OverworldTileMapping::KeyHash()({OverworldTerrainOverlayType::Path, 5}),
            static_cast<size_t>(5 ^ (4 * 397)));
}

}  // namespace
}  // namespace velmora
