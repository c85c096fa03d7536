
#include <SDL.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "core/async/frame_loop.h"
#include "core/text/format.h"
#include "engine/effects/particle_emitter.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/early_pictures.h"
#include "engine/render/foresight.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/render/pixel_blend.h"
#include "engine/render/viewport.h"
#include "engine/scene/frame_budget.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "engine/tiles/tile_layer.h"
#include "engine/window/scene_turnover.h"
#include "engine/window/window.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// How many pixels of the phone's screen two drawings differ in.
int DifferingPixels(const Offscreen& one, const Offscreen& other) {
  int differing = 0;
  for (int y = 0; y < 1334; ++y) {
    for (int x = 0; x < 750; ++x) differing += !(one.PixelAt(x, y) == other.PixelAt(x, y));
  }
  return differing;
}

// A window whose painter draws the game's frames, as the game's own window does, with the screen that stands drawn
// once: where the tests of what is foreseen for the scenes to come begin.
struct GameWindow {
  explicit GameWindow(Engine& engine) : window(engine), turnover(engine, window.GetPainter()) {
    window.DrawIfChanged(false);
  }
  Offscreen window;
  const engine::SceneTurnover turnover;
};

class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    // Red, or the palette's "main", on the left; blue on the right.
    assets.Provide("art/flag.svg",
                   R"x(<svg width="100" height="100"><rect width="50" height="100" fill="var(--main, #ff0000)"/>
      <rect x="50" width="50" height="100" fill="#0000ff"/></svg>)x");
  }

  // Land with a pattern, and the lesson's shade of one colour twice: as one rectangle alone ("flat"), which is cut at
  // any size from one picture, and with an empty group beside it ("sized"), which is made at each size it is shown at.
  void ProvideLandAndShades() {
    assets.Provide("art/land.svg", R"(<svg width="750" height="1334"><rect width="750" height="1334" fill="#3a8040"/>
      <path d="M0 0L750 1334M750 0L0 1334M0 400H750" stroke="#c0a060" stroke-width="23"/></svg>)");
    const std::string shade = R"(<rect x="0" y="0" width="16" height="16" fill="#2b1d2e" fill-opacity="0.55"/>)";
    assets.Provide("art/flat.svg", R"(<svg viewBox="0 0 16 16" width="16" height="16">)" + shade + "</svg>");
    assets.Provide("art/sized.svg", R"(<svg viewBox="0 0 16 16" width="16" height="16">)" + shade + R"(<g/></svg>)");
  }

  // From the middle of the screen, y up.
  std::string ColorAt(int x, int y) {
    Offscreen picture(engine);
    picture.Draw();
    return picture.PixelAt(375 + x, 667 - y).ToHexRgb();
  }

  // As the kingdom's new buildings stand: round glows ("near", and "edge" off the screen's edge in part) behind
  // pictures opaque in their middles, over land with a pattern, and `more` in front of them.
  void LoadGlowsBehindHouses(const std::string& more = "") {
    assets.Provide("art/land.svg", R"(<svg width="750" height="1334"><rect width="750" height="1334" fill="#3a8040"/>
      <path d="M0 0L750 1334M750 0L0 1334M0 400H750" stroke="#c0a060" stroke-width="23"/></svg>)");
    assets.Provide("art/house.svg", R"(<svg width="100" height="100"><rect x="10" y="20" width="80" height="80" rx="12"
      fill="#804020"/><rect x="40" y="50" width="20" height="30" fill="#ffffff" opacity="0.4"/></svg>)");
    LoadUi(R"(<Image sprite="land" size="750 1334"/>
      <Image id="near" sprite="ui/glow" size="240" color="#ffff00" x="-60" y="100"/>
      <Image sprite="house" size="160" x="-60" y="100"/>
      <Image id="edge" sprite="ui/glow" size="240" color="#ffff00" x="-330" y="-300"/>
      <Image sprite="house" size="160" x="-330" y="-300"/>)" +
           more);
  }

  // Four bands of 100 each, red, green, blue and white: "down" from the top, "across" from the left.
  void ProvideFourBands() {
    assets.Provide("art/down.svg", R"(<svg width="100" height="400"><rect width="100" height="100" fill="#ff0000"/>
      <rect y="100" width="100" height="100" fill="#00ff00"/><rect y="200" width="100" height="100" fill="#0000ff"/>
      <rect y="300" width="100" height="100" fill="#ffffff"/></svg>)");
    assets.Provide("art/across.svg", R"(<svg width="400" height="100"><rect width="100" height="100" fill="#ff0000"/>
      <rect x="100" width="100" height="100" fill="#00ff00"/><rect x="200" width="100" height="100" fill="#0000ff"/>
      <rect x="300" width="100" height="100" fill="#ffffff"/></svg>)");
  }

  // A glow behind a house, over land with a pattern, and another house, "moving".
  void LoadGlowAndMovingHouse() {
    assets.Provide("art/land.svg", R"(<svg width="750" height="1334"><rect width="750" height="1334" fill="#3a8040"/>
      <path d="M0 0L750 1334M750 0L0 1334" stroke="#c0a060" stroke-width="23"/></svg>)");
    assets.Provide("art/house.svg", R"(<svg width="100" height="100"><rect x="10" y="20" width="80" height="80" rx="12"
      fill="#804020"/></svg>)");
    LoadUi(R"(<Image sprite="land" size="750 1334"/>
      <Image id="glow" sprite="ui/glow" size="240" color="#ffff00" x="-60" y="100"/>
      <Image sprite="house" size="160" x="-60" y="100"/>
      <Image id="moving" sprite="house" size="100" x="200" y="-400"/>)");
    driver.Run(1);
  }

  // `count` flags in rows of twelve, the rows `apart`: a busy board, still beneath what changes over it.
  static std::string RowsOfFlags(int count, int apart) {
    std::string flags;
    for (int i = 0; i < count; ++i) {
      flags += Format(R"(<Image id="flag{0}" sprite="flag" size="40" x="{1}" y="{2}" alpha="0.8"/>)", i,
                      -330 + 60 * (i % 12), -600 + apart * (i / 12));
    }
    return flags;
  }

  // What changes in turn, and whether it changes only what drifts over a still screen.
  using Changes = std::vector<std::tuple<const char*, bool, std::function<void()>>>;
  // Makes each change and draws `changing` again where it changed: every frame is the one a whole redraw gives, and one
  // where only what drifts over the screen changed draws less than a `share`th of what the whole redraw draws.
  void ExpectEachChangeDrawnAsTheWholeFrame(Offscreen& changing, const Changes& changes, int share) {
    for (const auto& [what, isOnlyOver, change] : changes) {
      change();
      driver.Run(0.05);
      ASSERT_TRUE(changing.DrawIfChanged()) << what;
      Offscreen whole(engine);
      whole.Draw();
      EXPECT_EQ(DifferingPixels(changing, whole), 0) << what;
      if (isOnlyOver) EXPECT_LT(changing.GetPainter().DrawnCount() * share, whole.GetPainter().DrawnCount()) << what;
    }
  }

  std::vector<std::string> DrawOrder() {
    std::vector<std::string> names;
    for (const auto& item : engine.BuildDrawList().Items()) names.push_back(item.object->Name());
    return names;
  }
};

TEST_F(DrawingTest, PaintsSprites) {
  struct Case {
    const char* elements;
    int x;
    const char* color;
  };
  const Case cases[] = {
      {R"(<Image sprite="flag"/>)", -20, "FF0000"},
      {R"(<Image sprite="flag" flipX="true"/>)", -20, "0000FF"},
      {R"(<Image sprite="flag" rotation="180"/>)", -20, "0000FF"},
      {R"(<SpriteRenderer sprite="flag" scale="-100 100"/>)", 20, "FF0000"},
      {R"(<Node palette="main=#00ff00"><Image sprite="flag"/></Node>)", -20, "00FF00"},
      {R"(<Node material="greyscale"><Image sprite="flag"/></Node>)", -20, "4D4D4D"},
      {R"(<Node tint="#00ff00"><Image sprite="flag" material="silhouette"/></Node>)", 20, "00FF00"},
      {R"(<Node size="20" clip="true"><Image sprite="flag"/></Node>)", -20, "000000"},
      {R"(<Image sprite="flag" fillAmount="0.6"/>)", 20, "000000"},
      {R"(<Image sprite="flag" fillFrom="radial" fillAmount="0.5"/>)", -20, "000000"},
      {R"(<Image sprite="flag" mode="tiled" size="400 100"/>)", 120, "FF0000"},
      {R"(<Image sprite="ui/inset" size="400 100"/>)", 199, "2B1D2E"},
      {R"(<Image sprite="ui/inset" size="400 100"/>)", 195, "D9BD8B"},
  };
  for (const auto& [elements, x, color] : cases) {
    LoadUi(elements);
    EXPECT_EQ(ColorAt(x, 10), color) << elements;
  }
}

TEST_F(DrawingTest, TranslucentNeighboursAtFractionalPlacesMeetWithoutASeamOrAGap) {
  assets.Provide("art/square.svg",
                 R"(<svg width="10" height="10"><rect width="10" height="10" fill="#ffffff"/></svg>)");
  // Pieces of a bar, as a layout lays them: each starts where the one before ends, on no whole pixel.
  for (const float start : {0.3f, 0.5f, 0.7f}) {
    std::string pieces;
    for (int i = 0; i < 4; ++i) {
      pieces += Format(R"(<Image sprite="square" mode="stretch" alpha="0.5" anchor="left" pivot="left" )"
                       R"(x="{0}" width="10.4" height="10"/>)",
                       100 + start + 10.4f * static_cast<float>(i));
    }
    LoadUi(pieces);
    Offscreen picture(engine);
    picture.Draw();
    const std::string inside = picture.PixelAt(102, 667).ToHexRgb();
    EXPECT_NE(inside, "000000") << start;
    for (int x = 101; x <= 141; ++x) EXPECT_EQ(picture.PixelAt(x, 667).ToHexRgb(), inside) << start << " at " << x;
  }
}

TEST_F(DrawingTest, OneListSortsWorldGroupsAndCanvases) {
  LoadScene(R"(
    <Canvas sortingOrder="500">
      <Image id="panel" color="red"/>
      <Canvas sortingOrder="502"><Image id="badge" color="red" size="50"/></Canvas>
      <SortingGroup sortingOrder="501">
        <SpriteRenderer id="hat" sprite="flag" sortingOrder="900"/><SpriteRenderer id="cape" sprite="flag" sortingOrder="-1"/>
      </SortingGroup>
      <Image id="caption" color="red"/>
      <Canvas enabled="false"><Image id="hidden" color="red"/></Canvas>
    </Canvas>
    <SpriteRenderer id="near" sprite="flag" sortByY="true" y="-1"/><SpriteRenderer id="far" sprite="flag" sortByY="true"/>
    <SpriteRenderer id="offScreen" sprite="flag" x="50"/>)");
  EXPECT_THAT(DrawOrder(), ElementsAre("far", "near", "panel", "caption", "cape", "hat", "badge"));
  EXPECT_EQ(engine.GetInput().ObjectAt({375, 667})->Name(), "badge");
  EXPECT_EQ(engine.GetInput().ObjectAt({10, 10})->Name(), "caption");
}

TEST_F(DrawingTest, WhatAGroupHoldsOnALayerInFrontOfItsOwnIsDrawnOverTheGroupsInFront) {
  // Two figures, the near one lower on the screen; each has a bar on the layer in front and a cape on its own.
  LoadScene(R"(
    <SortingGroup sortingLayer="Characters" sortByY="true" y="-1">
      <SpriteRenderer id="nearBody" sprite="flag"/>
      <Canvas space="world" sortingLayer="CharacterEffects" size="10 10" scale="0.01"><Image id="nearBar" color="red"/></Canvas>
    </SortingGroup>
    <SortingGroup sortingLayer="Characters" sortByY="true">
      <SpriteRenderer id="farBody" sprite="flag"/><SpriteRenderer id="farCape" sprite="flag" sortingOrder="-1"/>
      <Canvas space="world" sortingLayer="CharacterEffects" size="10 10" scale="0.01"><Image id="farBar" color="red"/></Canvas>
    </SortingGroup>)");
  EXPECT_THAT(DrawOrder(), ElementsAre("farCape", "farBody", "nearBody", "farBar", "nearBar"));
}

TEST_F(DrawingTest, WhatAPictureHoldsIsDrawnInThePicturesPlace) {
  // A sign among trees, and a panel over a lower one: their words and what hangs on them go with them.
  LoadScene(R"(
    <SpriteRenderer id="sign" sprite="flag" sortingOrder="5">
      <Text id="word" text="Go" fontSize="40"/><SpriteRenderer id="nail" sprite="flag" sortingOrder="-1"/>
    </SpriteRenderer>
    <SpriteRenderer id="tree" sprite="flag" sortingOrder="3"/>
    <Canvas>
      <Image id="panel" color="red" sortingLayer="Overlay"><Text id="caption" text="Hi" fontSize="40"/></Image>
      <Image id="under" color="red"/>
    </Canvas>)");
  EXPECT_THAT(DrawOrder(), ElementsAre("nail", "tree", "sign", "word", "under", "panel", "caption"));
}

// A world object that answers taps, with no picture of its own.
class Hex : public Component, public IPointerHandler {
 public:
  void OnTap(const PointerEvent&) override { ++taps; }
  int taps = 0;
};

TEST_F(DrawingTest, AWorldObjectIsTouchedThroughItsPicturesAndSceneryTakesNoTaps) {
  engine.Components().Add<Hex>("Hex");
  LoadScene(R"(
    <Node id="tile" component="Hex" x="-1"><SpriteRenderer id="ground" sprite="flag"/></Node>
    <SpriteRenderer id="tree" sprite="flag" x="1" sortingOrder="5"/>
    <Node id="far" component="Hex" x="1"><SpriteRenderer id="sand" sprite="flag"/></Node>
    <SpriteRenderer id="rock" sprite="flag"/>)");
  const auto hitAt = [&](Vector2 world) {
    const auto hit = engine.GetInput().ObjectAt(engine.GetViewport().ToScreen(world));
    return hit ? std::string(hit->Name()) : std::string();
  };
  EXPECT_EQ(hitAt({-1, 0}), "ground");
  const Vector2 tile = engine.GetViewport().ToScreen({-1, 0});
  driver.TapAt({tile.x, engine.GetViewport().Size().y - tile.y});
  EXPECT_EQ(Named<Hex>("tile").taps, 1);
  // A picture in front that answers nothing lets the tap through to the hex behind it.
  EXPECT_EQ(hitAt({1, 0}), "sand");
  // Scenery alone takes no taps.
  EXPECT_EQ(hitAt({0, 0}), "");
}

TEST_F(DrawingTest, AHoleLetsLightAndTapsThrough) {
  LoadUi(R"(<Image color="white"/><Button id="target" size="100"/><HoleMask id="mask" color="black"/>)");
  Named<HoleMask>("mask").SetHole(Named("target").ScreenRect(), HitShape::Circle);
  EXPECT_EQ(ColorAt(0, 0), "FFFFFF");
  EXPECT_EQ(ColorAt(45, 45), "000000");
  EXPECT_EQ(engine.GetInput().ObjectAt({375, 667})->Name(), "target");
  EXPECT_EQ(engine.GetInput().ObjectAt({100, 667})->Name(), "mask");
}

// A lesson's mask is clear where the pictures around its hole shade the screen: it only takes the taps, and makes no
// picture of its rim at the sizes that the hole passes through as it closes in.
TEST_F(DrawingTest, AClearHoleMaskTakesTapsAndMakesNoPicture) {
  LoadUi(R"(<Image color="white"/><Button id="target" size="100"/><HoleMask id="mask" color="#00000000"/>)");
  Offscreen picture(engine);
  Named("mask").SetActive(false);
  picture.Draw();
  const int64_t withoutTheMask = picture.RasterisedCount();
  Named("mask").SetActive(true);
  for (const float size : {160.0f, 130.0f, 100.0f}) {
    const Rect target = Named("target").ScreenRect();
    Named<HoleMask>("mask").SetHole(Rect::Around(target.Center(), {size, size}), HitShape::Circle);
    picture.Draw();
  }
  EXPECT_EQ(picture.RasterisedCount(), withoutTheMask);
  EXPECT_EQ(picture.PixelAt(375, 667).ToHexRgb(), "FFFFFF");
  EXPECT_EQ(picture.PixelAt(375 + 45, 667 - 45).ToHexRgb(), "FFFFFF");
  EXPECT_EQ(engine.GetInput().ObjectAt({375, 667})->Name(), "target");
  EXPECT_EQ(engine.GetInput().ObjectAt({100, 667})->Name(), "mask");
}

// The title face's own digits read as letters; the theme gives them to another face, and only them.
TEST_F(DrawingTest, ATitleDrawsItsDigitsInTheFaceThatTheThemeGivesForThem) {
  engine::Fonts& fonts = engine.GetFonts();
  engine::Font& title = fonts.Get("title");
  EXPECT_EQ(&fonts.For('0', title), &fonts.Get("titleFigures"));
  EXPECT_EQ(&fonts.For('9', title), &fonts.Get("titleFigures"));
  EXPECT_EQ(&fonts.For('S', title), &title);
  EXPECT_EQ(&fonts.For('-', title), &title);
  engine::Font& body = fonts.Get("body");
  EXPECT_EQ(&fonts.For('0', body), &body);
}

// A name may hold emoji, which no face of the game's letters has: they are drawn from the theme's pictures of symbols,
// and the selectors and joiners that steer them draw nothing, where each was a box.
TEST_F(DrawingTest, AnEmojiIsDrawnFromTheSymbolsAndItsSelectorAsNothing) {
  engine::Fonts& fonts = engine.GetFonts();
  engine::Font& body = fonts.Get("body");
  engine::Font& symbols = fonts.Get("symbols");
  for (const char32_t emoji : {U'\U0001F409', U'\U0001F525', U'\U0001F3F0'}) {
    EXPECT_FALSE(body.HasGlyph(emoji));
    EXPECT_EQ(&fonts.For(emoji, body), &symbols) << static_cast<uint32_t>(emoji);
  }
  EXPECT_EQ(&fonts.For(U'\u2605', body), &fonts.Get("fallback")) << "the star stays in the first fallback";

  const auto laidOut = [&](const std::string& text) {
    const engine::MeasuredText measured({{text, {}}}, "body", fonts);
    return measured.Wrap(30, 1000, 1);
  };
  const engine::TextLayout plain = laidOut("B\u00f8b \U0001F409\U0001F525");
  const engine::TextLayout steered = laidOut("B\u00f8b\u200b \U0001F409\u200d\U0001F525\ufe0f");
  EXPECT_FLOAT_EQ(steered.size.x, plain.size.x);
  ASSERT_EQ(steered.lines.size(), 1u);
  ASSERT_EQ(steered.lines[0].runs.size(), 2u);
  EXPECT_EQ(steered.lines[0].runs[0].text, "B\u00f8b ");
  EXPECT_EQ(steered.lines[0].runs[1].text, "\U0001F409\U0001F525");
  EXPECT_EQ(steered.lines[0].runs[1].font, &symbols);
}

TEST_F(DrawingTest, AStillFrameLaysOutAndRasterisesNothing) {
  LoadUi(R"(<Popup title="Still"><Text id="words" text="Nothing moves here"/><GreenButton text="OK"/></Popup>)");
  driver.Run(1);
  Offscreen picture(engine);
  picture.Draw();
  const auto work = [&] { return std::pair(engine.GetFonts().layoutCount, picture.RasterisedCount()); };
  const auto before = work();
  Named<Text>("words").SetText("Nothing moves here");
  driver.Run(0.1);
  picture.Draw();
  EXPECT_EQ(work(), before);
  Named<Text>("words").SetText("Until now");
  picture.Draw();
  EXPECT_EQ(work().second, before.second + 1);
}

// A first frame's pictures are made together, on other cores, and the frame painted again with them:
// the same pictures, the same pixels and the same count as one picture at a time, and the next frame, still, makes
// nothing.
TEST_F(DrawingTest, AFirstFramesPicturesMadeTogetherAreThoseMadeOneByOne) {
  LoadUi(R"(<Image color="#204060"/><Image sprite="flag" size="40" x="-300" y="500"/>
    <Image sprite="flag" size="90" x="-200" y="400"/><Image sprite="flag" size="300" x="100" y="300" rotation="30"/>
    <Node palette="main=#00ff00"><Image sprite="flag" size="120" x="-150" y="0"/></Node>
    <Node material="greyscale"><Image sprite="flag" size="120" x="150" y="0"/></Node>
    <Image sprite="ui/inset" size="400 100" y="-250"/><Image sprite="flag" mode="tiled" size="500 60" y="-400"/>
    <Image sprite="flag" fillFrom="radial" fillAmount="0.7" size="150" x="-200" y="-550"/>
    <Image sprite="flag" size="90" x="250" y="500"/>)");
  driver.Run(1);
  const auto draw = [&](bool together) {
    auto picture = std::make_unique<Offscreen>(engine);
    picture->GetPainter().RasteriseTogether(together);
    picture->Draw();
    return picture;
  };
  const auto alone = draw(false);
  const auto together = draw(true);
  EXPECT_EQ(alone->GetPainter().RasterisedTogetherCount(), 0);
  EXPECT_GE(together->GetPainter().RasterisedTogetherCount(), 6);
  EXPECT_EQ(together->RasterisedCount(), alone->RasterisedCount());
  EXPECT_EQ(DifferingPixels(*together, *alone), 0);
  const int64_t made = together->RasterisedCount();
  driver.Run(0.1);
  together->Draw();
  EXPECT_EQ(together->RasterisedCount(), made);
}

TEST_F(DrawingTest, APictureFadedOutWhollyIsNotRasterised) {
  const auto rasterised = [&](const std::string& elements) {
    LoadUi(elements);
    driver.Run(0.1);
    Offscreen picture(engine);
    picture.Draw();
    return picture.RasterisedCount();
  };
  const int64_t none = rasterised(R"(<Image color="#204060"/>)");
  EXPECT_EQ(rasterised(R"(<Image color="#204060"/><Image sprite="flag" size="400" alpha="0"/>)"), none);
  EXPECT_EQ(rasterised(R"(<Image color="#204060"/><Image sprite="flag" size="400" color="#ffffff00"/>)"), none);
  EXPECT_EQ(rasterised(R"(<Image color="#204060"/><Image sprite="flag" size="400" alpha="0.02"/>)"), none + 1);
}

// In play, a large picture yet to fade in, as a transition's shade is at its first moment, is made on another core
// while nothing of it is drawn, and the frame that first shows it makes nothing itself: the same pixels as a frame that
// made it then. A screenshot makes nothing ahead, nor does a small picture, which the frame makes with its others.
TEST_F(DrawingTest, APictureYetToFadeInIsMadeAheadOfTheFrameThatShowsIt) {
  LoadUi(R"(<Image color="#204060"/><Image id="fading" sprite="flag" size="600" alpha="0"/>
    <Image id="small" sprite="flag" size="100" x="200" y="400" alpha="0"/>)");
  driver.Run(0.1);
  Offscreen ahead(engine);
  Painter& painter = ahead.GetPainter();
  ahead.Draw();
  EXPECT_FALSE(painter.MakesAhead()) << "a screenshot";
  const int64_t made = ahead.RasterisedCount();
  ahead.DrawIfChanged(false);
  EXPECT_TRUE(painter.MakesAhead());
  EXPECT_EQ(ahead.RasterisedCount(), made);

  Named("fading").SetAlpha(0.8f);
  Named("small").SetAlpha(0.8f);
  ASSERT_TRUE(ahead.DrawIfChanged(false));
  EXPECT_FALSE(painter.MakesAhead());
  EXPECT_EQ(painter.MadeAheadCount(), 1);
  EXPECT_EQ(ahead.RasterisedCount(), made + 2) << "the one made ahead, and the small one";
  Offscreen atOnce(engine);
  atOnce.GetPainter().HoldFrames(false);
  ASSERT_TRUE(atOnce.DrawIfChanged(false));
  EXPECT_EQ(atOnce.GetPainter().MadeAheadCount(), 0);
  for (int y = 0; y < 1334; y += 2) {
    for (int x = 0; x < 750; x += 2) ASSERT_EQ(ahead.PixelAt(x, y), atOnce.PixelAt(x, y)) << x << ", " << y;
  }
}

// In play, a frame that lacks a large picture, as a scene's first frame lacks its backdrop, is held while its pictures
// are made on other cores: it draws nothing, the last frame drawn stands, and the game goes on. The first frame after
// they are made draws with them, pixel for pixel as a frame that made them itself, and makes nothing more; a frame
// that lacks only small ones is not held, nor one of a screen that has stood for a while, and a screenshot never is.
TEST_F(DrawingTest, AFrameThatLacksALargePictureIsHeldWhileItIsMadeOnOtherCoresAndThenLooksAsOneThatMadeIt) {
  LoadUi(R"(<Image color="#204060"/><Image id="large" sprite="flag" size="600" rotation="10"/>
    <Node palette="main=#00ff00"><Image sprite="flag" size="120" x="-150" y="400"/></Node>
    <Image sprite="flag" size="60" x="200" y="-500"/>
    <Node id="later" active="false">
      <Node palette="main=#ffff00"><Image sprite="flag" size="60" x="-200" y="-500"/></Node>
      <Node palette="main=#ffff01"><Image sprite="flag" size="60" x="-300" y="-500"/></Node>
      <Node palette="main=#ffff02"><Image sprite="flag" size="60" x="-200" y="-600"/></Node>
      <Node palette="main=#ffff03"><Image sprite="flag" size="60" x="-300" y="-600"/></Node>
      <Node palette="main=#ffff04"><Image sprite="flag" size="60" x="-200" y="-400"/></Node>
      <Node palette="main=#ffff05"><Image sprite="flag" size="60" x="-300" y="-400"/></Node>
      <Node palette="main=#ffff06"><Image sprite="flag" size="60" x="-100" y="-500"/></Node>
      <Node palette="main=#ffff07"><Image sprite="flag" size="60" x="-100" y="-600"/></Node>
      <Node palette="main=#ffff08"><Image sprite="flag" size="60" x="-100" y="-400"/></Node>
      <Node palette="main=#ffff09"><Image sprite="flag" size="60" x="0" y="-600"/></Node>
    </Node>
    <Node id="standing" palette="main=#ff00ff" active="false"><Image sprite="flag" size="500" y="-100"/></Node>)");
  driver.Run(0.1);
  Offscreen held(engine);
  Painter& painter = held.GetPainter();
  EXPECT_FALSE(held.DrawIfChanged(false));
  EXPECT_TRUE(painter.IsHolding());
  EXPECT_TRUE(painter.MakesAhead()) << "a window's loop takes the next frame's moment";
  const int64_t madeWhileHeld = held.RasterisedCount();
  int frames = 1;
  while (!held.DrawIfChanged(false)) {
    ASSERT_LT(++frames, 10000);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(painter.IsHolding());
  EXPECT_EQ(painter.HeldFrameCount(), frames);
  EXPECT_EQ(held.RasterisedCount(), madeWhileHeld + 3) << "the frame's three pictures, made together";
  EXPECT_EQ(painter.LateCount(), 3) << "each asked for late once, however many frames were held for it";

  Offscreen atOnce(engine);
  atOnce.GetPainter().HoldFrames(false);
  ASSERT_TRUE(atOnce.DrawIfChanged(false));
  EXPECT_EQ(atOnce.GetPainter().HeldFrameCount(), 0);
  EXPECT_EQ(DifferingPixels(held, atOnce), 0);
  const int64_t made = held.RasterisedCount();
  driver.Run(0.1);
  EXPECT_FALSE(held.DrawIfChanged(false));
  EXPECT_EQ(held.RasterisedCount(), made);

  // Only small pictures lacking, however many: made together and drawn at once, as holding the frame for them would
  // stand the screen still for longer than they take.
  Named("later").SetActive(true);
  ASSERT_TRUE(held.DrawIfChanged(false));
  EXPECT_EQ(held.RasterisedCount(), made + 10);
  EXPECT_EQ(painter.HeldFrameCount(), frames);
  EXPECT_EQ(painter.LateInLastFrame(), 10);
  // Once the screen has stood for half a second's frames, a large picture that comes into it is made at its frame, as
  // in a list that scrolls over new pictures at every frame, which would otherwise stand still while it moves.
  for (int frame = 0; frame < 30; ++frame) held.DrawIfChanged(false);
  Named("standing").SetActive(true);
  ASSERT_TRUE(held.DrawIfChanged(false));
  EXPECT_EQ(painter.HeldFrameCount(), frames);
  EXPECT_EQ(held.RasterisedCount(), made + 11);
  EXPECT_EQ(painter.LateCount(), 14);
  // A screenshot makes what it lacks at its frame.
  Offscreen shot(engine);
  shot.Draw();
  EXPECT_EQ(shot.GetPainter().HeldFrameCount(), 0);
  EXPECT_FALSE(shot.GetPainter().IsHolding());
}

// A scene asks for what comes after it while it stands: here a template as it stands, with what its code would set on
// it set first. Its large pictures are made on other cores while the screen goes on unheld, and the next scene's first
// frame draws at once, making only its small picture, and looks as one that made them all itself. Made for a scene
// that does not draw them, they go with the scene after it.
TEST_F(DrawingTest, TheNextScenesLargePicturesForeseenAreMadeBeforeItsFirstFrameWhichLooksAsOneThatMadeThem) {
  assets.Provide("art/land.svg", R"(<svg width="750" height="1334"><rect width="750" height="1334" fill="#3a8040"/>
    <path d="M0 0L750 1334M750 0L0 1334" stroke="#c0a060" stroke-width="23"/></svg>)");
  const auto next = [](const std::string& large) {
    return R"(<Node anchor="fill"><Image color="#204060"/><Image id="large" sprite=")" + large +
           R"(" size="600" rotation="10"/><Image sprite="flag" size="120" x="-150" y="400"/></Node>)";
  };
  assets.Provide("templates/next.xml", next("flag"));
  const std::string title = R"(<Image color="#000000"/><Image sprite="ui/glow" size="100"/>)";
  LoadUi(title);
  driver.Run(0.1);
  GameWindow game(engine);
  Offscreen& window = game.window;
  Painter& painter = window.GetPainter();
  const auto foresee = [&](const std::string& large) {
    engine.GetForesight().Foresee(assets.LoadTemplate("next"), [&](SceneObject& made) {
      made.Find("large")->Get<engine::Image>()->SetSprite(large);
    });
    EXPECT_TRUE(painter.Foresees());
    while (painter.Foresees()) {
      window.DrawIfChanged(false);
      EXPECT_FALSE(painter.IsHolding()) << "the screen that foresees goes on";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  foresee("land");
  EXPECT_EQ(painter.ForeseenCount(), 1) << "only the large picture";

  int64_t made = window.RasterisedCount();
  LoadUi(next("land"));
  ASSERT_TRUE(window.DrawIfChanged(false));
  EXPECT_FALSE(painter.IsHolding());
  EXPECT_EQ(window.RasterisedCount(), made + 1) << "the small picture alone";
  Offscreen atOnce(engine);
  atOnce.GetPainter().HoldFrames(false);
  ASSERT_TRUE(atOnce.DrawIfChanged(false));
  EXPECT_EQ(DifferingPixels(window, atOnce), 0);

  // Foreseen, and another scene came in its place: by the one after that, it is gone.
  ProvideFourBands();
  foresee("down");
  LoadUi(title);
  window.DrawIfChanged(false);
  LoadUi(title);
  window.DrawIfChanged(false);
  made = window.RasterisedCount();
  LoadUi(next("down"));
  while (!window.DrawIfChanged(false)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(window.RasterisedCount(), made + 2);
}

// Pictures foreseen are copied into the renderer's own on the game's core as they are kept: a scene foreseen whole
// brings many of them at once, which are kept a screen's worth at a frame, so that the screen that stands meanwhile
// does not stop for them. A frame that draws one of those made keeps them all, and looks as one that made them.
TEST_F(DrawingTest, PicturesForeseenAreKeptAScreensWorthAtAFrameAndAllAtOnceByAFrameThatDrawsThem) {
  for (const char* fill : {"3a8040", "804030", "304080"}) {
    assets.Provide(Format("art/land{0}.svg", fill),
                   Format(R"(<svg width="750" height="1334"><rect width="750" height="1334" fill="#{0}"/>
                     <path d="M0 0L750 1334M750 0L0 1334" stroke="#c0a060" stroke-width="23"/></svg>)",
                          fill));
  }
  const auto next = [](int height) {
    std::string node = R"(<Node anchor="fill">)";
    for (const char* fill : {"3a8040", "804030", "304080"}) {
      node += Format(R"(<Image sprite="land{0}" size="{1} {2}" alpha="0.5"/>)", fill, height * 750 / 1334, height);
    }
    return node + "</Node>";
  };
  assets.Provide("templates/next.xml", next(1334));
  assets.Provide("templates/later.xml", next(1200));
  const std::string title = R"(<Image color="#000000"/><Image sprite="ui/glow" size="100"/>)";
  LoadUi(title);
  driver.Run(0.1);
  GameWindow game(engine);
  Offscreen& window = game.window;
  Painter& painter = window.GetPainter();

  // Shown at the frame after they were made, before all are kept: that frame keeps them all, and makes none.
  const int64_t keptBefore = painter.ForeseenCount();
  engine.GetForesight().Foresee(assets.LoadTemplate("next"));
  painter.AwaitMaking();
  window.DrawIfChanged(false);
  EXPECT_EQ(painter.ForeseenCount(), keptBefore + 1) << "one screen's worth at a frame";
  EXPECT_TRUE(painter.Foresees()) << "two still to keep";
  const int64_t together = painter.RasterisedTogetherCount();
  LoadUi(next(1334));
  ASSERT_TRUE(window.DrawIfChanged(false));
  EXPECT_FALSE(painter.IsHolding());
  EXPECT_EQ(painter.LateInLastFrame(), 0) << "none of them asked for as if not foreseen";
  EXPECT_EQ(painter.RasterisedTogetherCount(), together);
  EXPECT_GE(painter.ForeseenCount(), keptBefore + 3);
  Offscreen atOnce(engine);
  atOnce.GetPainter().HoldFrames(false);
  ASSERT_TRUE(atOnce.DrawIfChanged(false));
  EXPECT_EQ(DifferingPixels(window, atOnce), 0);

  // Foreseen while the screen stands, they are kept over three frames.
  for (int frame = 0; frame < 10 && painter.Foresees(); ++frame) window.DrawIfChanged(false);
  ASSERT_FALSE(painter.Foresees());
  engine.GetForesight().Foresee(assets.LoadTemplate("later"));
  painter.AwaitMaking();
  for (int frame = 1; frame <= 3; ++frame) {
    const int64_t kept = painter.ForeseenCount();
    window.DrawIfChanged(false);
    EXPECT_EQ(painter.ForeseenCount(), kept + 1) << "one screen's worth at a frame";
  }
  EXPECT_FALSE(painter.Foresees());
}

// A scene whose world its own camera frames, as a battle's frames its board, is foreseen under that camera, set as
// its code will set it: its large picture is made at the size at which its first frame draws it, which then makes
// nothing large and looks as one that made it. Foreseen under the camera of the screen that stands, it is made at
// another size, and the first frame makes it again.
TEST_F(DrawingTest, AWorldForeseenUnderItsOwnCameraIsMadeAtTheSizeThatItsFirstFrameDraws) {
  assets.Provide("art/land.svg", R"(<svg width="750" height="1334"><rect width="750" height="1334" fill="#3a8040"/>
    <path d="M0 0L750 1334M750 0L0 1334" stroke="#c0a060" stroke-width="23"/></svg>)");
  assets.Provide("scenes/battlefield.xml", R"(<Scene><Camera id="camera" orthographicSize="6.67"/>
    <SpriteRenderer sprite="land" rotation="8"/><Canvas><Image sprite="flag" size="120" y="400"/></Canvas></Scene>)");
  const std::string title = R"(<Image color="#000000"/><Image sprite="ui/glow" size="100"/>)";
  for (const bool ownCamera : {true, false}) {
    SCOPED_TRACE(ownCamera ? "under its own camera" : "under the standing one");
    LoadUi(title);
    driver.Run(0.1);
    GameWindow game(engine);
    Offscreen& window = game.window;
    Painter& painter = window.GetPainter();
    const int64_t foreseen = painter.ForeseenCount();
    engine.GetForesight().ForeseeSceneUnder("Battlefield", [&](SceneObject& field) -> const Camera* {
      Camera* camera = field.Find("camera")->Get<Camera>().Get();
      camera->SetOrthographicSize(10);
      camera->Object().SetWorldPosition({1.5f, -2});
      return ownCamera ? camera : nullptr;
    });
    while (painter.Foresees()) {
      window.DrawIfChanged(false);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(painter.ForeseenCount(), foreseen + 1) << "the land alone";

    SceneObject& field = scenes.Load("Battlefield")->Root();
    Camera* camera = field.Find("camera")->Get<Camera>().Get();
    camera->SetOrthographicSize(10);
    camera->Object().SetWorldPosition({1.5f, -2});
    const int64_t made = window.RasterisedCount();
    while (!window.DrawIfChanged(false)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(window.RasterisedCount(), made + (ownCamera ? 1 : 2)) << "the flag, and the land where it was not ready";
    if (!ownCamera) continue;
    EXPECT_EQ(painter.HeldFrameCount(), 0);
    Offscreen atOnce(engine);
    atOnce.GetPainter().HoldFrames(false);
    ASSERT_TRUE(atOnce.DrawIfChanged(false));
    EXPECT_EQ(DifferingPixels(window, atOnce), 0);
  }
}

// A frame is held for a second at most, by the clock that its painter is given: an offscreen one's is the game's, which
// a test steps, so that the frames held do not follow the machine's load. By a clock past that second, the frame waits
// for its pictures and draws at once.
TEST_F(DrawingTest, AFrameIsHeldForASecondAtMostByTheClockThatItsPainterIsGiven) {
  LoadUi(R"(<Image color="#204060"/><Image sprite="flag" size="600" rotation="10"/>)");
  driver.Run(0.1);
  Offscreen held(engine);
  EXPECT_FALSE(held.DrawIfChanged(false));
  EXPECT_TRUE(held.GetPainter().IsHolding());

  Offscreen late(engine);
  double seconds = 0;
  late.GetPainter().TimeHoldsBy([&seconds] { return seconds += 2; });
  EXPECT_TRUE(late.DrawIfChanged(false));
  EXPECT_EQ(late.GetPainter().HeldFrameCount(), 0);
}

// A picture begun before the game, for the size at which the first frame draws it, is that frame's, and looks as one
// that it made itself; one begun for another size, or of other colours, is not taken, and goes once a frame has drawn
// with nothing left to make.
TEST_F(DrawingTest, APictureBegunBeforeTheGameIsTheFirstFramesAndOneForAnotherSizeIsLetGo) {
  assets.Provide("art/land.svg", R"x(<svg width="750" height="1334"><rect width="750" height="1334" fill="#3a8040"/>
    <path d="M0 0L750 1334M750 0L0 1334" stroke="var(--road, #c0a060)" stroke-width="23"/></svg>)x");
  const auto land = assets.LoadSprite("land");
  const auto early = engine::EarlyPictures::Current();
  const auto colored = [&](const std::string& road) {
    return land->Recolored([&road](const std::string&) { return road; });
  };
  early->Begin(colored(""), land->Size(), 600);
  early->Begin(colored(""), land->Size(), 601);
  early->Begin(colored("#ffffff"), land->Size(), 600);
  LoadUi(R"(<Image color="#204060"/><Image sprite="land" size="600"/><Image sprite="flag" size="120" y="400"/>)");
  Offscreen window(engine);
  while (!window.DrawIfChanged(false)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(early->TakenCount(), 1);
  EXPECT_TRUE(early->IsEmpty()) << "what was not taken is let go of";

  Offscreen atOnce(engine);
  atOnce.GetPainter().HoldFrames(false);
  ASSERT_TRUE(atOnce.DrawIfChanged(false));
  EXPECT_EQ(early->TakenCount(), 1);
  EXPECT_EQ(DifferingPixels(window, atOnce), 0);
}

// Many small pictures and words that come together, as a choice of heroes or a lesson's dialog: foreseen to their large
// pictures only, the frame that shows them makes them all; foreseen whole, its pictures are made on other cores and its
// words at once, and the frame that shows them makes nothing and draws as one that made them itself.
TEST_F(DrawingTest, PicturesAndWordsForeseenWholeAreMadeBeforeTheFrameThatShowsThem) {
  std::string coming = R"(<Image color="#204060"/><Node id="coming" active="false">)";
  for (int i = 0; i < 12; ++i) {
    coming += R"(<Node palette="main=#ff10)" + std::to_string(10 + i) + R"("><Image sprite="flag" size="60" x=")" +
              std::to_string(-300 + 50 * i) + R"(" y="-300"/></Node>)";
  }
  coming += R"(<Text id="words" text="Choose your hero" fontSize="40" y="200"/></Node>)";
  LoadUi(coming);
  driver.Run(0.1);
  GameWindow game(engine);
  Offscreen& window = game.window;
  Painter& painter = window.GetPainter();
  const auto foresee = [&](engine::Foresight::Detail detail) {
    engine.GetForesight().Foresee(Named("coming"), detail);
    while (painter.Foresees()) {
      window.DrawIfChanged(false);
      EXPECT_FALSE(painter.IsHolding());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  foresee(engine::Foresight::Detail::Large);
  EXPECT_EQ(painter.ForeseenCount(), 0) << "none of them is large";
  foresee(engine::Foresight::Detail::Everything);
  EXPECT_EQ(painter.ForeseenCount(), 12);
  const int64_t made = window.RasterisedCount();
  const int64_t late = painter.LateCount();
  Named("coming").SetActive(true);
  ASSERT_TRUE(window.DrawIfChanged(false));
  EXPECT_FALSE(painter.IsHolding());
  EXPECT_EQ(window.RasterisedCount(), made) << "neither a picture nor a word";
  EXPECT_EQ(painter.LateCount(), late);
  Offscreen atOnce(engine);
  atOnce.GetPainter().HoldFrames(false);
  ASSERT_TRUE(atOnce.DrawIfChanged(false));
  EXPECT_EQ(atOnce.GetPainter().LateInLastFrame(), 13) << "unforeseen, the twelve pictures and the words, late";
  EXPECT_EQ(DifferingPixels(window, atOnce), 0);
}

// The words of a hidden object foreseen within a budget, as an overlay waiting to show makes them a share of each frame
// at a time: each call makes as many as the budget pays for and says whether any are left, and once none are, the frame
// that shows them makes none of them and draws as one that made them itself.
TEST_F(DrawingTest, WordsForeseenWithinABudgetAreMadeOverSeveralCallsBeforeTheFrameThatShowsThem) {
  std::string coming = R"(<Image color="#204060"/><Node id="coming" active="false">)";
  for (int i = 0; i < 5; ++i) {
    coming += R"(<Text text="Reward )" + std::to_string(i) + R"(" fontSize="30" y=")" + std::to_string(-200 + 80 * i) +
              R"("/>)";
  }
  coming += "</Node>";
  LoadUi(coming);
  driver.Run(0.1);
  GameWindow game(engine);
  Offscreen& window = game.window;
  Painter& painter = window.GetPainter();
  int calls = 0;
  for (bool done = false; !done && calls < 10; ++calls) {
    engine::FrameBudget share(2 * Painter::FORESEEN_WORD_SECONDS, false);
    done = engine.GetForesight().Foresee(Named("coming"), engine::Foresight::Detail::Everything, share);
    window.DrawIfChanged(false);
  }
  EXPECT_EQ(calls, 3) << "two words a call";
  const int64_t made = window.RasterisedCount();
  Named("coming").SetActive(true);
  ASSERT_TRUE(window.DrawIfChanged(false));
  EXPECT_EQ(window.RasterisedCount(), made) << "no word";
  EXPECT_EQ(painter.LateInLastFrame(), 0);
  Offscreen atOnce(engine);
  atOnce.GetPainter().HoldFrames(false);
  ASSERT_TRUE(atOnce.DrawIfChanged(false));
  EXPECT_EQ(atOnce.GetPainter().LateInLastFrame(), 5) << "unforeseen, the five words, late";
  EXPECT_EQ(DifferingPixels(window, atOnce), 0);
}

// A scene's file foreseen before it is loaded, its canvas filling the screen as the scene's does: loaded, its first
// frame makes nothing more.
TEST_F(DrawingTest, ASceneForeseenFromItsFileMakesNothingAtItsFirstFrame) {
  const std::string scene =
      R"(<Canvas><Image color="#204060"/><Image sprite="flag" size="700" rotation="5"/></Canvas>)";
  assets.Provide("scenes/coming.xml", "<Scene>" + scene + "</Scene>");
  LoadUi(R"(<Image color="#000000"/>)");
  GameWindow game(engine);
  Offscreen& window = game.window;
  Painter& painter = window.GetPainter();
  engine.GetForesight().ForeseeScene("Coming");
  while (painter.Foresees()) {
    window.DrawIfChanged(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(painter.ForeseenCount(), 1);
  const int64_t made = window.RasterisedCount();
  scenes.Load("Coming");
  ASSERT_TRUE(window.DrawIfChanged(false));
  EXPECT_EQ(window.RasterisedCount(), made);
}

// A template that is a screen's canvas itself and keeps its pictures, as the loading screen is, is foreseen filling the
// screen on its own, and what is made for it is kept through the scenes that replace one another before it shows.
TEST_F(DrawingTest, AnOverlayThatKeepsItsPicturesKeepsThoseForeseenForItUntilItShows) {
  const std::string overlay =
      R"(<Canvas keepsPictures="true"><Image sprite="flag" mode="cover" anchor="fill"/></Canvas>)";
  assets.Provide("templates/overlay.xml", overlay);
  assets.Provide("scenes/overlaid.xml", "<Scene>" + overlay + "</Scene>");
  const std::string other = R"(<Image color="#000000"/>)";
  LoadUi(other);
  GameWindow game(engine);
  Offscreen& window = game.window;
  Painter& painter = window.GetPainter();
  engine.GetForesight().Foresee(assets.LoadTemplate("overlay"));
  while (painter.Foresees()) {
    window.DrawIfChanged(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(painter.ForeseenCount(), 1);
  for (int scene = 0; scene < 3; ++scene) {
    LoadUi(other);
    window.DrawIfChanged(false);
  }
  const int64_t made = window.RasterisedCount();
  scenes.Load("Overlaid");
  ASSERT_TRUE(window.DrawIfChanged(false));
  EXPECT_EQ(window.RasterisedCount(), made);
}

// Objects made and hidden, as a popup built while its screen stands, are foreseen where they stand, within what is
// above them, as they would be shown: what is not active of itself within them stays unseen. Shown, they make
// nothing.
TEST_F(DrawingTest, ObjectsMadeAndHiddenAreForeseenWhereTheyStandAndMakeNothingWhenShown) {
  LoadUi(R"(<Image color="#204060"/><Node x="40" y="-100" scale="0.8">
    <Node id="popup" active="false" palette="main=#00ff00"><Image sprite="flag" size="500"/>
      <Image sprite="flag" size="400" y="300" active="false"/></Node></Node>)");
  driver.Run(0.1);
  Offscreen window(engine);
  Painter& painter = window.GetPainter();
  engine.GetForesight().Foresee(Named("popup"));
  EXPECT_FALSE(painter.Foresees()) << "no painter draws the game's frames";
  const engine::SceneTurnover turnover(engine, painter);
  window.DrawIfChanged(false);
  engine.GetForesight().Foresee(Named("popup"));
  while (painter.Foresees()) {
    window.DrawIfChanged(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(painter.ForeseenCount(), 1);
  const int64_t made = window.RasterisedCount();
  Named("popup").SetActive(true);
  ASSERT_TRUE(window.DrawIfChanged(false));
  EXPECT_EQ(window.RasterisedCount(), made);
  Offscreen atOnce(engine);
  atOnce.GetPainter().HoldFrames(false);
  ASSERT_TRUE(atOnce.DrawIfChanged(false));
  for (int y = 0; y < 1334; y += 2) {
    for (int x = 0; x < 750; x += 2) ASSERT_EQ(window.PixelAt(x, y), atOnce.PixelAt(x, y)) << x << ", " << y;
  }
}

// A picture shown already at another size, which would stand in for it while it grows in, is foreseen all the same at
// the size it will stand still at, as a popup's banner is once in: otherwise the frame that finds it standing still
// makes it then. The popup, grown in, makes nothing.
TEST_F(DrawingTest, APictureHeldAtAnotherSizeIsForeseenAtItsOwn) {
  LoadUi(R"(<Image color="#204060"/><Image sprite="flag" size="700" y="-300"/>
    <Node id="popup" active="false"><Image id="banner" sprite="flag" size="500" y="200"/></Node>)");
  driver.Run(0.1);
  Offscreen window(engine);
  Painter& painter = window.GetPainter();
  const engine::SceneTurnover turnover(engine, painter);
  while (!window.DrawIfChanged(false)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  engine.GetForesight().Foresee(Named("popup"));
  while (painter.Foresees()) {
    window.DrawIfChanged(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(painter.ForeseenCount(), 1) << "the 700 would stand in for the 500";
  const int64_t made = window.RasterisedCount();
  Named("popup").SetActive(true);
  for (const float scale : {0.8f, 0.9f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}) {
    Named("banner").SetScale(scale);
    window.DrawIfChanged(false);
    EXPECT_FALSE(painter.IsHolding());
  }
  EXPECT_EQ(window.RasterisedCount(), made);
}

// A picture of one colour throughout, as the lesson's shade is, is made small once and scaled to every size that it
// is shown at: the same pixels as the same picture made at each size, over the whole screen, in strips at fractional
// places and stretched one way, over land with a pattern.
TEST_F(DrawingTest, APictureOfOneColourIsMadeSmallAndLooksAsOneMadeAtItsSize) {
  ProvideLandAndShades();
  const auto drawn = [&](const std::string& sprite) {
    LoadUi(R"(<Image sprite="land" size="750 1334"/>
      <Image sprite=")" +
           sprite + R"(" mode="stretch" anchor="fill" color="#ffffffd0"/>
      <Image sprite=")" +
           sprite + R"(" mode="stretch" size="750 333.3" y="400.4"/>
      <Image sprite=")" +
           sprite + R"(" mode="stretch" size="117.7 901.2" x="-200.3" y="-10.6"/>
      <Image sprite=")" +
           sprite + R"(" mode="stretch" size="30 12" x="300" y="-600"/>)");
    driver.Run(0.1);
    auto picture = std::make_unique<Offscreen>(engine);
    picture->Draw();
    return picture;
  };
  const auto flat = drawn("flat");
  const auto sized = drawn("sized");
  EXPECT_LT(flat->GetPainter().HeldBytes(), sized->GetPainter().HeldBytes());
  EXPECT_EQ(DifferingPixels(*flat, *sized), 0);
}

// A shade stretched over the whole screen, as a victory's darkens over its board, is put together at the screen's size
// once it recurs, scaled straight into the picture kept: frame after frame as it darkens, translucent in part and
// tinted, it looks as the whole frame drawn at once does, before it is put together and after.
TEST_F(DrawingTest, AShadeStretchedOverTheScreenPutTogetherLooksAsOneDrawnAtOnce) {
  ProvideLandAndShades();
  LoadUi(R"(<Image sprite="land" size="750 1334"/>
    <Image id="shade" sprite="ui/fade" color="#231b36" anchor="fill" mode="stretch" alpha="0.05"/>
    <Image id="band" sprite="ui/glow" mode="stretch" size="750 333.3" y="400.4" alpha="0.05"/>)");
  driver.Run(0.1);
  Offscreen changing(engine);
  changing.GetPainter().HoldFrames(false);
  changing.DrawIfChanged(false);
  const int64_t heldBefore = changing.GetPainter().HeldBytes();
  for (const float alpha : {0.1f, 0.2f, 0.35f, 0.5f, 0.6f}) {
    Named("shade").SetAlpha(alpha);
    Named("band").SetAlpha(alpha);
    driver.Run(0.02);
    ASSERT_TRUE(changing.DrawIfChanged(false)) << alpha;
    Offscreen whole(engine);
    whole.Draw();
    ASSERT_EQ(DifferingPixels(changing, whole), 0) << alpha;
  }
  EXPECT_GT(changing.GetPainter().HeldBytes(), heldBefore + int64_t{4} * 750 * 1334) << "both are put together";
}

// As the fog's cloud drifts apart: it grows a little at every other frame as it fades, over land with a pattern. Each
// size is asked for in two frames, so that it would be put together into a picture of its own to keep; one that says
// it grows is scaled onto the screen at each and keeps none, with the very pixels of the frames that put it together.
TEST_F(DrawingTest, APictureThatGrowsAtEveryFrameKeepsNoPictureOfEachSizeAndLooksTheSame) {
  ProvideLandAndShades();
  LoadUi(R"(<Image sprite="land" size="750 1334"/>
    <Image id="cloud" sprite="ui/glow" size="240" color="#e0e8ff" x="-60.3" y="100.6"/>)");
  driver.Run(0.1);
  Offscreen growing(engine);
  Offscreen kept(engine);
  const auto draw = [&](Offscreen& picture, bool grows) {
    Named<Image>("cloud").SetGrowing(grows);
    return picture.DrawIfChanged(false);
  };
  for (Offscreen* picture : {&growing, &kept}) {
    picture->GetPainter().HoldFrames(false);
    draw(*picture, picture == &growing);
  }
  const int64_t growingBefore = growing.GetPainter().HeldBytes();
  const int64_t keptBefore = kept.GetPainter().HeldBytes();
  for (int step = 1; step <= 12; ++step) {
    Named("cloud").SetScale(1 + 0.02f * static_cast<float>((step + 1) / 2));
    Named("cloud").SetAlpha(1 - 0.05f * static_cast<float>(step));
    driver.Run(0.02);
    ASSERT_TRUE(draw(growing, true)) << step;
    ASSERT_TRUE(draw(kept, false)) << step;
    ASSERT_EQ(DifferingPixels(growing, kept), 0) << step;
  }
  EXPECT_GT(kept.GetPainter().HeldBytes() - keptBefore, int64_t{4} * 240 * 240 * 4) << "its sizes are put together";
  EXPECT_LT(growing.GetPainter().HeldBytes() - growingBefore, int64_t{4} * 240 * 240) << "no size of it is kept";
}

// As the lesson's shade does around a hole that closes in on a control: its four strips, of one colour throughout, are
// cut at every size from one picture of that colour, so that no size of them is made or put together as the hole
// moves, and each frame is drawn again only where a strip's edge moved, looking as the whole frame with the shade made
// at each size does.
TEST_F(DrawingTest, AShadeOfOneColourAroundAHoleThatMovesMakesNoPictureAndIsDrawnAgainOnlyWhereItsEdgesMoved) {
  ProvideLandAndShades();
  const auto load = [&](const std::string& sprite) {
    const auto strip = [&](const char* id, const char* size, const char* at) {
      return Format(R"(<Image id="{0}" sprite="{1}" mode="stretch" size="{2}" {3} color="#ffffffd0"/>)", id, sprite,
                    size, at);
    };
    LoadUi(R"(<Image sprite="land" size="750 1334"/>)" + strip("above", "750 567", R"(y="383.5")") +
           strip("below", "750 567", R"(y="-383.5")") + strip("left", "275 200", R"(x="-237.5")") +
           strip("right", "275 200", R"(x="237.5")"));
  };
  // The hole closes in from 1.25 of its size, 200 by 200, at fractional places.
  const auto place = [&](float factor) {
    const float half = 100 * factor;
    const float tall = (1334 / 2.0f - half);
    const float wide = (750 / 2.0f - half);
    Named("above").SetScale({1, tall / 567});
    Named("above").SetLocalPosition({0, half + tall / 2});
    Named("below").SetScale({1, tall / 567});
    Named("below").SetLocalPosition({0, -half - tall / 2});
    for (const char* side : {"left", "right"}) {
      Named(side).SetScale({wide / 275, 2 * half / 200});
      Named(side).SetLocalPosition({(side[0] == 'l' ? -1 : 1) * (half + wide / 2), 0});
    }
  };
  load("flat");
  place(1.25f);
  driver.Run(0.1);
  Offscreen changing(engine);
  changing.Draw();
  load("sized");
  place(1.25f);
  driver.Run(0.1);
  Offscreen sized(engine);
  sized.Draw();
  EXPECT_EQ(DifferingPixels(changing, sized), 0);
  load("flat");
  place(1.25f);
  driver.Run(0.1);
  changing.DrawIfChanged();
  const int64_t made = changing.RasterisedCount();
  for (const float factor : {1.23f, 1.2071f, 1.18f, 1.14f, 1.1033f, 1.07f, 1.04f, 1.02f, 1.01f, 1.0f}) {
    place(factor);
    driver.Run(0.02);
    ASSERT_TRUE(changing.DrawIfChanged()) << factor;
    EXPECT_EQ(changing.RasterisedCount(), made) << factor;
    // Around the hole, each edge moved by a few pixels: far less than the screen, or than the strips themselves.
    EXPECT_LT(changing.GetPainter().RedrawnArea(), 750 * 1334 / 10) << factor;
    Offscreen whole(engine);
    whole.Draw();
    ASSERT_EQ(DifferingPixels(changing, whole), 0) << factor;
  }
}

// What keeps its pictures, as the loading screen does, does not make them again when all scenes are replaced, nor
// the words that it showed, while the others' are made again; a word of it that it did not show then is made when
// it is shown.
TEST_F(DrawingTest, WhatKeepsItsPicturesDoesNotMakeThemAgainAfterAllScenesAreReplaced) {
  LoadUi(R"(<Image color="#204060"/><Node keepsPictures="true"><Image sprite="flag" size="500" y="200"/>
    <Text id="percent" text="40%" y="-100"/></Node><Image sprite="ui/glow" size="300" y="-300"/>
    <Text text="Beneath" y="-500"/>)");
  driver.Run(0.1);
  Offscreen picture(engine);
  picture.GetPainter().HoldFrames(false);
  picture.DrawIfChanged(false);
  const int64_t made = picture.RasterisedCount();
  const int64_t held = picture.GetPainter().HeldBytes();
  picture.GetPainter().LetGoOfAll();
  EXPECT_LT(picture.GetPainter().HeldBytes(), held);
  ASSERT_TRUE(picture.DrawIfChanged(false));
  EXPECT_EQ(picture.RasterisedCount(), made + 2) << "only the glow and the words beneath are made again";
  Offscreen whole(engine);
  whole.Draw();
  EXPECT_EQ(DifferingPixels(picture, whole), 0);

  Named<Text>("percent").SetText("41%");
  picture.GetPainter().LetGoOfAll();
  ASSERT_TRUE(picture.DrawIfChanged(false));
  EXPECT_EQ(picture.RasterisedCount(), made + 5) << "the new words, the glow and the words beneath";
}

TEST_F(DrawingTest, APictureIsDrawnAgainOnlyWhenSomethingOnItChanged) {
  LoadUi(
      R"(<Image id="back" color="#204060"/><Text id="words" text="Still"/><Image id="flag" sprite="flag" size="40"/>)");
  driver.Run(1);
  Offscreen picture(engine);
  EXPECT_TRUE(picture.DrawIfChanged());
  EXPECT_FALSE(picture.DrawIfChanged());
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"text", [&] { Named<Text>("words").SetText("Moved"); }},
      {"place", [&] { Named("flag").SetLocalPosition({3, 0}); }},
      {"colour", [&] { Named<Image>("back").SetColor(Color::WHITE); }},
      {"tint", [&] { Named("flag").SetTint({1, 0.5f, 0.5f, 1}); }},
      {"alpha", [&] { Named("flag").SetAlpha(0.5f); }},
      {"picture", [&] { Named<Image>("flag").SetSprite("ui/knob"); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    driver.Run(0.1);
    EXPECT_TRUE(picture.DrawIfChanged()) << what;
    EXPECT_FALSE(picture.DrawIfChanged()) << what;
  }
  EXPECT_EQ(picture.PixelAt(375, 667).ToHexRgb(), ColorAt(0, 0));
}

TEST_F(DrawingTest, WhatChangedIsDrawnOverTheLastFrameAsTheWholeFrameWouldBe) {
  LoadUi(R"(<Image color="#204060"/><Popup title="Changes"><Text id="words" text="Before"/><GreenButton text="OK"/>
    </Popup><Image id="flag" sprite="flag" size="37" x="-200" y="300"/><Image id="knob" sprite="ui/knob" y="-400"/>)");
  driver.Run(1);
  Offscreen changing(engine);
  changing.Draw();
  // Whether what changed lies away from the rest, which then need not be drawn again.
  const std::vector<std::pair<bool, std::function<void()>>> changes = {
      {false, [&] { Named<Text>("words").SetText("After"); }},
      {true, [&] { Named("flag").SetLocalPosition({-120.4f, 310}); }},
      {true, [&] { Named("knob").SetActive(false); }},
      {false, [&] { Named("flag").SetLocalPosition({0, 0}); }},
  };
  for (const auto& [isApart, change] : changes) {
    change();
    driver.Run(0.2);
    EXPECT_TRUE(changing.DrawIfChanged());
    Offscreen whole(engine);
    whole.Draw();
    if (isApart) EXPECT_LT(changing.GetPainter().DrawnCount() * 4, whole.GetPainter().DrawnCount());
    for (int y = 0; y < 1334; y += 2) {
      for (int x = 0; x < 750; x += 2) ASSERT_EQ(changing.PixelAt(x, y), whole.PixelAt(x, y)) << x << ", " << y;
    }
  }
}

// Snow over a still picture: the picture beneath it is kept, put back where the flakes were and are, and they are drawn
// again there alone. Whatever changes, beneath the snow or over it, the frame is the one a whole redraw gives.
TEST_F(DrawingTest, SnowOverAStillPictureIsDrawnOverWhatLiesBeneathItAsTheWholeFrameWouldBe) {
  std::string ui = R"(<Image color="#204060"/><Image id="dark" sprite="flag" size="1500 1700" alpha="0.6"/>)" +
                   RowsOfFlags(120, 120);
  ui += R"(<ParticleEmitter id="snow" sprite="ui/circle" color="white/0.9" loop="true" prewarm="true" rate="10"
             area="800 1400" lifetime="3 4" speed="60 120" angle="260" spread="30" particleSize="6 16"/>
           <Image id="panel" color="#e0c080" size="300 200" y="300"/><Text id="words" text="Over the snow"/>)";
  LoadUi(ui);
  driver.Run(1);
  Offscreen changing(engine);
  changing.Draw();
  // Whether only the snow moves, which then needs nothing beneath it drawn again.
  const Changes changes = {
      {"the snow falls, and what lies beneath it is kept", false, [] {}},
      {"the snow falls", true, [] {}},
      {"and again", true, [] {}},
      {"a flag beneath moves", false, [&] { Named("flag3").SetLocalPosition({-150, -300}); }},
      {"the snow falls over it", true, [] {}},
      {"the panel over the snow goes", false, [&] { Named("panel").SetActive(false); }},
      {"the words over it change", false, [&] { Named<Text>("words").SetText("Under the snow"); }},
      {"the snow falls where the panel was", true, [] {}},
      {"all beneath it darkens", false, [&] { Named("dark").SetAlpha(0.8f); }},
      {"the snow falls on the dark", true, [] {}},
  };
  ExpectEachChangeDrawnAsTheWholeFrame(changing, changes, 2);
}

// A light that begins to drift over a still board, as a victory's over its battle: the first frame that it drifts keeps
// the screen as it stands, the last frame drawn, as what lies beneath, and draws again beneath it only where the board
// changed or something lay over it then; frame after frame, the light turning and a figure moving beneath it, each
// frame is the one a whole redraw gives.
TEST_F(DrawingTest, ALightThatBeginsToDriftOverAStillBoardKeepsTheScreenAsItStandsBeneathIt) {
  std::string ui =
      R"(<Image color="#204060"/><Image sprite="flag" size="1500 1700" alpha="0.6"/>)" + RowsOfFlags(60, 240);
  ui += R"(<Text id="words" text="Over the board" y="500"/>
           <Image id="light" sprite="ui/glow" color="#ffd23f" size="700 900" drifts="true" active="false"/>
           <Image id="shade" sprite="ui/fade" color="#231b36" anchor="fill" mode="stretch" drifts="true"
                  active="false"/>)";
  LoadUi(ui);
  driver.Run(0.5);
  Offscreen changing(engine);
  changing.GetPainter().HoldFrames(false);
  changing.DrawIfChanged(false);
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"the light begins over the words, a flag moves",
       [&] {
         Named("light").SetActive(true);
         Named("flag3").SetLocalPosition({-150, -300});
       }},
      {"the light turns", [&] { Named("light").SetRotation(10); }},
      {"the shade begins, a flag moves",
       [&] {
         Named("shade").SetActive(true);
         Named("shade").SetAlpha(0.2f);
         Named("flag7").SetLocalPosition({100, 100});
       }},
      {"the words go, the light turns",
       [&] {
         Named("words").SetActive(false);
         Named("light").SetRotation(20);
       }},
      {"the shade darkens", [&] { Named("shade").SetAlpha(0.5f); }},
  };
  bool first = true;
  for (const auto& [what, change] : changes) {
    change();
    driver.Run(0.02);
    ASSERT_TRUE(changing.DrawIfChanged(false)) << what;
    Offscreen whole(engine);
    whole.Draw();
    ASSERT_EQ(DifferingPixels(changing, whole), 0) << what;
    if (std::exchange(first, false)) {
      EXPECT_LT(changing.GetPainter().DrawnCount() * 4, whole.GetPainter().DrawnCount()) << "the board kept: " << what;
    }
  }
}

// A popup over a still screen, as an announcement over the stage's map: its shade fades in over all of it, its banner
// grows and its rays turn. What lies beneath is kept and put back where the popup changes, and the popup alone is
// drawn again there; whatever changes, beneath it or in it, the frame is the one a whole redraw gives.
TEST_F(DrawingTest, APopupOverAStillScreenIsDrawnOverWhatLiesBeneathItKeptAsTheWholeFrameWouldBe) {
  std::string ui = R"(<Image color="#204060"/>)" + RowsOfFlags(120, 120);
  ui += R"(<Node id="popup" anchor="fill">
             <Image id="shade" color="#231b3699" anchor="fill" alpha="0.1" drifts="true"/>
             <Image id="rays" sprite="flag" size="500" alpha="0.6" drifts="true"/>
             <Text id="words" text="Battle!" y="-300"/>
           </Node>)";
  LoadUi(ui);
  driver.Run(1);
  Offscreen changing(engine);
  changing.Draw();
  // Whether only the popup changes, which then needs nothing beneath it drawn again.
  const Changes changes = {
      {"the shade darkens, and what lies beneath it is kept", false, [&] { Named("shade").SetAlpha(0.4f); }},
      {"the shade darkens", true, [&] { Named("shade").SetAlpha(0.7f); }},
      {"the rays grow and turn", true,
       [&] {
         Named("rays").SetScale(1.2f);
         Named("rays").SetRotation(-7.5f);
       }},
      {"and turn again", true, [&] { Named("rays").SetRotation(-15.25f); }},
      {"a flag beneath moves", false, [&] { Named("flag3").SetLocalPosition({-150, -300}); }},
      {"the rays turn over it", true, [&] { Named("rays").SetRotation(-20); }},
      {"the words change", true, [&] { Named<Text>("words").SetText("Victory!"); }},
      {"a flag beneath turns green", false, [&] { Named<Image>("flag0").SetColor(Color::GREEN); }},
      {"the shade fades", true, [&] { Named("shade").SetAlpha(0.2f); }},
      {"the shade is gone, and the rays alone drift", true, [&] { Named("shade").SetAlpha(0); }},
      {"the rays turn without it", true, [&] { Named("rays").SetRotation(-25); }},
  };
  ExpectEachChangeDrawnAsTheWholeFrame(changing, changes, 4);
}

TEST_F(DrawingTest, APlayingClipOrParticlesKeepTheLoopAwakeAndAStillPoseDoesNot) {
  assets.Provide("animators/pulse.xml", R"(<Animator><Trigger name="Go"/>
    <State name="Rest" loop="true"><To state="Pulse" when="Go"/></State>
    <State name="Pulse" next="Hold"><Track property="scale" keys="0:1 0.5:1.2 1:1"/></State>
    <State name="Hold" length="1"><Event time="0.5" call="Nothing"/></State></Animator>)");
  LoadScene(R"(<Node id="pulse" component="Animator" controller="pulse"/>
    <ParticleEmitter id="sparks" sprite="ui/knob" rate="0" burst="3" duration="0.5" lifetime="0.5"/>)");
  FrameLoop& frames = engine.Frames();
  const auto isAwake = [&] {
    frames.Step();
    return frames.SecondsToSpare(1) == 0;
  };
  driver.Run(1);
  EXPECT_FALSE(isAwake());
  Named<Animator>("pulse").SetTrigger("Go");
  EXPECT_TRUE(isAwake());
  // Held still, the clip still has its end to come.
  driver.Run(1.2);
  EXPECT_EQ(Named<Animator>("pulse").StateName(), "Hold");
  EXPECT_TRUE(isAwake());
  driver.Run(1);
  EXPECT_FALSE(isAwake());
  Named<ParticleEmitter>("sparks").Play();
  EXPECT_TRUE(isAwake());
  driver.Run(1.1);
  EXPECT_FALSE(isAwake());
}

TEST_F(DrawingTest, WhatAnOpaquePictureCoversIsLeftOutAndTheRestLooksTheSame) {
  assets.Provide("art/cover.svg",
                 R"(<svg width="200" height="200"><rect width="200" height="200" fill="#00ff00"/></svg>)");
  struct Case {
    const char* over;
    size_t hidden;
    const char* middle;
  };
  const Case cases[] = {
      // The flag covers the red square; the green one covers both, unless it lets them through or is turned.
      {R"(<Image sprite="cover"/>)", 2, "00FF00"},
      {R"(<Image sprite="cover" alpha="0.5"/>)", 1, "00807F"},
      {R"(<Image sprite="cover" rotation="30"/>)", 1, "00FF00"},
  };
  for (const auto& [over, hidden, middle] : cases) {
    LoadUi(
        Format(R"(<Image color="white"/><Image color="red" size="100"/><Image id="flag" sprite="flag" size="150"/>{0})",
               over));
    driver.Run(1);
    Offscreen picture(engine);
    picture.Draw();
    EXPECT_EQ(picture.GetPainter().HiddenCount(), hidden) << over;
    EXPECT_EQ(picture.PixelAt(395, 667).ToHexRgb(), middle) << over;
    EXPECT_EQ(picture.PixelAt(10, 10).ToHexRgb(), "FFFFFF") << over;
  }
}

TEST_F(DrawingTest, WhatAnOpaquePictureCoversInPartIsCutAwayAndTheRestLooksTheSame) {
  assets.Provide("art/cover.svg",
                 R"(<svg width="200" height="200"><rect width="200" height="200" fill="#00ff00"/></svg>)");
  assets.Provide("art/panel.svg",
                 R"(<svg width="200" height="120"><rect width="200" height="120" rx="30" fill="#00ff00"/></svg>)");
  assets.Provide(
      "art/glass.svg",
      R"(<svg width="300" height="300"><rect width="300" height="300" fill="#ff0000" opacity="0.5"/></svg>)");
  const auto take = [&](const std::string& over) {
    // A fill, a translucent picture and an opaque one, which the cover lies over in part only.
    LoadUi(
        Format(R"(<Image color="white"/><Image sprite="glass"/><Image id="flag" sprite="flag" size="120"/>{0})", over));
    driver.Run(1);
    auto picture = std::make_unique<Offscreen>(engine);
    picture->Draw();
    return picture;
  };
  const auto isClose = [](const Offscreen& a, const Offscreen& b, int step) {
    for (int y = 0; y < 1334; y += step) {
      for (int x = 0; x < 750; x += step) {
        const Color one = a.PixelAt(x, y);
        const Color other = b.PixelAt(x, y);
        for (const float difference : {one.r - other.r, one.g - other.g, one.b - other.b}) {
          if (std::abs(difference) > 3.5f / 255) return testing::AssertionFailure() << x << ", " << y;
        }
      }
    }
    return testing::AssertionSuccess();
  };
  // A cover opaque throughout, and a panel whose round corners let through what lies beneath them.
  for (const char* cover : {R"(sprite="cover" size="100")", R"(sprite="panel" width="200" height="120")"}) {
    const auto covered = take(Format(R"(<Image {0} x="30" y="20"/>)", cover));
    // Not quite opaque, it covers nothing, and gives nearly the same pixels: nothing beside the cover, above, below or
    // on either side of it, nor under its corners, is lost.
    const auto seeThrough = take(Format(R"(<Image {0} x="30" y="20" alpha="0.996"/>)", cover));
    EXPECT_TRUE(isClose(*covered, *seeThrough, 1)) << cover;
    EXPECT_EQ(covered->GetPainter().HiddenCount(), 0u) << cover;

    // Drawn again where it changed, over the frame before, it is the same.
    const auto again = take(Format(R"(<Image {0} x="30" y="20"/>)", cover));
    Named("flag").SetLocalPosition({-4, 0});
    driver.Run(0.1);
    ASSERT_TRUE(again->DrawIfChanged()) << cover;
    Offscreen whole(engine);
    whole.Draw();
    EXPECT_TRUE(isClose(*again, whole, 2)) << cover;
  }
}

// Round pictures, opaque inside their smoothed rims, overlap one another, a translucent picture and an opaque one, at
// places that fall anywhere within the groups of eight pixels by which what they cover is left out.
TEST_F(DrawingTest, WhatRoundPicturesDrawnLaterCoverIsLeftOutRowByRowAndTheRestLooksTheSame) {
  assets.Provide("art/disc.svg", R"(<svg width="91" height="91"><circle cx="45.5" cy="45.5" r="45" fill="#00ff00"/>
      <circle cx="45.5" cy="45.5" r="21" fill="#ffffff" opacity="0.5"/></svg>)");
  assets.Provide(
      "art/glass.svg",
      R"(<svg width="300" height="300"><rect width="300" height="300" fill="#ff0000" opacity="0.5"/></svg>)");
  const auto take = [&](const char* alpha) {
    std::string ui = R"(<Image color="white"/><Image sprite="glass"/><Image id="flag" sprite="flag" size="120"/>)";
    for (int i = 0; i < 7; ++i) {
      ui += Format(R"(<Image sprite="disc" x="{0}" y="{1}" alpha="{2}"/>)", -100 + 37 * i, 61 - 23 * i, alpha);
    }
    LoadUi(ui);
    driver.Run(1);
    auto picture = std::make_unique<Offscreen>(engine);
    picture->Draw();
    return picture;
  };
  const auto isClose = [](const Offscreen& a, const Offscreen& b) {
    for (int y = 0; y < 1334; ++y) {
      for (int x = 0; x < 750; ++x) {
        const Color one = a.PixelAt(x, y);
        const Color other = b.PixelAt(x, y);
        for (const float difference : {one.r - other.r, one.g - other.g, one.b - other.b}) {
          if (std::abs(difference) > 3.5f / 255) return testing::AssertionFailure() << x << ", " << y;
        }
      }
    }
    return testing::AssertionSuccess();
  };
  // Not quite opaque, they cover nothing.
  const auto seeThrough = take("0.996");
  const auto covered = take("1");
  EXPECT_TRUE(isClose(*covered, *seeThrough));

  // Drawn again where it changed, over the frame before, it is the same.
  Named("flag").SetLocalPosition({-5, 3});
  driver.Run(0.1);
  ASSERT_TRUE(covered->DrawIfChanged());
  Offscreen whole(engine);
  whole.Draw();
  EXPECT_TRUE(isClose(*covered, whole));
}

// The draw list walks the active objects in the order it kept of them for as long as none is added, moved, removed,
// shown or hidden: after each of those it holds what a list built afresh holds, in the same order.
TEST_F(DrawingTest, TheDrawListFollowsObjectsShownHiddenMovedAndRemoved) {
  LoadUi(R"(<Image id="a" color="#ff0000" size="100"/>
    <Node id="group"><Image id="b" color="#00ff00" size="100"/><Image id="c" color="#0000ff" size="100" active="false"/>
    </Node>
    <Image id="d" color="#ffffff" size="100"/>)");
  driver.Run(0.1);
  const auto namesOf = [](const DrawList& list) {
    std::vector<std::string> names;
    for (const DrawItem& item : list.Items()) names.push_back(item.object->Name());
    return names;
  };
  const auto afresh = [&] {
    DrawList list;
    list.Build(scenes.Roots(), engine.GetViewport());
    return namesOf(list);
  };
  std::vector<std::string> before = namesOf(engine.BuildDrawList());
  EXPECT_EQ(before, afresh());
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"shown", [&] { Named("c").SetActive(true); }},
      {"hidden", [&] { Named("a").SetActive(false); }},
      {"a group hidden", [&] { Named("group").SetActive(false); }},
      {"a group shown", [&] { Named("group").SetActive(true); }},
      {"moved first", [&] { Named("d").SetAsFirstSibling(); }},
      {"moved into the group", [&] { Named("d").SetParent(Named("group")); }},
      {"removed", [&] { Named("b").Destroy(); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    driver.Run(0.1);
    const std::vector<std::string> now = namesOf(engine.BuildDrawList());
    EXPECT_EQ(now, afresh()) << what;
    EXPECT_NE(now, before) << what;
    before = now;
  }
}

// As the kingdom's new buildings do: round glows swell and fade behind pictures opaque in their middles, over land
// with a pattern, one of them off the screen's edge in part.
TEST_F(DrawingTest, GlowsThatPulseBehindPicturesAreDrawnAgainOnlyWhereTheyAreSeenAndLookAsTheWholeFrameDoes) {
  LoadGlowsBehindHouses();
  driver.Run(1);
  Offscreen changing(engine);
  changing.Draw();
  // Swelling and fading together, then fading alone at one size.
  const std::pair<float, float> moments[] = {{0.92f, 0.44f}, {0.95f, 0.5f},  {0.99f, 0.62f}, {1.04f, 0.7f},
                                             {1.08f, 0.8f},  {1.08f, 0.75f}, {1.08f, 0.7f},  {1.02f, 0.6f}};
  for (const auto& [scale, alpha] : moments) {
    for (const char* glow : {"near", "edge"}) {
      Named(glow).SetScale(scale);
      Named(glow).SetAlpha(alpha);
    }
    driver.Run(0.1);
    ASSERT_TRUE(changing.DrawIfChanged()) << scale;
    Offscreen whole(engine);
    whole.Draw();
    for (int y = 0; y < 1334; ++y) {
      for (int x = 0; x < 750; ++x) ASSERT_EQ(changing.PixelAt(x, y), whole.PixelAt(x, y)) << x << ", " << y;
    }
    // Boxes around the glows at their largest would take 2 x 260 x 260 pixels; their clear corners and what the
    // houses hide are left out.
    EXPECT_LT(changing.GetPainter().RedrawnArea(), 2 * 260 * 260 * 3 / 4) << scale;
  }
}

// As the kingdom's glows do on a still screen, whose loops move only at the shared moments: a pulse that comes back
// to the lights it had puts back each part as the same calls drew it, and draws a light that is new, or any frame while
// the loops are not paced.
TEST_F(DrawingTest, APulseThatComesBackToItsLightsPutsBackThePartsAsTheyWereDrawnAndLooksAsTheWholeFrameDoes) {
  LoadGlowsBehindHouses(R"(<Image id="spark" sprite="ui/glow" size="40" x="-60" y="100" rotation="30"/>)");
  driver.Run(1);
  Offscreen changing(engine);
  changing.Draw();
  FrameLoop& frames = engine.Frames();
  const Painter& painter = changing.GetPainter();
  struct Step {
    float alpha;
    bool isPaced;
    // Whether its lights were drawn before, paced.
    bool wasDrawn;
  };
  const Step steps[] = {{0.55f, true, false}, {0.7f, true, false},  {0.85f, true, false}, {0.7f, true, true},
                        {0.55f, true, true},  {0.7f, true, true},   {0.85f, true, true},  {0.95f, true, false},
                        {0.7f, false, true},  {0.85f, false, true}, {0.95f, true, true},  {0.55f, true, true}};
  for (const auto& [alpha, isPaced, wasDrawn] : steps) {
    frames.SetAmbientPaced(isPaced);
    for (const char* glow : {"near", "edge"}) Named(glow).SetAlpha(alpha);
    // A turned spark that turns back to where it was, drawn by the changes around it.
    Named("spark").SetRotation(alpha * 100);
    ASSERT_TRUE(changing.DrawIfChanged()) << alpha;
    frames.SetAmbientPaced(false);
    Offscreen whole(engine);
    whole.Draw();
    for (int y = 0; y < 1334; ++y) {
      for (int x = 0; x < 750; ++x) ASSERT_EQ(changing.PixelAt(x, y), whole.PixelAt(x, y)) << x << ", " << y;
    }
    if (isPaced && wasDrawn) {
      EXPECT_EQ(painter.RestoredArea(), painter.RedrawnArea()) << alpha;
    } else {
      EXPECT_EQ(painter.RestoredArea(), 0) << alpha << isPaced;
    }
    EXPECT_GT(painter.RedrawnArea(), 0);
  }
  EXPECT_GT(painter.PartsHeldBytes(), 0);
  EXPECT_LE(painter.PartsHeldBytes(), 4 * painter.RedrawnArea() * 5);
}

// Whether a window's pixels (its rows from the top, as 0xRRGGBB) are the frame that a whole redraw of the screen gives
// while the loops are not paced; if not, the first pixel that differs. The loops' pacing is left as it was.
testing::AssertionResult ShowsTheWholeFrame(Engine& engine, const std::vector<uint32_t>& window) {
  const bool isPaced = engine.Frames().IsAmbientPaced();
  engine.Frames().SetAmbientPaced(false);
  Offscreen whole(engine);
  whole.Draw();
  engine.Frames().SetAmbientPaced(isPaced);
  for (int y = 0; y < 1334; ++y) {
    for (int x = 0; x < 750; ++x) {
      const uint32_t pixel = window[static_cast<size_t>(y) * 750 + x];
      const Color color{static_cast<float>((pixel >> 16) & 0xff) / 255, static_cast<float>((pixel >> 8) & 0xff) / 255,
                        static_cast<float>(pixel & 0xff) / 255, 1};
      if (color != whole.PixelAt(x, y)) {
        return testing::AssertionFailure()
               << x << ", " << y << ": " << color.ToHexRgb() << " where " << whole.PixelAt(x, y).ToHexRgb();
      }
    }
  }
  return testing::AssertionSuccess();
}

// A screen laid in memory by the software renderer, and a window that shows only the parts of it that it is handed.
struct HandedWindow {
  using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
  Surface screen{SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_RGB888), &SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(screen.get()),
                                                                  &SDL_DestroyRenderer};
  Painter painter{renderer.get(), screen.get()};
  std::vector<uint32_t> window = std::vector<uint32_t>(size_t{750} * 1334);

  // Copies the parts, as drawn, into the window; tells how many pixels they hold.
  int64_t Hand(const std::vector<SDL_Rect>& parts) {
    SDL_RenderFlush(renderer.get());
    int64_t area = 0;
    for (const SDL_Rect& part : parts) {
      for (int y = part.y; y < part.y + part.h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const char*>(screen->pixels) + y * screen->pitch);
        std::copy(row + part.x, row + part.x + part.w, window.begin() + y * 750 + part.x);
      }
      area += int64_t{part.w} * part.h;
    }
    return area;
  }
};

// As the window shows the kingdom's glows on a still screen: a part put back over the light that the last frame left
// there hands the window only the box around the pixels that differ, and what the window then shows is what a whole
// frame draws, through lights put back, new lights, a frame while the loops are not paced and a window that lost what
// it showed.
TEST_F(DrawingTest, APartPutBackOverTheLastLightHandsTheWindowOnlyThePixelsThatChanged) {
  LoadGlowsBehindHouses();
  driver.Run(1);
  HandedWindow shown;
  Painter& painter = shown.painter;
  FrameLoop& frames = engine.Frames();
  struct Step {
    float alpha;
    bool isPaced;
    bool isLost;
    // Put back over the light of the step before, which was put back or kept.
    bool isOverKept;
  };
  const Step steps[] = {{0.55f, true, false, false},  {0.7f, true, false, false},  {0.85f, true, false, false},
                        {0.7f, true, false, true},    {0.55f, true, false, true},  {0.7f, true, false, true},
                        {0.85f, false, false, false}, {0.7f, true, false, false},  {0.55f, true, false, true},
                        {0.7f, true, true, false},    {0.85f, true, false, false}, {0.7f, true, false, true}};
  ASSERT_TRUE(painter.Prepare(engine.BuildDrawList(), engine.GetViewport(), true));
  shown.Hand(painter.DrawChanges());
  for (const auto& [alpha, isPaced, isLost, isOverKept] : steps) {
    frames.SetAmbientPaced(isPaced);
    for (const char* glow : {"near", "edge"}) Named(glow).SetAlpha(alpha);
    if (isLost) painter.Invalidate();
    ASSERT_TRUE(painter.Prepare(engine.BuildDrawList(), engine.GetViewport(), true)) << alpha;
    const int64_t handed = shown.Hand(painter.DrawChanges());
    ASSERT_TRUE(ShowsTheWholeFrame(engine, shown.window)) << alpha;
    if (isOverKept) {
      EXPECT_EQ(painter.RestoredArea(), painter.RedrawnArea()) << alpha;
      EXPECT_LT(handed, painter.RedrawnArea()) << alpha;
    } else {
      EXPECT_GE(handed, painter.RedrawnArea()) << alpha;
    }
  }
}

// As the still kingdom goes round its pulse: a frame that follows the last one as a frame with the same calls followed
// one with the same calls a round before puts back the parts it put back then, with nothing more worked out; and what
// the window shows is what a whole frame draws through rounds, a light that is new, an unpaced frame, a window that
// lost what it showed and a screen opened over it.
TEST_F(DrawingTest, AStillScreenGoingRoundAsBeforePutsBackTheSamePartsAndLooksAsTheWholeFrameDoes) {
  LoadGlowsBehindHouses(R"(<Image id="spark" sprite="ui/glow" size="40" x="-60" y="100" rotation="30"/>)");
  driver.Run(1);
  HandedWindow shown;
  Painter& painter = shown.painter;
  FrameLoop& frames = engine.Frames();
  enum class Then { Open, Close, Lose, None };
  struct Step {
    float alpha;
    bool isPaced;
    Then then;
    bool isRepeated;
  };
  // A round of four frames. A step that puts back all of its parts, from the second light 0.7 on, is kept, and the
  // same step from the same frame is repeated from then on.
  const Step steps[] = {{0.55f, true, Then::None, false},
                        {0.7f, true, Then::None, false},
                        {0.85f, true, Then::None, false},
                        {0.7f, true, Then::None, false},
                        {0.55f, true, Then::None, false},
                        {0.7f, true, Then::None, false},
                        {0.85f, true, Then::None, false},
                        {0.7f, true, Then::None, true},
                        {0.55f, true, Then::None, true},
                        {0.7f, true, Then::None, true},
                        {0.85f, true, Then::None, true},
                        {0.7f, true, Then::None, true},
                        // A light that is new, and back from it.
                        {0.95f, true, Then::None, false},
                        {0.7f, true, Then::None, false},
                        {0.55f, true, Then::None, true},
                        // While something else moves the frame is its own, and the next follows one that is not known.
                        {0.7f, false, Then::None, false},
                        {0.85f, true, Then::None, false},
                        {0.7f, true, Then::None, true},
                        // A window that lost what it showed draws whole; what follows puts back over what that left.
                        {0.55f, true, Then::Lose, false},
                        {0.7f, true, Then::None, false},
                        {0.85f, true, Then::None, true},
                        {0.7f, true, Then::None, true},
                        // A screen opened over it, and closed: the parts kept went, and with them the steps kept.
                        {0.55f, true, Then::Open, false},
                        {0.7f, true, Then::Close, false},
                        {0.85f, true, Then::None, false},
                        {0.7f, true, Then::None, false},
                        {0.55f, true, Then::None, false},
                        {0.7f, true, Then::None, false}};
  ASSERT_TRUE(painter.Prepare(engine.BuildDrawList(), engine.GetViewport(), true));
  shown.Hand(painter.DrawChanges());
  assets.Provide("scenes/card.xml", R"(<Scene><Canvas><Image color="#204060" size="300"/></Canvas></Scene>)");
  int index = 0;
  for (const auto& [alpha, isPaced, then, isRepeated] : steps) {
    frames.SetAmbientPaced(isPaced);
    for (const char* glow : {"near", "edge"}) Named(glow).SetAlpha(alpha);
    Named("spark").SetRotation(alpha * 100);
    if (then == Then::Lose) painter.Invalidate();
    if (then == Then::Open) scenes.Load("Card", {.mode = LoadSceneMode::Additive});
    if (then == Then::Close) scenes.Unload("Card");
    ASSERT_TRUE(painter.Prepare(engine.BuildDrawList(), engine.GetViewport(), true)) << index;
    const int64_t handed = shown.Hand(painter.DrawChanges());
    ASSERT_TRUE(ShowsTheWholeFrame(engine, shown.window)) << index;
    EXPECT_EQ(painter.WasRepeated(), isRepeated) << index;
    if (isRepeated) {
      EXPECT_EQ(painter.RestoredArea(), painter.RedrawnArea()) << index;
      EXPECT_LT(handed, painter.RedrawnArea()) << index;
    }
    ++index;
  }
  frames.SetAmbientPaced(false);
}

// As a hero's card covers the kingdom and the session's offer shades it: beneath a screen that covers it wholly, the
// kingdom's glows pulse on and the window is handed nothing; beneath a shade with an opaque panel, only what shows
// through around the panel; and each step shows what a whole frame draws, the moment the screen in front closes too.
TEST_F(DrawingTest, AScreenCoveredByAnotherHandsTheWindowNothingAndOnlyWhatShowsThroughAShade) {
  LoadGlowsBehindHouses();
  driver.Run(1);
  // Tells how much the window was handed, or nothing when no frame was drawn, and checks it against a whole frame.
  HandedWindow shown;
  const auto step = [&](const char* what) -> std::optional<int64_t> {
    std::optional<int64_t> area;
    if (shown.painter.Prepare(engine.BuildDrawList(), engine.GetViewport(), true)) {
      area = shown.Hand(shown.painter.DrawChanges());
    }
    EXPECT_TRUE(ShowsTheWholeFrame(engine, shown.window)) << what;
    return area;
  };
  const auto pulse = [&](float alpha) {
    for (const char* glow : {"near", "edge"}) Named(glow).SetAlpha(alpha);
  };
  FrameLoop& frames = engine.Frames();
  frames.SetAmbientPaced(true);
  ASSERT_EQ(step("first"), 750 * 1334);
  for (const float alpha : {0.55f, 0.7f, 0.55f}) {
    pulse(alpha);
    EXPECT_GT(step("bare").value_or(0), 0);
  }
  assets.Provide("scenes/card.xml", R"(<Scene><Canvas><Image id="back" color="#204060"/>
    <Image id="panel" color="#e0c080" size="500 700"/></Canvas></Scene>)");
  SceneObject& card = scenes.Load("Card", {.mode = LoadSceneMode::Additive})->Root();
  EXPECT_EQ(step("the card opened"), 750 * 1334);
  for (const float alpha : {0.7f, 0.85f, 0.7f, 0.55f}) {
    pulse(alpha);
    EXPECT_EQ(step("beneath the card"), std::nullopt) << alpha;
  }
  // Unpaced too, as while something else moves.
  frames.SetAmbientPaced(false);
  pulse(0.95f);
  EXPECT_EQ(step("beneath the card, unpaced"), std::nullopt);
  frames.SetAmbientPaced(true);
  // What the card itself changes is drawn, and all that changed beneath it once it lets the kingdom through.
  card.Find("panel")->Get<engine::Image>()->SetColor(Color::GREEN);
  EXPECT_GT(step("the card's panel").value_or(0), 0);
  pulse(0.6f);
  card.Find("back")->SetAlpha(0.5f);
  EXPECT_GT(step("the card let through").value_or(0), 0);
  card.Find("back")->SetAlpha(1);
  EXPECT_GT(step("the card covering again").value_or(0), 0);
  scenes.Unload("Card");
  EXPECT_GT(step("the card closed").value_or(0), 0);
  // A shade over all, and a panel over the glow near the middle: what the panel covers is not drawn again, what the
  // shade lets through is.
  assets.Provide("scenes/offer.xml", R"(<Scene><Canvas><Image color="#00000080"/>
    <Image color="#e0c080" size="400" x="-60" y="100"/></Canvas></Scene>)");
  scenes.Load("Offer", {.mode = LoadSceneMode::Additive});
  EXPECT_GT(step("the offer opened").value_or(0), 0);
  pulse(0.7f);
  const int64_t bothThrough = step("both through the shade").value_or(0);
  EXPECT_GT(bothThrough, 0);
  Named("edge").SetAlpha(0.85f);
  const int64_t edgeAlone = step("the edge alone").value_or(0);
  EXPECT_GT(edgeAlone, 0);
  Named("near").SetAlpha(0.85f);
  EXPECT_EQ(step("the near glow, under the panel"), std::nullopt);
  pulse(0.55f);
  EXPECT_EQ(step("both, the near one under the panel").value_or(0), edgeAlone);
  scenes.Unload("Offer");
  EXPECT_GT(step("the offer closed").value_or(0), 0);
  frames.SetAmbientPaced(false);
}

// As the altars open over a still hero's card: the parts kept of the screen beneath go as another opens over it, and
// those of the one in front as it closes, rather than standing beside all that the next screen's first frame makes.
TEST_F(DrawingTest, ThePartsKeptOfAStillScreenGoWhenAnotherOpensOverItOrClosesInFront) {
  assets.Provide("art/house.svg", R"(<svg width="100" height="100"><rect x="10" y="20" width="80" height="80" rx="12"
      fill="#804020"/></svg>)");
  LoadUi(R"(<Image color="#3a8040"/><Image id="glow" sprite="ui/glow" size="240" color="#ffff00" x="-60" y="100"/>
    <Image sprite="house" size="160" x="-60" y="100"/>)");
  SceneObject& glow = Named("glow");
  driver.Run(1);
  Offscreen changing(engine);
  changing.Draw();
  FrameLoop& frames = engine.Frames();
  const auto pulse = [&] {
    frames.SetAmbientPaced(true);
    for (const float alpha : {0.55f, 0.7f, 0.55f, 0.7f}) {
      glow.SetAlpha(alpha);
      changing.DrawIfChanged();
    }
    frames.SetAmbientPaced(false);
    return changing.GetPainter().PartsHeldBytes();
  };
  const auto heldAfterTheNextFrame = [&] {
    driver.Run(0.1);
    EXPECT_TRUE(changing.DrawIfChanged());
    return changing.GetPainter().PartsHeldBytes();
  };
  ASSERT_GT(pulse(), 0);
  assets.Provide("scenes/over.xml", R"(<Scene><Canvas><Image color="#000000" size="300" y="-400"/></Canvas></Scene>)");
  scenes.Load("Over", {.mode = LoadSceneMode::Additive});
  EXPECT_EQ(heldAfterTheNextFrame(), 0);
  // The glow still pulses beside the screen over it.
  ASSERT_GT(pulse(), 0);
  scenes.Unload("Over");
  EXPECT_EQ(heldAfterTheNextFrame(), 0);
  EXPECT_GT(pulse(), 0) << "kept again for the screen left in front";
  // A screen whose scene stays loaded while it is closed, to open again at once, is shown again and closed again in
  // the same way.
  assets.Provide("scenes/kept.xml", R"(<Scene><Canvas id="screen" active="false"><Image color="#000000" size="300"
    y="-400"/></Canvas></Scene>)");
  SceneObject& kept = *scenes.Load("Kept", {.mode = LoadSceneMode::Additive})->Root().Find("screen");
  driver.Run(0.1);
  EXPECT_FALSE(changing.DrawIfChanged()) << "a closed screen draws nothing";
  EXPECT_GT(pulse(), 0);
  kept.SetActive(true);
  EXPECT_EQ(heldAfterTheNextFrame(), 0);
  ASSERT_GT(pulse(), 0);
  kept.SetActive(false);
  EXPECT_EQ(heldAfterTheNextFrame(), 0);
}

// As the kingdom gives way to the episode map: the pictures and the parts kept of the scenes replaced go before the
// next scene is built, rather than standing beside all that it and its first frame make until they age out.
TEST_F(DrawingTest, ThePicturesOfScenesReplacedGoBeforeTheNextIsBuilt) {
  assets.Provide("art/house.svg", R"(<svg width="100" height="100"><rect x="10" y="20" width="80" height="80" rx="12"
      fill="#804020"/></svg>)");
  LoadUi(R"(<Image color="#3a8040"/><Image id="glow" sprite="ui/glow" size="240" color="#ffff00" x="-60" y="100"/>
    <Image sprite="house" size="600" y="-200"/>)");
  driver.Run(1);
  Offscreen changing(engine);
  Painter& painter = changing.GetPainter();
  painter.HoldFrames(false);
  changing.DrawIfChanged(false);
  FrameLoop& frames = engine.Frames();
  frames.SetAmbientPaced(true);
  for (const float alpha : {0.55f, 0.7f, 0.55f, 0.7f}) {
    Named("glow").SetAlpha(alpha);
    changing.DrawIfChanged(false);
  }
  frames.SetAmbientPaced(false);
  const int64_t house = int64_t{4} * 600 * 600;
  ASSERT_GT(painter.HeldBytes(), house);
  ASSERT_GT(painter.PartsHeldBytes(), 0);

  std::vector<int64_t> heldWhileReplacing;
  scenes.WhenReplacing([&] {
    painter.LetGoOfAll();
    heldWhileReplacing = {painter.HeldBytes(), painter.PartsHeldBytes()};
  });
  assets.Provide("scenes/next.xml", R"(<Scene><Canvas><Image color="#203060"/><Image sprite="house" size="300"/>
    </Canvas></Scene>)");
  scenes.LoadAsync("Next");
  driver.Run(0.1);
  scenes.WhenReplacing(nullptr);
  ASSERT_TRUE(scenes.IsLoaded("Next"));
  EXPECT_THAT(heldWhileReplacing, ElementsAre(0, 0));
  // The next frame is drawn whole, over nothing kept of the last.
  ASSERT_TRUE(changing.DrawIfChanged(false));
  EXPECT_LT(painter.HeldBytes(), house) << "the last screen's pictures stood beside the next one's";
  Offscreen whole(engine);
  whole.Draw();
  for (int y = 0; y < 1334; y += 3) {
    for (int x = 0; x < 750; x += 3) ASSERT_EQ(changing.PixelAt(x, y), whole.PixelAt(x, y)) << x << ", " << y;
  }
}

TEST_F(DrawingTest, ATranslucentFillDimsOnlyWhereItLiesWithinItsClip) {
  // A veil over the left half of the screen, clipped to a box around the middle.
  LoadUi(
      R"(<Image color="#c08040"/><Node size="100" clip="true"><Image color="black" alpha="0.5" width="600" height="600"
    x="-300"/></Node>)");
  driver.Run(1);
  const struct {
    int x, y;
    const char* color;
  } pixels[] = {{-20, 0, "5F3F1F"}, {-49, 49, "5F3F1F"}, {-20, 60, "C08040"}, {20, 0, "C08040"}, {-60, 0, "C08040"}};
  for (const auto& [x, y, color] : pixels) EXPECT_EQ(ColorAt(x, y), color) << x << ", " << y;
}

TEST_F(DrawingTest, AShakeMovesTheWorldButNotTheUiAndEnds) {
  LoadScene(R"(<Camera id="camera"/><Node id="rock"/><Canvas><Node id="bar"/></Canvas>)");
  Named<Camera>("camera").Shake(40, 3, 0, 0.5f);
  driver.Run(0.1);
  EXPECT_THAT(Named("rock").ScreenPosition(), testing::Not(IsNear(375, 667)));
  EXPECT_THAT(Named("bar").ScreenPosition(), IsNear(375, 667));
  driver.Run(0.5);
  EXPECT_THAT(Named("rock").ScreenPosition(), IsNear(375, 667));
}

TEST_F(DrawingTest, HexCellsConvertBothWays) {
  LoadScene(R"(<TileLayer id="map" shape="hexagon" cellSize="2 1" swapAxes="true" pos="5 5"/>)");
  const auto& map = Named<TileLayer>("map");
  EXPECT_THAT(map.CellToWorld({2, 1}), IsNear(6.5, 7.5));
  for (const Vector2Int cell : {Vector2Int{0, 0}, {2, 1}, {-3, -1}, {4, -2}}) {
    for (const Vector2 inside : {Vector2{0.95f, 0}, {-0.95f, 0}, {0.45f, 0.48f}, {-0.45f, -0.48f}}) {
      EXPECT_EQ(map.WorldToCell(map.CellToWorld(cell) + inside), cell);
    }
  }
}

TEST_F(DrawingTest, ScriptedTilesFollowTheirNeighboursAndSortAmongFigures) {
  struct Road : ScriptedTile {
    Tile LookAt(const TileLayer& layer, Vector2Int cell, int) const override {
      return {.sprite = sprite, .scale = {layer.HasTile(cell + Vector2Int{0, 1}) ? -1.0f : 1.0f, 1}};
    }
    SpriteRef sprite;
  };
  LoadScene(
      R"(<SpriteRenderer id="hero" sprite="flag" pos="3 0.5" sortByY="true"/><TileLayer id="map" sortByY="true"/>)");
  const auto road = MakeRef<Road>();
  road->sprite = assets.LoadSprite("flag");
  Named<TileLayer>("map").SetTile({0, 0}, road);
  EXPECT_EQ(ColorAt(-20, 0), "FF0000");
  Named<TileLayer>("map").SetTile({0, 1}, road);
  EXPECT_EQ(ColorAt(-20, 0), "0000FF");
  EXPECT_THAT(DrawOrder(), ElementsAre("map", "hero", "map"));
}

TEST_F(DrawingTest, TurnedNeighboursAtAScaleThatIsNotWholeMeetWithoutAGap) {
  assets.Provide("art/square.svg",
                 R"(<svg width="10" height="10"><rect width="10" height="10" fill="#ffffff"/></svg>)");
  // A row of road tiles, each turned as its road runs, at a scale that puts no edge on a whole pixel. Turned or
  // not, the row covers the very same pixels: none left empty between two tiles, and none beyond the row's ends.
  const auto row = [&](int turn, float x, float y) {
    std::string tiles;
    for (int i = 0; i < 4; ++i) {
      tiles += Format(R"(<Image sprite="square" rotation="{0}" x="{1}" y="{2}" width="27.3" height="27.3"/>)", turn * i,
                      x + 27.3f * static_cast<float>(i), y);
    }
    LoadUi(R"(<Node scale="0.96 0.96">)" + tiles + "</Node>");
    Offscreen picture(engine);
    picture.Draw();
    std::string pixels;
    for (int column = 355; column <= 475; ++column) pixels += picture.PixelAt(column, 667).ToHexRgb() + " ";
    return pixels;
  };
  for (const float x : {0.3f, 0.5f, 0.7f}) {
    for (const float y : {0.0f, 0.4f}) {
      const std::string upright = row(0, x, y);
      const size_t first = upright.find("FFFFFF");
      ASSERT_NE(first, std::string::npos);
      EXPECT_EQ(upright.substr(first, upright.rfind("FFFFFF") - first).find("000000"), std::string::npos) << x;
      for (const int turn : {90, 180, 270}) EXPECT_EQ(row(turn, x, y), upright) << turn << " from " << x << ", " << y;
    }
  }
}

TEST_F(DrawingTest, ASlicedPanelPutTogetherOnceLooksAsItsNinePartsDoAndIsCopiedWhole) {
  // At places and sizes that fall on no whole pixel, tinted, translucent, and running off the screen's edge.
  LoadUi(R"(<Image color="#204060"/>
    <Image sprite="ui/inset" x="-200.3" y="300.6" width="201.7" height="93.4"/>
    <Image sprite="ui/inset" x="100.5" y="-80.2" width="333.3" height="140.9" tint="#a0ffc0"/>
    <Image sprite="ui/inset" x="0.4" y="-400" width="120" height="60" alpha="0.6"/>
    <Image sprite="ui/inset" x="-390.5" y="0" width="150" height="300"/>)");
  driver.Run(1);
  Offscreen picture(engine);
  picture.Draw();
  EXPECT_GT(picture.GetPainter().DrawnCount(), 5 * 5);
  std::vector<Color> first;
  for (int y = 0; y < 1334; ++y) {
    for (int x = 0; x < 750; ++x) first.push_back(picture.PixelAt(x, y));
  }
  picture.Draw();
  // The backdrop and one copy for each panel.
  EXPECT_EQ(picture.GetPainter().DrawnCount(), 5);
  for (int y = 0; y < 1334; ++y) {
    for (int x = 0; x < 750; ++x)
      ASSERT_EQ(picture.PixelAt(x, y), first[static_cast<size_t>(y * 750 + x)]) << x << ", " << y;
  }
}

TEST_F(DrawingTest, APictureCoveringABoxOfAnotherShapeIsRasterisedOnlyWhereItIsSeenAndLooksTheSame) {
  // The four bands, and the same across with a view box off its origin and a colour on its root.
  ProvideFourBands();
  assets.Provide("art/boxed.svg", R"(<svg fill="#00ff00" width="400" height="100" viewBox="-200 -50 400 100">
    <rect x="-200" y="-50" width="100" height="100" fill="#ff0000"/><rect x="-100" y="-50" width="100" height="100"/>
    <rect y="-50" width="100" height="100" fill="#0000ff"/><rect x="100" y="-50" width="100" height="100" fill="#fff"/>
    </svg>)");
  struct Case {
    const char* sprite;
    const char* size;
    // Two points of the box, either side of its middle, and what they show.
    int x, y;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"across", "400 100", 20, 0, "00FF00", "0000FF"},
      {"boxed", "400 100", 20, 0, "00FF00", "0000FF"},
      // The plane counts upward: the green band is above the blue one.
      {"down", "100 400", 0, -20, "00FF00", "0000FF"},
  };
  for (const auto& [sprite, size, x, y, before, after] : cases) {
    const auto pixels = [&](const std::string& elements) {
      LoadUi(R"(<Image color="#000000"/>)" + elements);
      driver.Run(0.1);
      Offscreen picture(engine);
      picture.Draw();
      std::vector<Color> seen;
      for (int down = 617; down < 717; ++down) {
        for (int across = 325; across < 425; ++across) seen.push_back(picture.PixelAt(across, down));
      }
      return std::pair(seen, picture.GetPainter().HeldBytes());
    };
    // The whole picture behind a box that cuts it, against the same picture covering the box.
    const auto [whole, wholeBytes] =
        pixels(Format(R"(<Node size="100" clip="true"><Image sprite="{0}" size="{1}"/></Node>)", sprite, size));
    const auto [part, partBytes] = pixels(Format(R"(<Image sprite="{0}" mode="cover" size="100"/>)", sprite));
    EXPECT_EQ(ColorAt(-x, -y), before) << sprite;
    EXPECT_EQ(ColorAt(x, y), after) << sprite;
    EXPECT_EQ(ColorAt(x * 3, y * 3), "000000") << sprite;
    // The 400 by 100 pixels of the whole picture are kept there; here only the 100 by 100 that are seen.
    EXPECT_GE(wholeBytes - partBytes, 4 * 300 * 100) << sprite;
    for (size_t i = 0; i < whole.size(); ++i) ASSERT_EQ(whole[i], part[i]) << sprite << " at " << i;
  }
}

// A picture that covers a box of another shape keeps the part that its alignment names: the foot of a tall one in a
// low box, or one end of a wide one.
TEST_F(DrawingTest, APictureCoveringABoxKeepsThePartItsAlignmentNames) {
  ProvideFourBands();
  struct Case {
    const char* sprite;
    const char* align;
    const char* seen;
  };
  const Case cases[] = {
      // The middle of the picture by itself, where the green band meets the blue one.
      {"down", "", "00FF00 0000FF"},
      {"down", R"(pictureAlign="0.5 0")", "FFFFFF FFFFFF"},
      {"down", R"(pictureAlign="0.5 1")", "FF0000 FF0000"},
      {"across", R"(pictureAlign="0 0.5")", "FF0000 FF0000"},
      {"across", R"(pictureAlign="1 0.5")", "FFFFFF FFFFFF"},
  };
  for (const auto& [sprite, align, seen] : cases) {
    LoadUi(Format(R"(<Image color="#000000"/><Image sprite="{0}" mode="cover" size="100" {1}/>)", sprite, align));
    driver.Run(0.1);
    Offscreen picture(engine);
    picture.Draw();
    // Two points either side of the box's middle, along the picture's long side, and one just beside the box.
    const bool isDown = std::string_view(sprite) == "down";
    const Color first = isDown ? picture.PixelAt(375, 647) : picture.PixelAt(355, 667);
    const Color second = isDown ? picture.PixelAt(375, 687) : picture.PixelAt(395, 667);
    EXPECT_EQ(first.ToHexRgb() + " " + second.ToHexRgb(), seen) << sprite << " " << align;
    EXPECT_EQ((isDown ? picture.PixelAt(375, 560) : picture.PixelAt(260, 667)).ToHexRgb(), "000000")
        << sprite << " " << align;
  }
}

TEST(PixelBlend, BlendsAsTheSoftwareRendererDoes) {
  EXPECT_TRUE(engine::PixelBlend::MatchesRenderer());
  EXPECT_TRUE(engine::PixelBlend::FillMatchesRenderer());
}

// A picture of 37 by 23 with a clear rim, a translucent band and an opaque inside of a gradient, over a screen of
// gentle gradients, on which a copy that falls a little differently at its edges still looks the same.
class TurnedCopy : public testing::Test {
 protected:
  using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

  TurnedCopy() {
    for (int y = 0; y < picture->h; ++y) {
      for (int x = 0; x < picture->w; ++x) {
        const bool isRim = x < 2 || y < 2 || x >= picture->w - 2 || y >= picture->h - 2;
        const uint32_t alpha = isRim ? 0 : (x < 8 ? 128 : 255);
        const auto red = static_cast<uint32_t>(x * 255 / picture->w);
        const auto green = static_cast<uint32_t>(y * 255 / picture->h);
        Row(*picture, y)[x] = isRim ? 0 : (alpha << 24) | (red << 16) | (green << 8) | 0x40;
      }
    }
    for (int y = 0; y < SIDE; ++y) {
      for (int x = 0; x < SIDE; ++x) {
        Row(*screen, y)[x] =
            0xff000000 | static_cast<uint32_t>(60 + x) << 16 | static_cast<uint32_t>(180 - y) << 8 | 0x80;
      }
    }
  }

  static uint32_t* Row(SDL_Surface& surface, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<char*>(surface.pixels) + y * surface.pitch);
  }
  Surface Copy() const { return {SDL_ConvertSurface(screen.get(), screen->format, 0), &SDL_FreeSurface}; }
  // The screen with the picture drawn on it by the renderer: turned about its centre and mirrored where `turned` is
  // given, copied straight (the renderer's other path) where it is not.
  struct Turn {
    double angle;
    SDL_RendererFlip flip;
  };
  Surface Theirs(const SDL_FRect& to, SDL_Color tint, std::optional<Turn> turned) const {
    Surface theirs = Copy();
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(theirs.get()),
                                                                          &SDL_DestroyRenderer);
    const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture(
        SDL_CreateTextureFromSurface(renderer.get(), picture.get()), &SDL_DestroyTexture);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.get(), tint.a);
    if (turned) {
      SDL_RenderCopyExF(renderer.get(), texture.get(), nullptr, &to, turned->angle, nullptr, turned->flip);
    } else {
      SDL_RenderCopyF(renderer.get(), texture.get(), nullptr, &to);
    }
    SDL_RenderFlush(renderer.get());
    return theirs;
  }
  void Ours(SDL_Surface& onto, const SDL_FRect& to, double angle, SDL_RendererFlip flip, SDL_Color tint,
            const SDL_Rect& clip) const {
    engine::PixelBlend::BlendTurned(static_cast<const uint32_t*>(picture->pixels), picture->pitch, picture->w,
                                    picture->h, tint, onto, to, angle, (flip & SDL_FLIP_HORIZONTAL) != 0,
                                    (flip & SDL_FLIP_VERTICAL) != 0, clip);
  }

  // Draws onto a copy of the screen eight pixels at a time and onto another four or one at a time, expects the two
  // alike to the last bit, and tells how many pixels of the screen the drawing changed.
  int64_t WideAsNarrow(const std::function<void(SDL_Surface&)>& draw) const {
    const Surface wide = Copy();
    draw(*wide);
    engine::PixelBlend::AllowWide(false);
    const Surface narrow = Copy();
    draw(*narrow);
    engine::PixelBlend::AllowWide(true);
    int64_t changed = 0;
    for (int y = 0; y < SIDE; ++y) {
      for (int x = 0; x < SIDE; ++x) {
        if (Row(*wide, y)[x] != Row(*narrow, y)[x]) {
          ADD_FAILURE() << "apart at " << x << ", " << y;
          return 0;
        }
        changed += Row(*wide, y)[x] != Row(*screen, y)[x];
      }
    }
    return changed;
  }

  // Where a picture goes, turned and mirrored so, and tinted.
  struct Case {
    SDL_FRect to;
    double angle;
    SDL_RendererFlip flip;
    SDL_Color tint;
  };

  static constexpr int SIDE = 120;
  Surface picture{SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface};
  Surface screen{SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_RGB888), &SDL_FreeSurface};
};

TEST_F(TurnedCopy, LooksAsTheRenderersTurnedCopyDoesTurnedScaledMirroredAndTinted) {
  const Case cases[] = {
      {{30, 40, 37, 23}, 30, SDL_FLIP_NONE, {255, 255, 255, 255}},
      {{20, 30, 74.5f, 46.2f}, -75, SDL_FLIP_NONE, {255, 255, 255, 255}},
      {{35, 45, 30, 18}, 160, SDL_FLIP_HORIZONTAL, {255, 255, 255, 255}},
      {{25.3f, 38.7f, 55, 35}, 12.5, SDL_FLIP_VERTICAL, {200, 120, 60, 150}},
      {{40, 50, 37, 23}, 90, SDL_FLIP_NONE, {255, 255, 255, 90}},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(Format("{0} degrees, {1}x{2}, flip {3}", one.angle, one.to.w, one.to.h, static_cast<int>(one.flip)));
    const Surface theirs = Theirs(one.to, one.tint, Turn{one.angle, one.flip});
    const Surface ours = Copy();
    Ours(*ours, one.to, one.angle, one.flip, one.tint, {0, 0, SIDE, SIDE});
    // Alike but for the smoothing of the edges, where either may take a pixel that the other leaves, for the
    // renderer's rounding of where a turned picture goes, which can move it by a pixel, and for its second smoothing
    // of one that is both scaled and turned, which blurs it a little more. Turned the wrong way, mirrored across the
    // wrong side or half a picture off, they are tens of levels apart.
    int64_t changed = 0;
    for (int y = 0; y < SIDE; ++y) {
      for (int x = 0; x < SIDE; ++x) changed += ((Row(*theirs, y)[x] ^ Row(*screen, y)[x]) & 0xffffff) != 0;
    }
    int64_t fewestFar = INT64_MAX;
    double leastApart = INFINITY;
    for (int moveY = -1; moveY <= 1; ++moveY) {
      for (int moveX = -1; moveX <= 1; ++moveX) {
        int64_t apart = 0;
        int64_t far = 0;
        for (int y = 1; y < SIDE - 1; ++y) {
          for (int x = 1; x < SIDE - 1; ++x) {
            const uint32_t a = Row(*theirs, y)[x];
            const uint32_t b = Row(*ours, y + moveY)[x + moveX];
            int most = 0;
            for (int shift = 0; shift < 24; shift += 8) {
              const int difference =
                  std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff));
              apart += difference;
              most = std::max(most, difference);
            }
            far += most > 48;
          }
        }
        fewestFar = std::min(fewestFar, far);
        leastApart = std::min(leastApart, static_cast<double>(apart) / (3.0 * static_cast<double>(changed)));
      }
    }
    EXPECT_GT(changed, 300);
    EXPECT_LT(fewestFar, changed / 20);
    EXPECT_LT(leastApart, 12.0);
  }
}

TEST_F(TurnedCopy, GivesTheSamePixelsHoweverItIsClipped) {
  const SDL_FRect to{21.5f, 33.25f, 61, 39};
  const Surface whole = Copy();
  Ours(*whole, to, 37, SDL_FLIP_HORIZONTAL, {255, 255, 255, 255}, {0, 0, SIDE, SIDE});
  const Surface pieces = Copy();
  for (const SDL_Rect& piece :
       {SDL_Rect{0, 0, 50, 47}, SDL_Rect{50, 0, 70, 47}, SDL_Rect{0, 47, 61, 73}, SDL_Rect{61, 47, 59, 73}}) {
    Ours(*pieces, to, 37, SDL_FLIP_HORIZONTAL, {255, 255, 255, 255}, piece);
  }
  for (int y = 0; y < SIDE; ++y) {
    for (int x = 0; x < SIDE; ++x) ASSERT_EQ(Row(*whole, y)[x], Row(*pieces, y)[x]) << x << ", " << y;
  }
  EXPECT_NE(std::memcmp(whole->pixels, screen->pixels, static_cast<size_t>(screen->pitch * SIDE)), 0);
}

// Eight pixels at a time, a turned copy takes the very pixels that it takes four at a time: a picture of noise with
// every coverage, turned through each quarter, scaled up and down, mirrored, tinted, and running off the screen's
// edges, where the picture's own edge pixels are smoothed towards clear ones.
TEST_F(TurnedCopy, TakesTheSamePixelsEightAtATimeAsFourAtATime) {
  uint32_t seed = 12345;
  for (int y = 0; y < picture->h; ++y) {
    for (int x = 0; x < picture->w; ++x) {
      seed = seed * 1664525 + 1013904223;
      const uint32_t alpha = (seed >> 24) < 64 ? 0 : (seed >> 24) < 128 ? 255 : seed >> 24;
      Row(*picture, y)[x] = (alpha << 24) | ((seed >> 4) & 0xffffff);
    }
  }
  const Case cases[] = {
      {{30, 40, 37, 23}, 30, SDL_FLIP_NONE, {255, 255, 255, 255}},
      {{20.4f, 30.7f, 74.5f, 46.2f}, -75, SDL_FLIP_NONE, {255, 255, 255, 255}},
      {{35, 45, 9, 5}, 160, SDL_FLIP_HORIZONTAL, {255, 255, 255, 255}},
      {{25.3f, 38.7f, 55, 35}, 212.5, SDL_FLIP_VERTICAL, {200, 120, 60, 150}},
      {{-20.5f, -10.25f, 90, 60}, 291, SDL_FLIP_NONE, {255, 255, 255, 90}},
      {{80.75f, 90.5f, 120, 70}, 3, SDL_FLIP_HORIZONTAL, {255, 255, 255, 255}},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(Format("{0} degrees, {1}x{2}", one.angle, one.to.w, one.to.h));
    const int64_t changed = WideAsNarrow(
        [&](SDL_Surface& onto) { Ours(onto, one.to, one.angle, one.flip, one.tint, {3, 5, SIDE - 9, SIDE - 7}); });
    EXPECT_GT(changed, 20);
  }
}

// A turned picture that covers much of the screen, as a victory's rays do, is laid in bands of rows on several cores:
// it takes the very pixels that one core lays, and so does one laid on another thread while the helpers are busy.
TEST(PixelBlend, ALargeTurnedPictureLaidOnSeveralCoresTakesThePixelsOfOne) {
  using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
  const auto row = [](SDL_Surface& surface, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<char*>(surface.pixels) + y * surface.pitch);
  };
  constexpr int SIDE = 700;
  const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 90, 90, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
  const Surface screen(SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_RGB888), &SDL_FreeSurface);
  uint32_t seed = 777;
  for (int y = 0; y < picture->h; ++y) {
    for (int x = 0; x < picture->w; ++x) {
      seed = seed * 1664525 + 1013904223;
      const uint32_t alpha = (seed >> 24) < 64 ? 0 : (seed >> 24) < 128 ? 255 : seed >> 24;
      row(*picture, y)[x] = (alpha << 24) | ((seed >> 4) & 0xffffff);
    }
  }
  for (int y = 0; y < SIDE; ++y) {
    for (int x = 0; x < SIDE; ++x) row(*screen, y)[x] = 0xff000000 | static_cast<uint32_t>(x * 7 + y * 13);
  }
  const auto copy = [&] { return Surface(SDL_ConvertSurface(screen.get(), screen->format, 0), &SDL_FreeSurface); };
  const auto lay = [&](SDL_Surface& onto, double angle, SDL_Color tint) {
    engine::PixelBlend::BlendTurned(static_cast<const uint32_t*>(picture->pixels), picture->pitch, picture->w,
                                    picture->h, tint, onto, {-40.5f, 25.25f, 760, 610}, angle, false, false,
                                    {0, 3, SIDE, SIDE - 10});
  };
  const auto expectAlike = [&](SDL_Surface& one, SDL_Surface& other) {
    int64_t changed = 0;
    for (int y = 0; y < SIDE; ++y) {
      for (int x = 0; x < SIDE; ++x) {
        ASSERT_EQ(row(one, y)[x], row(other, y)[x]) << x << ", " << y;
        changed += row(one, y)[x] != row(*screen, y)[x];
      }
    }
    EXPECT_GT(changed, 200000);
  };
  for (const double angle : {7.5, -33.0, 181.0}) {
    SCOPED_TRACE(Format("{0} degrees", angle));
    const SDL_Color tint{255, 230, 120, 200};
    engine::PixelBlend::AllowBands(false);
    const Surface alone = copy();
    lay(*alone, angle, tint);
    engine::PixelBlend::AllowBands(true);
    const Surface banded = copy();
    lay(*banded, angle, tint);
    expectAlike(*alone, *banded);
    const Surface here = copy();
    const Surface there = copy();
    std::thread other([&] { lay(*there, angle, tint); });
    lay(*here, angle, tint);
    other.join();
    expectAlike(*alone, *here);
    expectAlike(*alone, *there);
  }
}

TEST_F(TurnedCopy, ScaledIsTheRenderersOwnPixelsWhereverItLiesHoweverItIsClipped) {
  struct Case {
    SDL_FRect to;
    SDL_Color tint;
  };
  // Larger than the screen on every side, as the night's dark is, with its edges out of sight or in it; past one or
  // two sides; faded and tinted; within the screen, grown, shrunk, stretched one way, between pixels, as a popup
  // scaling in and a picture standing in for another size are.
  const Case cases[] = {
      {{10, 12, 55, 31}, {255, 255, 255, 255}},
      {{30.7f, 40.2f, 31, 19}, {255, 255, 255, 255}},
      {{4.5f, 6.5f, 111.4f, 100.9f}, {200, 150, 255, 180}},
      {{60.5f, 70.9f, 37, 11}, {255, 255, 255, 255}},
      {{1, 100, 118, 19}, {255, 255, 255, 90}},
      {{50, 20, 19, 70}, {90, 255, 160, 255}},
      {{-30.6f, -20.2f, 190.7f, 161.9f}, {255, 255, 255, 255}},
      {{-5, 12.5f, 97, 131}, {255, 255, 255, 255}},
      {{-3.4f, -2.2f, 127, 125}, {255, 255, 255, 255}},
      {{-40, -90, 300, 260}, {255, 255, 255, 200}},
      {{-1, -1, 122, 122}, {255, 255, 255, 255}},
      {{40.8f, -7.3f, 29, 19}, {255, 255, 255, 255}},
      {{-61, -44, 250, 233}, {180, 90, 220, 140}},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(Format("{0},{1} {2}x{3}", one.to.x, one.to.y, one.to.w, one.to.h));
    const Surface theirs = Theirs(one.to, one.tint, std::nullopt);
    const SDL_Rect to{static_cast<int>(one.to.x), static_cast<int>(one.to.y), static_cast<int>(one.to.w),
                      static_cast<int>(one.to.h)};
    const Surface ours = Copy();
    for (const SDL_Rect& piece :
         {SDL_Rect{0, 0, 50, 47}, SDL_Rect{50, 0, 70, 47}, SDL_Rect{0, 47, 61, 73}, SDL_Rect{61, 47, 59, 73}}) {
      engine::PixelBlend::BlendScaled(static_cast<const uint32_t*>(picture->pixels), picture->pitch, picture->w,
                                      picture->h, one.tint, false, *ours, to, piece);
    }
    int64_t changed = 0;
    for (int y = 0; y < SIDE; ++y) {
      for (int x = 0; x < SIDE; ++x) {
        changed += ((Row(*theirs, y)[x] ^ Row(*screen, y)[x]) & 0xffffff) != 0;
        ASSERT_EQ(Row(*ours, y)[x] & 0xffffff, Row(*theirs, y)[x] & 0xffffff) << x << ", " << y;
      }
    }
    EXPECT_GT(changed, 250);
  }
}

// Eight pixels at a time, a scaled copy takes the very pixels that it takes one at a time: pictures of noise with every
// coverage, wholly clear and wholly covering among them, of odd sizes down to two pixels across and one high; grown,
// shrunk, stretched one way and running off the screen's edges; plain, faded, tinted and copied; in clipped pieces of
// odd widths.
TEST_F(TurnedCopy, ScaledTakesTheSamePixelsEightAtATimeAsOneAtATime) {
  struct Case {
    int width;
    int height;
    SDL_Rect to;
    SDL_Color tint;
    bool isCopied;
  };
  const Case cases[] = {
      {37, 23, {10, 12, 55, 31}, {255, 255, 255, 255}, false},
      {37, 23, {30, 40, 19, 13}, {255, 255, 255, 255}, false},
      {37, 23, {-30, -20, 190, 161}, {200, 150, 255, 180}, false},
      {53, 9, {3, 100, 117, 19}, {255, 255, 255, 90}, false},
      {5, 41, {50, 20, 13, 70}, {90, 255, 160, 255}, false},
      {2, 1, {7, 7, 101, 3}, {255, 255, 255, 255}, false},
      {3, 2, {-5, 60, 61, 29}, {255, 255, 255, 255}, true},
      {37, 23, {21, 33, 77, 49}, {255, 255, 255, 255}, true},
      {61, 47, {1, 1, 29, 17}, {255, 255, 255, 255}, false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(Format("{0}x{1} onto {2},{3} {4}x{5}", one.width, one.height, one.to.x, one.to.y, one.to.w, one.to.h));
    const Surface noise{SDL_CreateRGBSurfaceWithFormat(0, one.width, one.height, 32, SDL_PIXELFORMAT_ARGB8888),
                        &SDL_FreeSurface};
    uint32_t seed = static_cast<uint32_t>(one.width * 7919 + one.height);
    for (int y = 0; y < noise->h; ++y) {
      for (int x = 0; x < noise->w; ++x) {
        seed = seed * 1664525 + 1013904223;
        const uint32_t alpha = (seed >> 24) < 64 ? 0 : (seed >> 24) < 128 ? 255 : seed >> 24;
        Row(*noise, y)[x] = one.isCopied ? 0xff000000 | (seed >> 4) : (alpha << 24) | ((seed >> 4) & 0xffffff);
      }
    }
    const auto draw = [&](SDL_Surface& onto) {
      for (const SDL_Rect& piece :
           {SDL_Rect{0, 0, 51, 47}, SDL_Rect{51, 0, 69, 47}, SDL_Rect{0, 47, 61, 73}, SDL_Rect{61, 47, 59, 73}}) {
        engine::PixelBlend::BlendScaled(static_cast<const uint32_t*>(noise->pixels), noise->pitch, noise->w, noise->h,
                                        one.tint, one.isCopied, onto, one.to, piece);
      }
    };
    EXPECT_GT(WideAsNarrow(draw), 150);
  }
}

}  // namespace
}  // namespace velmora
