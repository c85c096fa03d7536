#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "journeys/saved_game.h"
#include "server/wire_test.h"
#include "support/screen_test.h"

namespace velmora {

struct WindowSize {
  int width;
  int height;
};

// A late player on the home map at both window shapes, alone on the game's own server but for a stranger who
// speaks to it by hand.
class SocialScreenTest : public ScreenTest, public testing::WithParamInterface<WindowSize> {
 protected:
  explicit SocialScreenTest(std::string pictures)
      : ScreenTest(HourAfterSaving(ReadSavedGame("late_game.json")), GetParam().width, GetParam().height),
        pictures(std::move(pictures)) {}

  void Begin() {
    StartFromSave(ReadSavedGame("late_game.json"));
    LoadScene("HomeScene");
    driver.Run(1);
    // The season's announcement comes first to a player back after an hour.
    if (driver.Sees("\"A New Season\"")) {
      driver.Tap("closeButton");
      driver.Gone("\"A New Season\"");
      // And the event that runs.
      CloseTheEventAnnouncement();
    }
    // Then the session's offer, when there is one.
    driver.Run(1);
    if (driver.Sees("offerScreen/window/closeButton")) CloseTheSessionOffer();
  }
  Container& Home() const { return GetContainer().Resolve<engine::SceneManager>().Find("HomeScene")->GetContainer(); }
  engine::SceneObject& SceneRoot(const std::string& name) const {
    return GetContainer().Resolve<engine::SceneManager>().Find(name)->Root();
  }
  server::Peer& Stranger() {
    if (!stranger) {
      stranger =
          std::make_unique<server::Peer>(dynamic_cast<server::GameServer&>(GetContainer().Resolve<ICloudEndpoint>()));
    }
    return *stranger;
  }
  std::string Name(const std::string& what) const {
    return pictures + "_" + what + "_" + std::to_string(GetParam().width);
  }

 private:
  std::string pictures;
  std::unique_ptr<server::Peer> stranger;
};

#define VELMORA_AT_BOTH_WINDOW_SIZES(Suite)                                                               \
  INSTANTIATE_TEST_SUITE_P(Windows, Suite, testing::Values(WindowSize{750, 1334}, WindowSize{720, 1600}), \
                           [](const auto& info) { return std::to_string(info.param.width); })

}  // namespace velmora
