#pragma once

#include "support/test_game.h"

namespace velmora {

class Player;

// The game's rules over the content that is shipped, with fake outside services. A logged error fails the test.
class ShippedGame : public testing::Test {
 protected:
  ShippedGame();
  ~ShippedGame() override;

  template <typename Service>
  Service& Get() {
    return container.Resolve<Service>();
  }

  Player& StartNewGame();

  Runtime runtime;
  LogCapture log;
  ManualClock clock;
  Container container;
};

}  // namespace velmora
