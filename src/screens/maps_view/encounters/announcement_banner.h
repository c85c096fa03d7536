#pragma once

#include <string>

#include "core/di/inject.h"
#include "engine/view.h"
#include "screens/maps_view/encounters/encounter_seams.h"

namespace velmora {

class Container;
class PrefabFactory;

// A banner over everything for a moment of the stage. Ends at a tap, or after it has stood for a while.
class AnnouncementBanner : public Component {
 public:
  static constexpr double WAIT_SECONDS = 1.5;

  void Bind(Binder& b) override;

  Task<> Play(std::string text, std::string icon);
  void Tapped() { isTapped = true; }

 private:
  Weak<Text> message;
  Weak<Image> itemImage;
  Weak<SceneObject> banner;
  bool isTapped = false;
};

// The announcements of the game, shown one at a time over whatever scene is open.
class AnnouncementPopups final : public Tracked, public IAnnouncementPopups {
 public:
  explicit AnnouncementPopups(Container& container) : container(&container) {}

  Task<> RaiseAnnouncement(std::string message) override;
  bool IsShowing() const { return isShowing; }

 private:
  Weak<Container> container;
  Inject<PrefabFactory> prefabs;
  bool isShowing = false;
};

}  // namespace velmora
