#include "screens/maps_view/encounters/explore_screens.h"

#include "core/ownership/scope_guard.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene_object.h"
#include "game/maps/explore/explore_state_manager.h"
#include "screens/maps_view/explore/auto/auto_explore_manager.h"

namespace velmora {

void AbandonPopup::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("OnConfirmClickedHandler", &AbandonPopup::OnConfirmClickedHandler);
  b("OnCloseClickedHandler", &AbandonPopup::OnCloseClickedHandler);
}

// The scene that follows reads the abandon from the output; nothing of the run is kept.
void AbandonPopup::OnConfirmClickedHandler() {
  Close();
  exploreStateManager->ReturnToPrevScene(ExploreSceneResult::Abandon);
}

void ExploreScreens::Bind(Binder& b) {
  ScreensManager::Bind(b);
  b("abandonPopup", abandonPopup);
  b.Optional("lootSackPopup", lootSackPopup);  // the scene that holds the encounters gives it
  b("quickAlert", quickAlert);
}

void ExploreScreens::ShowAbandonPopup() {
  if (abandonPopup) ShowPopup(abandonPopup, true);
}

// The party waits while the player looks through the bag: auto explore would walk it on under the popup, into a
// battle's preview over it.
void ExploreScreens::ShowLootSack() {
  autoExploreManager->SetAutoExploreToggleState(false, false);
  if (lootSackPopup) ShowPopup(lootSackPopup, true);
}

void ExploreScreens::ShowQuickAlert(const std::string& text, Color color, const std::string& sound) {
  quickAlertRoutine.Stop();
  if (!sound.empty()) GetAudio().PlayEffect(sound);
  quickAlert->SetText(text);
  quickAlertRoutine = StartRoutine(RiseAndFade(color));
}

Task<> ExploreScreens::RiseAndFade(Color color) {
  SceneObject& line = quickAlert->Object();
  const Vector2 start = line.LocalPosition();
  const ScopeGuard reset([object = Weak<SceneObject>(&line), start] {
    if (const auto shown = object.Lock()) {
      shown->SetLocalPosition(start);
      shown->SetActive(false);
    }
  });
  line.SetActive(true);
  for (float shown = 0; shown < QUICK_ALERT_SECONDS; shown += DeltaTime()) {
    const float t = shown / QUICK_ALERT_SECONDS;
    line.SetLocalPosition({start.x, start.y + QUICK_ALERT_RISE * t});
    quickAlert->SetColor({color.r, color.g, color.b, t < 0.6f ? 1 : (1 - t) / 0.4f});
    co_await NextFrame();
  }
}

}  // namespace velmora
