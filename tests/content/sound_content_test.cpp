#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/game_setup.h"
#include "engine/audio/synthesiser.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

constexpr int QUIETEST_PEAK = 1500;
// A sound whose average level is below this is lost under the music: a footstep is about 700.
constexpr double QUIETEST_RMS = 400;
// Above this the synthesiser's limiter begins to be heard.
constexpr int LOUDEST_PEAK = 24000;

TEST(SoundContentTest, NoSoundClipsOrIsSilent) {
  Driver driver{{.install = InstallApplication}};
  Assets& assets = driver.GetEngine().GetAssets();
  const auto addresses = assets.Addresses("audio");
  ASSERT_FALSE(addresses.empty());
  for (const auto& address : addresses) {
    const std::string file = "audio/" + address + ".xml";
    const auto samples = engine::Synthesise(engine::ReadScore(engine::ParseXml(assets.ReadText(file).value(), file)));
    ASSERT_FALSE(samples.empty()) << address;
    const auto [lowest, highest] = std::ranges::minmax(samples);
    const int peak = std::max<int>(-lowest, highest);
    double energy = 0;
    for (const auto sample : samples) energy += static_cast<double>(sample) * sample;
    EXPECT_GT(peak, QUIETEST_PEAK) << address;
    EXPECT_LT(peak, LOUDEST_PEAK) << address;
    EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), QUIETEST_RMS) << address;
  }
}

}  // namespace
}  // namespace velmora
