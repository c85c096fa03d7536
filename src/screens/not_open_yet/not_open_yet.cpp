/*
 * Answers a request for a closed screen with one advisor dialog, or with nothing when no dialog
 * service is present.
 */
#include "screens/not_open_yet/not_open_yet.h"

#include "core/di/container.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

void NotOpenYet::Say() {
  if (alertDialogs) alertDialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, TEXT);
}

void InstallNotOpenYet(Container& container) { container.Bind<NotOpenYet>(); }

}  // namespace velmora
