#pragma once

#include <string>

#include "engine/input/pointer_handlers.h"
#include "engine/view.h"

namespace velmora {

// On a text, opens the links in it that the player taps.
class ClickableLink : public Component, public IPointerHandler {
 public:
  // Opens only a web address that stands in the game's list of allowed links, letter for letter.
  static void OpenURL(const std::string& urlToOpen);

  void OnTap(const PointerEvent& event) override;
};

}  // namespace velmora
