#pragma once

#include "core/async/task.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "core/ownership/weak.h"
#include "engine/templates/template.h"

namespace velmora {

namespace engine {
class SceneObject;
}  // namespace engine
class Character;
class MapScreensManager;

// A hero who joins the army while the tavern, the shop or the season's heroes are open is shown joining, for the
// screens facade: one at a time, so that a hero who joins while another is shown is not shown at all, and a muted join
// shows nothing.
class HeroJoinedAnimation : public Tracked {
 public:
  // The facade's objects of the tavern and the shop, set by the scene's template.
  HeroJoinedAnimation(MapScreensManager& screens, const Weak<engine::SceneObject>& tavernScreen,
                      const Weak<engine::SceneObject>& shopScreen)
      : screens(screens), tavernScreen(tavernScreen), shopScreen(shopScreen) {}

  void ShowCharacterJoined(const Ref<Character>& newCharacter, bool toMute);
  bool IsShowing() const { return isShowingJoinedAnimation; }
  // As the season's heroes say when they show or hide.
  void SetSeasonScreenVisible(bool isVisible) { isSeasonScreenVisible = isVisible; }

  // The overlay's template.
  engine::TemplateRef characterJoinedPrefab;

 private:
  Task<> ShowJoinedAnimation(Ref<Character> newCharacter);

  MapScreensManager& screens;
  const Weak<engine::SceneObject>& tavernScreen;
  const Weak<engine::SceneObject>& shopScreen;
  bool isShowingJoinedAnimation = false;
  bool isSeasonScreenVisible = false;
};

}  // namespace velmora
