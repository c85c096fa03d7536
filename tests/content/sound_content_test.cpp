#include <algorithm>
#include <cstdlib>

#include "app/game_setup.h"
#include "engine/audio/synthesiser.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

constexpr int QUIETEST_PEAK = 1500;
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
    const auto [lowest, highest] = std::ranges::minmax(samples);
    const int peak = std::max<int>(-lowest, highest);
    EXPECT_GT(peak, QUIETEST_PEAK) << address;
    EXPECT_LT(peak, LOUDEST_PEAK) << address;
  }
}

}  // namespace
}  // namespace velmora
