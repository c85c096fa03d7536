/*
 * Registers TutorialService with the container under its own type and as ITutorialService.
 */
#include "game/tutorials/install_tutorials.h"

#include "core/di/container.h"
#include "game/tutorials/tutorial_service.h"

namespace velmora {

void InstallTutorials(Container& container) {
  container.Bind<TutorialService>().As<TutorialService, ITutorialService>();
}

}  // namespace velmora
