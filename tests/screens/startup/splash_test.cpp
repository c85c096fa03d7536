/*
 * Checks which picture the startup splash image ends up with, given a list of seasons, the stored
 * unlock state and a fixed clock. The fixture installs the startup screens and pins the device
 * clock to NOW; a helper then stores the inputs, loads a one-image screen and reads back its
 * sprite address. Seasons reach the picker through the container, so a test has to bind them
 * before the screen loads.
 */
#include "core/di/container.h"
#include "core/time/device_clock.h"
#include "core/time/timestamps.h"
#include "game/data/consts/system_consts.h"
#include "game/progress/seasons/season_config.h"
#include "platform/preferences.h"
#include "screens/startup/install_startup_screens.h"
#include "screens/startup/seasonal_splash_picker.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

constexpr int64_t DAY = 86'400'000;
constexpr int64_t NOW = 1'798'000'000'000;

SeasonConfigObject SeasonOf(int64_t startDate, int64_t endDate, std::string splashImage) {
  SeasonConfigObject season;
  season.slimData = {.startDate = startDate, .endDate = endDate, .splashImage = std::move(splashImage)};
  return season;
}

class SplashTest : public EngineTest {
 protected:
  SplashTest() {
    InstallStartupScreens(driver.GetContainer());
    DeviceClock::SetSource([] { return LocalTimeFromTimestamp(NOW); });
  }
  // The clock source is static and would outlive the fixture, so it is cleared here; otherwise
  // later tests in the same process would go on reading NOW.
  ~SplashTest() override { DeviceClock::SetSource({}); }

  std::string ShownSplash(std::vector<SeasonConfigObject> seasons, int32_t lockState) {
    known.seasons = std::move(seasons);
    Preferences::SetInt(GameConsts::PlayerPrefEntries::SeasonUnlock::KEY, lockState);
    LoadUi(R"(<Image id="splash" sprite="splash/land" component="SeasonalSplashPicker" defaultSplash="splash/land"
                     image="#self"/>)");
    return Named<Image>("splash").GetSprite()->Address();
  }

  LocalSeasons known;
};

TEST_F(SplashTest, TheRunningSeasonShowsItsPictureOnlyOnceSeasonsAreUnlocked) {
  driver.GetContainer().BindReference(known);
  // This season ends exactly at NOW, which pins the end date as inclusive.
  const auto sky = SeasonOf(NOW - 10 * DAY, NOW, "splash/land@splash_SeasonSky");
  const auto tides = SeasonOf(NOW - DAY, NOW + DAY, "splash/land@splash_SeasonUnderwater");
  const auto over = SeasonOf(NOW - 20 * DAY, NOW - 10 * DAY, "splash/land@splash_SeasonUnderwater");
  struct Case {
    std::vector<SeasonConfigObject> seasons;
    int32_t lockState;
    std::string shown;
  };
  const std::vector<Case> cases = {
      // Of two seasons both running, the first; one that ends this very moment still counts.
      {{over, sky, tides}, 1, "splash/land@splash_SeasonSky"},
      {{over, tides}, 1, "splash/land@splash_SeasonUnderwater"},
      {{sky}, 0, "splash/land"},
      {{sky}, -1, "splash/land"},
      {{over}, 1, "splash/land"},
      // A picture that is not there leaves the usual one.
      {{SeasonOf(NOW - DAY, NOW + DAY, "splash/nowhere")}, 1, "splash/land"},
  };
  for (const auto& test : cases) EXPECT_EQ(ShownSplash(test.seasons, test.lockState), test.shown);
}

// Nothing is bound here, and the lock state is 1, so the missing seasons alone account for the
// usual picture.
TEST_F(SplashTest, WithoutTheSeasonsOfTheContentTheUsualPictureShows) { EXPECT_EQ(ShownSplash({}, 1), "splash/land"); }

}  // namespace
}  // namespace velmora
