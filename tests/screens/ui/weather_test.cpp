/*
 * Checks that weather effects are held by key and can be cancelled while loading, by counting the
 * particle emitters under the manager. The engine and widgets are installed in the constructor,
 * before SetUp loads the scene that needs them.
 */
#include "core/build_paths.h"
#include "engine/assets/assets.h"
#include "engine/effects/particle_emitter.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "screens/heroes/card/install_hero_card_widgets.h"
#include "screens/ui/install_common_widgets.h"
#include "screens/ui/weather/environment_effects_manager.h"
#include "support/test_game.h"

namespace velmora {
namespace {

class WeatherTest : public TestGame {
 protected:
  WeatherTest() {
    InstallEngine(container, BuildPaths::ContentDir());
    InstallCommonWidgets(container);
    InstallHeroCard(container);
  }

  void SetUp() override {
    TestGame::SetUp();
    Get<Assets>().Provide("scenes/sky.xml", "<Scene><Canvas><Weather/></Canvas></Scene>");
    weather = Get<SceneManager>().Load("Sky")->Root().GetInChildren<EnvironmentEffectsManager>();
  }

  size_t EffectsShown() {
    // Loads finish on later frames, so two are run before counting; without them a pending effect
    // would be missed.
    Loop().RunFrames(2);
    return weather->Object().GetAllInChildren<ParticleEmitter>().size();
  }

  Weak<EnvironmentEffectsManager> weather;
};

TEST_F(WeatherTest, AKeyHoldsOneEffectEvenWhileItLoads) {
  weather->LoadEffect(EnvironmentEffectType::Snow, "sky");
  // No frame has run since the Snow request, so the key is already taken while its effect is still
  // loading.
  EXPECT_EQ(weather->LoadEffect(EnvironmentEffectType::Amber, "sky"), "sky");
  EXPECT_EQ(EffectsShown(), 1u);
  weather->LoadEffectConfig({EnvironmentEffectType::Amber});
  EXPECT_EQ(EffectsShown(), 2u);
  weather->UnloadEffect("sky");
  EXPECT_EQ(EffectsShown(), 1u);
}

TEST_F(WeatherTest, NothingShowsOutOfSeasonOrAfterALoadIsCalledOff) {
  weather->LoadEffect(EnvironmentEffectType::Snow);
  weather->UnloadAll();
  weather->LoadEffectConfig({});
  EXPECT_EQ(EffectsShown(), 0u);
}

}  // namespace
}  // namespace velmora
