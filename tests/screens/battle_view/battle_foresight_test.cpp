#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "app/game_setup.h"
#include "core/di/container.h"
#include "engine/animation/timeline.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_manager.h"
#include "engine/window/scene_turnover.h"
#include "game/session/scenes/scene_names.h"
#include "screens/battle_view/scene/battle_foresight.h"

namespace velmora {
namespace {

// The game from the title's "New Game" tapped, with the battle's foresight or without it, its frames drawn in a window
// as the game's are from the title on.
struct FromNewGame {
  explicit FromNewGame(bool foreseen) {
    game.Wait("\"New Game\"");
    if (!foreseen) game.GetContainer().Resolve<BattleForesight>().Dispose();
    window.emplace(game.GetEngine());
    turnover.emplace(game.GetEngine(), window->GetPainter());
    window->DrawIfChanged(false);
    game.Tap("\"New Game\"");
  }

  engine::Painter& Painter() { return window->GetPainter(); }
  engine::SceneManager& Scenes() { return game.GetContainer().Resolve<engine::SceneManager>(); }

  // One frame of the game's, drawn, with what it foresaw made.
  void Frame() {
    game.Run(1.0 / 60);
    window->DrawIfChanged(false);
    while (Painter().Foresees()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      window->DrawIfChanged(false);
    }
  }

  engine::Driver game{{.install = InstallApplication, .start = StartGame}};
  std::optional<engine::Offscreen> window;
  std::optional<const engine::SceneTurnover> turnover;
};

// The first frame of the old guard's battle, where the game's frames are drawn from the title on: how many pictures
// were foreseen before it, and its pixels once the words that it left for the frames after
// it, at the same moment of the game, are drawn.
struct FirstFrame {
  int64_t foreseen = 0;
  std::vector<Color> pixels;
};

FirstFrame TheBattlesFirstFrame(bool foreseen) {
  FromNewGame game(foreseen);
  engine::Offscreen& window = *game.window;
  engine::Painter& painter = game.Painter();
  engine::SceneManager& scenes = game.Scenes();
  for (int step = 0; step < 4000 && !scenes.Find(BATTLE_SCENE); ++step) game.Frame();
  EXPECT_TRUE(scenes.Find(BATTLE_SCENE)) << "the battle follows the night";
  FirstFrame first;
  first.foreseen = painter.ForeseenCount();
  while (!window.DrawIfChanged(false)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The words that the frame left for the frames after it, at the same moment, however loaded the machine.
  for (int still = 0, frame = 0; still < 3 && frame < 200; ++frame) {
    still = window.DrawIfChanged(false) || painter.MakesAhead() ? 0 : still + 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  for (int y = 0; y < 1334; ++y) {
    for (int x = 0; x < 750; ++x) first.pixels.push_back(window.PixelAt(x, y));
  }
  return first;
}

// The battle's scenery, its sky, floor and vista as large as the screen, is made while the night plays before it,
// under the battle's own camera framing its board, so that the battle's first frame makes it no more, and looks as
// one that made it itself, pixel for pixel.
TEST(BattleForesight, TheFirstBattlesSceneryIsMadeWhileTheNightPlaysAtTheSizeThatItsFirstFrameDraws) {
  const FirstFrame unforeseen = TheBattlesFirstFrame(false);
  const FirstFrame foreseen = TheBattlesFirstFrame(true);
  // Beside the loading screen's own small pictures and words, foreseen in both as it shows.
  EXPECT_EQ(foreseen.foreseen - unforeseen.foreseen, 1) << "the scenery, its sky, floor and vista in one picture";
  // How many pictures each first frame made follows the machine's load, which words a frame leaves for the next:
  // the scenery's size, as its first frame draws it, is held by the engine's test of a world foreseen under its camera.
  ASSERT_EQ(foreseen.pixels.size(), unforeseen.pixels.size());
  int differing = 0;
  for (size_t pixel = 0; pixel < foreseen.pixels.size(); ++pixel) {
    differing += !(foreseen.pixels[pixel] == unforeseen.pixels[pixel]);
  }
  EXPECT_EQ(differing, 0);
}

// How many pictures were foreseen by the moments of the night's story given, in seconds, from the title's New Game.
std::vector<int64_t> ForeseenByTheNightsMoments(bool foreseen, const std::vector<float>& moments) {
  FromNewGame game(foreseen);
  std::vector<int64_t> counts;
  for (int step = 0; step < 4000 && counts.size() < moments.size(); ++step) {
    game.Frame();
    const Weak<engine::Timeline> night = game.Scenes().FindFirst<engine::Timeline>();
    if (night && night->Time() >= moments[counts.size()]) counts.push_back(game.Painter().ForeseenCount());
  }
  EXPECT_EQ(counts.size(), moments.size()) << "the night plays";
  return counts;
}

// The scenery is worked out on the game's core, a frame's worth: not at the night's first frames, which build and
// draw all of it, but once its story stands still with its words shown, long before the battle.
TEST(BattleForesight, TheFirstBattlesSceneryIsMadeOnceTheNightStandsStill) {
  const std::vector<float> moments = {0.5f, 1.5f, 2.5f};
  const std::vector<int64_t> unforeseen = ForeseenByTheNightsMoments(false, moments);
  const std::vector<int64_t> foreseen = ForeseenByTheNightsMoments(true, moments);
  ASSERT_EQ(foreseen.size(), moments.size());
  ASSERT_EQ(unforeseen.size(), moments.size());
  EXPECT_EQ(foreseen[0] - unforeseen[0], 0) << "not as the night begins";
  EXPECT_EQ(foreseen[1] - unforeseen[1], 0) << "not while its words come";
  EXPECT_EQ(foreseen[2] - unforeseen[2], 1) << "once it stands still";
}

}  // namespace
}  // namespace velmora
