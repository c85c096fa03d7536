#include <chrono>
#include <thread>

#include "support/engine_test.h"

namespace velmora {
namespace {

class PreparedSpritesTest : public EngineTest {};

// The sprites that a template's attributes name, read and made on another core, are those that LoadSprite reads in
// place, plain, recoloured or in a list alike; a word that names no sprite is passed over and still found to be none
// when it is asked for, and one that a test provides is read from what it provided.
TEST_F(PreparedSpritesTest, ASpriteMadeAheadIsTheOneReadInPlace) {
  assets.Provide("art/test/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
  assets.Provide("templates/test/store.xml",
                 R"(<Node><Image sprite="ui/rounded"/><Image sprite="test/dot"/>
                    <Node note="- icons/currencies/gold ui/ribbon@christmas no/such"/></Node>)");
  const TemplateRef store = assets.LoadTemplate("test/store");
  Assets inPlace(BuildPaths::ContentDir(), engine.Components());
  assets.PrepareSpritesOf(store);
  for (int wait = 0; !assets.AreSpritesPrepared() && wait < 1000; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(assets.AreSpritesPrepared());
  for (const char* address : {"ui/rounded", "icons/currencies/gold", "ui/ribbon@christmas"}) {
    const SpriteRef made = assets.LoadSprite(address);
    const SpriteRef read = inPlace.LoadSprite(address);
    ASSERT_TRUE(made && read) << address;
    EXPECT_EQ(made->Identity(), read->Identity()) << address;
    EXPECT_EQ(made->Size(), read->Size()) << address;
    EXPECT_EQ(assets.LoadSprite(address).Get(), made.Get()) << "taken once, and then kept as any other";
  }
  EXPECT_EQ(assets.LoadSprite("test/dot")->Size(), Vector2(8, 8));
  EXPECT_FALSE(assets.FindSprite("no/such"));
}

}  // namespace
}  // namespace velmora
