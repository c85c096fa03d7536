#pragma once

#include <cstdint>

namespace velmora {

class BattleHex;
namespace engine {
class SceneObject;
}  // namespace engine

// The battle's board as the figures' attacks see it: the place that a shell or a newcomer lands on. The battle's
// screen implements it (`HexMapVisuals`); a close-up has none.
class IBattleBoard {
 public:
  virtual ~IBattleBoard() = default;

  // The board's rectangle, in places.
  virtual int32_t Columns() const = 0;
  virtual int32_t Rows() const = 0;
  // The place's object; none where the board leaves that place out or it lies off the board.
  virtual engine::SceneObject* PlaceAt(int32_t col, int32_t row) const = 0;
  virtual engine::SceneObject* PlaceAt(const BattleHex& hex) const = 0;
};

}  // namespace velmora
