/*
 * Plays the overlay of a hero joining, one at a time, as a routine run by the screens facade. The
 * public call does the refusing; the routine makes the overlay, waits for it to finish and
 * destroys it. `isShowingJoinedAnimation` links the two: set before the routine starts and cleared
 * as its last step.
 */
#include "screens/ui/map_screens/hero_joined_animation.h"

#include "core/async/waits.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "engine/scene/scene.h"
#include "game/heroes/character.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

void HeroJoinedAnimation::ShowCharacterJoined(const Ref<Character>& newCharacter, bool toMute) {
  if (!newCharacter) return VortisanLogger::LogError("Trying to show a null character");
  if (toMute) return;
  if (!tavernScreen || !shopScreen) {
    // "True" marks the missing one: with just the shop absent, the text ends "TavernScreen: False,
    // ShopScreen: True".
    return VortisanLogger::LogReportedError(
        Format("Unexpected skipping character join animation due to object missing (this: {0}, TavernScreen: {1}, "
               "ShopScreen: {2})",
               "True", tavernScreen ? "False" : "True", shopScreen ? "False" : "True"));
  }
  const bool anyOpen = tavernScreen->IsActive() || shopScreen->IsActive() || isSeasonScreenVisible;
  if (isShowingJoinedAnimation || !anyOpen) {
    return ErrorReportWrapper::Breadcrumb("Skipping character join animation");
  }
  ErrorReportWrapper::Breadcrumb(Format("Starting character join animation for charId: {0}", newCharacter->BaseId()));
  isShowingJoinedAnimation = true;
  // The facade's routine: it stops as the facade is disabled.
  screens.StartRoutine(ShowJoinedAnimation(newCharacter));
}

Task<> HeroJoinedAnimation::ShowJoinedAnimation(Ref<Character> newCharacter) {
  const Weak<engine::SceneObject> made = screens.GetScene().Instantiate(characterJoinedPrefab);
  // A failed instantiation, or one without the view, skips the showing but still reaches the reset
  // of the flag below.
  if (const Weak<ICharacterJoinedView> overlay =
          made ? made->GetInChildren<ICharacterJoinedView>() : Weak<ICharacterJoinedView>()) {
    overlay->Init({});
    co_await overlay->ShowCharacterJoined(newCharacter, nullptr, {});
  }
  if (made) made->Destroy();
  // Joins that come later in this frame are still skipped.
  co_await WaitForEndOfFrame();
  isShowingJoinedAnimation = false;
}

}  // namespace velmora
