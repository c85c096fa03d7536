#pragma once

#include "core/di/inject.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

// Stands at the guilds' door while they are closed to the player, and says which episode of the story opens them.
class GuildGuardPopup : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "GuildGuardPopup"; }
  void Bind(Binder& b) override;
  void ReloadScreenData() override;

 private:
  Weak<Text> unlockText;
};

}  // namespace velmora
