#pragma once

#include <cstdint>

#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"

namespace velmora {

class AIPlayer;
class Battle;
class BattleInfo;
class Character;
namespace engine {
class Component;
class SceneObject;
}  // namespace engine

// The battle's screen as the lessons of a battle find it on the scene: the battle and whose turn it is, the auto
// battle's advice, and the tile of a place, which a lesson points at and taps as the player would. The battle's screen
// implements it (`BattleManager`).
class IBattleLessonScreen {
 public:
  virtual ~IBattleLessonScreen() = default;

  virtual const Ref<Battle>& BattleInstance() const = 0;
  virtual const Ref<BattleInfo>& GetBattleInfo() const = 0;
  // The local player's hero whose order the battle waits for; none while it waits for nobody.
  virtual const Ref<Character>& PlayerHeroToAct() const = 0;
  virtual bool IsGameOver() const = 0;
  // None while the auto battle is off.
  virtual AIPlayer* PlayerAutoBattle() const = 0;
  // A hero of the local player's is to act; the battle has ended.
  virtual Event<Ref<Character>>& LocalPlayerHeroSelected() = 0;
  virtual Event<>& BattleEnded() = 0;
  // The object of the place's tile; none off the board.
  virtual Weak<engine::SceneObject> TileObjectAt(int32_t col, int32_t row) const = 0;
  // Whether the tile still takes taps, and a tap on it as the player's would be.
  virtual bool IsTileClickable(const engine::SceneObject& tile) const = 0;
  virtual void ClickTile(engine::SceneObject& tile) = 0;
  // The screen's own component, in whose scene a lesson is brought in.
  virtual engine::Component& Screen() = 0;
};

}  // namespace velmora
