#pragma once

#include <string>

#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "screens/maps_view/encounters/encounter_seams.h"

namespace velmora {

class Container;
class IAnimatedPopupService;
namespace engine {
class SceneManager;
}  // namespace engine

// The stage's announcements, shown one at a time over whatever scene is open by the game's animated popups: one that
// comes while another is up waits for it.
class AnnouncementPopups final : public Tracked, public IAnnouncementPopups {
 public:
  explicit AnnouncementPopups(Container& container) : container(&container) {}

  Task<> RaiseAnnouncement(std::string message) override;

 private:
  Weak<Container> container;
  Inject<IAnimatedPopupService> animatedPopups;
  Inject<engine::SceneManager> scenes;
};

}  // namespace velmora
