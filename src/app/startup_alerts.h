#pragma once

#include <vector>

#include "screens/ui/dialogs/i_startup_alerts.h"

namespace velmora {

class CharacterAlertDialog;

// The start-up's messages, as the advisor's character alerts.
class StartupAlerts : public IStartupAlerts, public Tracked {
 public:
  Weak<IStartupAlert> Open(StartupAlertContent content) override;

 private:
  class Alert;
  std::vector<Ref<Alert>> alerts;
};

}  // namespace velmora
