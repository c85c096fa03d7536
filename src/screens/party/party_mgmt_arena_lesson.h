#pragma once

#include "engine/view.h"

namespace velmora {

class ITutorialService;

// The arena's second lesson, beside the army screen on its object: it follows the first choice of the arena's
// defenders, once, on the arena beneath.
class PartyMgmtArenaLesson : public Component {
 public:
  // The defenders' panel was left by its done button.
  void HandleConfirmationForDedOvoTutorial();

 private:
  Inject<ITutorialService> tutorialService;
};

}  // namespace velmora
