#pragma once

#include <gmock/gmock.h>

#include "core/build_paths.h"
#include "core/di/container.h"
#include "core/install_core.h"
#include "engine/assets/assets.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/view.h"

namespace velmora {

// What the driver has logged as errors since it was last asked, which then fails nothing; empty when there is none.
inline std::string TakeErrors(engine::Driver& driver) {
  try {
    driver.CheckLog();
    return "";
  } catch (const engine::DriverFailure& failure) {
    return failure.what();
  }
}

// The engine and the shipped theme under a driver, with no game. A logged error fails the test unless it is taken.
class EngineTest : public testing::Test {
 protected:
  static void InstallBareEngine(Container& container) {
    InstallCore(container);
    InstallEngine(container, BuildPaths::ContentDir());
  }

  void TearDown() override { EXPECT_EQ(TakeErrors(), ""); }

  // Loads these elements as the only scene.
  SceneObject& LoadScene(const std::string& elements) {
    assets.Provide("scenes/test.xml", "<Scene>" + elements + "</Scene>");
    return scenes.Load("Test")->Root();
  }
  SceneObject& LoadUi(const std::string& elements) { return LoadScene("<Canvas>" + elements + "</Canvas>"); }

  SceneObject& Named(std::string_view path) const { return *scenes.ActiveScene()->Root().Find(path); }
  template <class T>
  T& Named(std::string_view path) const {
    return *Named(path).Get<T>();
  }

  std::string TakeErrors() { return velmora::TakeErrors(driver); }

  Driver driver{{.install = InstallBareEngine}};
  Engine& engine = driver.GetEngine();
  Assets& assets = engine.GetAssets();
  SceneManager& scenes = engine.Scenes();
};

MATCHER_P2(IsNear, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return Distance(arg, {static_cast<float>(x), static_cast<float>(y)}) < 0.02f;
}

}  // namespace velmora
