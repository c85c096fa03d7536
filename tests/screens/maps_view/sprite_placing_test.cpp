/*
 * Checks how a battle hex gets its pictures, from the tile data to the sprites on the renderers.
 * Table builds the data, and Place looks up the tile and its sprites for a scenery, then hands
 * them to PlaceBattleHexSprites with a callback that instantiates templates under hexView. The
 * handle that comes back is empty when nothing was placed, and SpriteOf reads the result from a
 * renderer.
 */
#include "engine/render/sprite_graphics.h"
#include "game/battle/board/battle_map_tile_data.h"
#include "screens/battle_view/map/sprite_placing_strategies.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

// The battle view that asks for the hexes' pictures.
struct HexOwner : Component {
  // The new hex becomes a child of the object that carries this component, so hexView's children
  // show whether anything was made.
  Weak<SceneObject> Make(const std::string& address) { return Instantiate<SceneObject>(address, &Object()); }
};

constexpr char ERROR_TEXT[] = "BattleMapHex Amount of sprite renders is larger than defined sprite size.";

class SpritePlacingTest : public EngineTest {
 protected:
  SpritePlacingTest() {
    // Here the root has no renderer and the three pictures are its children, while in the other
    // template the root is itself the first picture and holds the second.
    assets.Provide("templates/hexes/three.xml", R"(<Node><SpriteRenderer id="a"/><SpriteRenderer id="b"/>
      <SpriteRenderer id="c"/></Node>)");
    assets.Provide("templates/hexes/two.xml", R"(<SpriteRenderer id="a"><SpriteRenderer id="b"/></SpriteRenderer>)");
    root = &LoadScene(R"(<Node id="hexView"/>)");
  }

  // Stones and water of the table: the first placed by the given rule, the second one picture at random.
  static BattleMapTileData Table(SpritePlacingStrategy stones, std::string stonesTemplate) {
    // The entries don't name their kind, so the slot in the list tells it; slot 0 stays at its
    // defaults, without sprites.
    BattleMapTileData data;
    data.mapBattleTiles.resize(3);
    data.mapBattleTiles[1] = {.spritePlacingStrategy = stones,
                              .prefabTemplate = std::move(stonesTemplate),
                              .defaultSprites = {"battle/obstacles/stones_0", "battle/obstacles/stones_1"}};
    // Water sets neither strategy nor template and so relies on the defaults of both.
    data.mapBattleTiles[2] = {.defaultSprites = {"battle/obstacles/water"}};
    // Ice covers both cases of a scenery's list: an empty one for stones, which gives way to the
    // default sprites, and a filled one for water, which replaces them. Woods has no entry at all.
    data.allMapSprites = {{.scenery = BattleScenery::Ice,
                           .battleMapSpritesList = {{.tileType = TileType::Stones, .sprites = {}},
                                                    {.tileType = TileType::Water,
                                                     .sprites = {"battle/obstacles/mud", "battle/obstacles/poison"}}}}};
    return data;
  }

  std::string SpriteOf(SceneObject& object) {
    const auto renderer = object.Get<SpriteRenderer>();
    return renderer && renderer->GetSprite() ? renderer->GetSprite()->Address() : "";
  }

  // The hex's picture in the scenery, chosen and placed as the battle's tiles do.
  Weak<SceneObject> Place(const BattleMapTileData& data, BattleScenery scenery, TileType type,
                          SingleRandomSpritePlacingStrategy::Pick pick = {}) {
    // The tile is dereferenced below, so the type must have a slot in the data.
    const BattleMapTile* tile = data.Find(type);
    return PlaceBattleHexSprites(Owner(), HexView(), *tile,
                                 BattleMapTileData::SpritesFor(data.SceneryFor(scenery), tile, type), std::move(pick));
  }

  MakeHexObject Owner() {
    const Weak<HexOwner> owner = HexView().Add<HexOwner>();
    // The callback holds the component weakly and doesn't keep it alive, so it may only be called
    // while hexView exists.
    return [owner](const std::string& address) { return owner->Make(address); };
  }
  SceneObject& HexView() { return *root->Find("hexView"); }

  SceneObject* root = nullptr;
};

TEST_F(SpritePlacingTest, AllSpritesFillThePicturesInOrderAndFewerPicturesTakeTheFirst) {
  const auto hex = Place(Table(SpritePlacingStrategy::All, "hexes/two"), BattleScenery::Ice, TileType::Stones);
  ASSERT_TRUE(hex);
  EXPECT_TRUE(hex->IsActiveSelf());
  EXPECT_EQ(SpriteOf(*hex), "battle/obstacles/stones_0") << "an empty list of the scenery falls back to the defaults";
  EXPECT_EQ(SpriteOf(*hex->Find("b")), "battle/obstacles/stones_1");
}

TEST_F(SpritePlacingTest, MorePicturesThanSpritesHideTheHexAndSaySo) {
  driver.Allow(ERROR_TEXT);
  // Three renderers meet two sprites: the first two are filled, the third finds none, and then
  // both the hex and hexView are switched off.
  const auto hex = Place(Table(SpritePlacingStrategy::All, "hexes/three"), BattleScenery::Woods, TileType::Stones);
  ASSERT_TRUE(hex);
  EXPECT_FALSE(hex->IsActiveSelf());
  EXPECT_FALSE(HexView().IsActiveSelf());
  EXPECT_EQ(SpriteOf(*hex->Find("b")), "battle/obstacles/stones_1")
      << "the pictures before the missing one keep theirs";
}

TEST_F(SpritePlacingTest, OneRandomSpriteOfTheSceneryOnThePlainPicture) {
  // The pick stands in for chance: Ice has two water sprites, so it returns index 1, the poison.
  const auto hex = Place(Table(SpritePlacingStrategy::All, ""), BattleScenery::Ice, TileType::Water,
                         [](int32_t count) { return count - 1; });
  ASSERT_TRUE(hex);
  EXPECT_EQ(SpriteOf(*hex), "battle/obstacles/poison");
  EXPECT_FALSE(SingleRandomSpritePlacingStrategy().PlaceSprites(HexView(), {"battle/obstacles/mud"}))
      << "no picture to take it";
}

TEST_F(SpritePlacingTest, AKindWithoutAStrategyOrSpritesGetsNoPicture) {
  EXPECT_FALSE(Place(Table(SpritePlacingStrategy::None, "hexes/two"), BattleScenery::Ice, TileType::Stones));
  EXPECT_FALSE(Place(Table(SpritePlacingStrategy::All, "hexes/two"), BattleScenery::Ice, TileType::Standard));
  driver.Allow("Invalid sprite placing strategy received: 7");
  // The cast makes a value with no strategy behind it, and the lookup answers with nothing instead
  // of falling back to another one.
  EXPECT_FALSE(GetStrategy(BattleMapTile{.spritePlacingStrategy = static_cast<SpritePlacingStrategy>(7)}));
  // The refused placements must not leave an empty hex behind under hexView.
  EXPECT_TRUE(HexView().Children().empty());
}

}  // namespace
}  // namespace velmora
