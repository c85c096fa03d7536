#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "app/game_setup.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_manager.h"
#include "engine/window/scene_turnover.h"
#include "game/session/scenes/scene_names.h"
#include "screens/ui/animated_popups/animated_popup_service.h"
#include "support/first_battle.h"
#include "support/scripted_backend.h"

namespace velmora {
namespace {

// Whether a frame waits for a picture still being made, or for words past its time for them, is a race with the cores
// that make them, which a build that is not optimised, or the address checker's, several times slower on every core,
// loses where the game's own build does not: only the game's own build is asked to hold no frame.
#if defined(NDEBUG) && defined(__has_feature)
#if !__has_feature(address_sanitizer)
constexpr bool IS_THE_GAMES_OWN_BUILD = true;
#else
constexpr bool IS_THE_GAMES_OWN_BUILD = false;
#endif
#else
constexpr bool IS_THE_GAMES_OWN_BUILD = false;
#endif

// The game from its splash, each frame drawn as a window draws it, where the pictures foreseen are made: only where
// the picture changed, with the pictures of the scenes that come and go let go of as the window lets go of them.
class ForesightInPlayTest : public testing::Test {
 protected:
  static constexpr double ONE_FRAME = 1.0 / 60;

  // With `early`, the splash's largest pictures are begun at the game's first moment, as the window begins them.
  void Launch(bool early = false) {
    driver.emplace(engine::DriverOptions{.install =
                                             [this, early](Container& game) {
                                               if (early) {
                                                 BeginSplashPictures(static_cast<int>(engine::REFERENCE_SIZE.x),
                                                                     static_cast<int>(engine::REFERENCE_SIZE.y));
                                               }
                                               InstallApplication(game);
                                               backend.Install(game);
                                             },
                                         .start =
                                             [this](Container& game) {
                                               Watch(game.Resolve<engine::Engine>());
                                               StartGame(game);
                                             },
                                         .frame = [this](const std::function<void()>& step) { Frame(step); }});
  }
  // Started again with no network, where nobody can sign in: the title offers to go on with the save on the device.
  void RestartOffline() {
    driver->SetOnline(false);
    Restart();
  }
  void Restart() {
    Unwatch();
    driver->Restart();
  }
  engine::Painter& Painter() { return window->GetPainter(); }
  // Frames until nothing is being made, ahead or foreseen, and the picture stands.
  void Settle() {
    for (int frame = 0; frame < 600 && (Painter().MakesAhead() || Painter().Foresees()); ++frame)
      driver->Run(ONE_FRAME);
    driver->Run(0.5);
  }
  bool Shows(const char* scene) { return static_cast<bool>(driver->GetEngine().Scenes().Find(scene)); }

  ScriptedBackend backend;
  std::optional<engine::Driver> driver;
  std::unique_ptr<engine::Offscreen> window;
  std::unique_ptr<engine::SceneTurnover> turnover;
  // Called on each frame drawn, after it.
  std::function<void()> onFrame;

  void TearDown() override {
    Unwatch();
    driver.reset();
  }

 private:
  // A game launched again is drawn in a window of its own.
  void Watch(engine::Engine& engine) {
    window = std::make_unique<engine::Offscreen>(engine);
    turnover = std::make_unique<engine::SceneTurnover>(engine, window->GetPainter());
  }
  // Before the game that it draws quits.
  void Unwatch() {
    turnover.reset();
    window.reset();
  }
  void Frame(const std::function<void()>& step) {
    step();
    if (!window) return;
    turnover->AfterStep();
    window->DrawIfChanged(false);
    if (onFrame) onFrame();
    // As a window waits for its next frame while pictures are made on other cores.
    if (Painter().MakesAhead() || Painter().Foresees()) std::this_thread::sleep_for(std::chrono::milliseconds(4));
  }
};

// The choice of a hero comes back as the old guard's battle is won: its backdrop, as large as the screen, its ribbon
// and the candidates' figures and names are made while the battle's light plays, after the battle's own pictures are
// let go of, and are still kept when the choice first shows, so that its first frames neither make them again nor
// hold the screen for them.
TEST_F(ForesightInPlayTest, TheChoiceOfAHeroIsMadeWhileTheBattlesLightPlaysAndKeptUntilItShows) {
  Launch();
  driver->Wait("\"New Game\"");
  driver->Tap("\"New Game\"");
  std::optional<int64_t> atTheLight;
  std::optional<int64_t> atTheChoice;
  int64_t heldAtTheChoice = 0;
  onFrame = [&] {
    if (!atTheLight && Shows(AnimatedPopupService::BATTLE_TRANSITION_SCENE_ID)) atTheLight = Painter().ForeseenCount();
    if (atTheLight && !atTheChoice && driver->Sees("\"Choose\"")) {
      atTheChoice = Painter().ForeseenCount();
      heldAtTheChoice = Painter().HeldFrameCount();
    }
  };
  PlayFirstBattle(*driver);
  driver->Wait("\"Choose\"");
  Settle();
  onFrame = {};
  ASSERT_TRUE(atTheLight && atTheChoice);
  // The backdrop, the ribbon, and the three candidates' figures, plates and buttons.
  EXPECT_GT(*atTheChoice - *atTheLight, 20) << "the choice, foreseen as the light plays";
  if (IS_THE_GAMES_OWN_BUILD) EXPECT_EQ(Painter().HeldFrameCount(), heldAtTheChoice) << "no frame of the choice held";
}

// The splash's three heroes, some thirty small pictures that together would hold its first frame, are made on other
// cores while the game's services start, with its land, so that its first frame makes none of them and the title
// that follows holds no frame. The land, its title and the backdrop, begun at the game's first moment, may still be
// being made when a driver, quicker to start than a window, comes to the first frame, which then waits for them: that
// is the launch's wait, before any picture stands.
TEST_F(ForesightInPlayTest, TheSplashsHeroesAreMadeWhileTheServicesStart) {
  std::optional<int64_t> madeAtTheSplash;
  std::optional<int64_t> heldBeforeIt;
  onFrame = [&] {
    if (!madeAtTheSplash && Painter().DrawnCount() > 0 && Shows(SPLASH_SCENE)) {
      madeAtTheSplash = Painter().RasterisedTogetherCount();
      heldBeforeIt = Painter().HeldFrameCount();
    }
  };
  Launch(true);
  driver->Wait("\"New Game\"");
  Settle();
  onFrame = {};
  ASSERT_TRUE(madeAtTheSplash);
  EXPECT_GT(Painter().ForeseenCount(), 30) << "the heroes' parts and their shadows";
  EXPECT_LE(*madeAtTheSplash, 3)
      << "pictures made by the splash's first frame, at most those begun at the first moment";
  if (IS_THE_GAMES_OWN_BUILD)
    EXPECT_EQ(Painter().HeldFrameCount(), *heldBeforeIt) << "frames held after the first picture, before the title";
}

// The quit scene shows the title's picture, its land a little larger than the screen, its title and heroes, and
// its farewell: all of it is made on other cores as the game begins to quit, so that its first frame shows it
// rather than standing while its land is made, and the game then quits as before. A few of the heroes' limbs are
// caught at another moment of their breath than foreseen, and made at that frame.
TEST_F(ForesightInPlayTest, TheFarewellIsMadeAsTheGameBeginsToQuit) {
  Launch();
  driver->Wait("\"New Game\"");
  Settle();
  const int64_t foreseenBefore = Painter().ForeseenCount();
  const int64_t heldBefore = Painter().HeldFrameCount();
  std::optional<int64_t> madeAtTheFarewell;
  const int64_t madeBefore = Painter().RasterisedTogetherCount();
  onFrame = [&] {
    if (!madeAtTheFarewell && Painter().DrawnCount() > 0 && Shows("QuitScene")) {
      madeAtTheFarewell = Painter().RasterisedTogetherCount() - madeBefore;
    }
  };
  driver->Close();
  engine::Engine& engine = driver->GetEngine();
  for (int frame = 0; frame < 120 && !engine.IsQuitRequested(); ++frame) driver->Run(ONE_FRAME);
  onFrame = {};
  EXPECT_TRUE(engine.IsQuitRequested());
  ASSERT_TRUE(madeAtTheFarewell) << "the farewell drawn";
  EXPECT_GT(Painter().ForeseenCount() - foreseenBefore, 15) << "the land, the title, the shade and the heroes' parts";
  EXPECT_LE(*madeAtTheFarewell, 12) << "pictures made by the farewell's first frame: a few of the heroes' limbs";
  if (IS_THE_GAMES_OWN_BUILD) EXPECT_EQ(Painter().HeldFrameCount(), heldBefore) << "frames of the farewell held";
}

}  // namespace
}  // namespace velmora
