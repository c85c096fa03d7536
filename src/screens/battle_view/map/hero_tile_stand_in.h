#pragma once

#include "engine/controls/control.h"
#include "engine/input/pointer_handlers.h"
#include "engine/view.h"

namespace velmora {

class HexMapVisuals;
class HeroVisuals;

// A hero's figure stands up into the hexes behind its own, where a player taps it all the same: a press on the figure
// is a press on the hex that the hero stands on now, whichever hex lies under the finger. The hexes take the rest.
class HeroTileStandIn : public Component, public IPointerHandler, public engine::IStandIn {
 public:
  void Setup(HexMapVisuals& board, HeroVisuals& hero);

  // The tile of the hero's hex; none once the hero has left the board.
  Weak<SceneObject> StandsFor() const override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnTap(const PointerEvent& event) override;

 private:
  // To every handler of the tile, as the input would: a lesson's button on it hears the tap too.
  static void Pass(const Weak<SceneObject>& tile, void (IPointerHandler::*moment)(const PointerEvent&),
                   const PointerEvent& event);

  Weak<HexMapVisuals> board;
  Weak<HeroVisuals> hero;
  // The tile that the press went to, which takes its release and its tap though the hero moves meanwhile.
  Weak<SceneObject> pressed;
};

}  // namespace velmora
