#pragma once

#include "engine/input/input.h"
#include "engine/view.h"
#include "game/tutorials/i_tutorial_service.h"
#include "screens/ui/stack/i_screens_stack_manager.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

// Hands the back key to the stack, except during a tutorial. A whole scene has one; the UI scenes above it have none.
class BackButtonListener : public Component {
 protected:
  void OnEnabled() override { UntilDisabled().Add(GetInput().onBack, &BackButtonListener::OnBack); }

 private:
  void OnBack() {
    if (!tutorialService || !tutorialService->IsTutorialPlaying()) stackManager->HandleBackPressed();
  }

  Inject<IScreensStackManager> stackManager;
  Inject<ITutorialService> tutorialService;
};

}  // namespace velmora
