#include "screens/party/party_mgmt_arena_lesson.h"

#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "game/tutorials/i_tutorial_service.h"
#include "screens/ui/controllers/screen_controllers.h"

namespace velmora {

void PartyMgmtArenaLesson::HandleConfirmationForDedOvoTutorial() {
  if (tutorialService->TutorialWasPlayed(TutorialType::DedOvoIntro2)) return;
  // The lesson is the arena's own and points at its tabs: without the arena open beneath, as when the defenders are
  // set from the army at home, there is nothing for it to show.
  const auto arena = GetScene().GetContainer().TryResolve<IDedOvoUIController>();
  if (!arena || !arena->IsShowing()) return;
  tutorialService->TryPlayTutorial(TutorialType::DedOvoIntro2, false);
}

}  // namespace velmora
