#include "screens/ui/tags/tag_button_step.h"

#include "core/di/container.h"

namespace velmora {

// The lessons bind their step for every call (`InstallTutorialScreens`). A screen's record of its lessons is made
// with its template, before any container of its scene serves, so the step comes from the project's.
Ref<ITagButtonStep> MakeTagButtonStep() {
  return ProjectServicesLocator::RequireContainer().ResolveRef<ITagButtonStep>();
}

}  // namespace velmora
