#pragma once

#include "engine/driver/driver.h"

namespace velmora {
namespace {

// What a stage that plays itself on the screen still asks of the player, answered as a player would, one look at a
// time.
inline void AnswerWhatTheStageAsks(engine::Driver& driver) {
  // A stage played for the first time tells its story even under auto explore; the player reads on. Lines that stand
  // under an announcement may turn by themselves before it goes.
  if (driver.Sees("\"Skip\"")) {
    try {
      driver.Tap("\"Skip\"");
    } catch (const engine::DriverFailure&) {
      if (driver.Sees("\"Skip\"")) throw;
    }
  }
  // A status met for the first time is explained over the battle's board, and the auto battle waits for the player to
  // read it and tap it away.
  if (driver.Sees("abilityDialog/BlockingPanel")) driver.Tap("\"Ok\"");
  // A hero met on the road waits on the hero card for the player to take them in.
  if (driver.Sees("characterCard/window/recruitButton")) driver.Tap("characterCard/window/recruitButton");
}

}  // namespace
}  // namespace velmora
