#include "screens/ui/stack/presentable_screen.h"

#include "core/log/vortisan_logger.h"
#include "engine/render/sorting.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void PresentableScreen::Bind(Binder& b) {
  b("Show", &PresentableScreen::Show);
  b("Close", &PresentableScreen::Close);
}

void PresentableScreen::CloseIfShowing() {
  if (isDisplayedInStack) Close();
}

void PresentableScreen::UpdateCanvases(int32_t baseSortingIndex) {
  Weak<Sorter> sorter = Get<Sorter>();
  if (!sorter) sorter = Object().Add<Canvas>();
  sorter->SetSortingOrder(baseSortingIndex);
  latestUpdateCanvasesArgs = UpdateCanvasesArgs{.baseSortingIndex = baseSortingIndex};
  onUpdateCanvases(*latestUpdateCanvasesArgs);
}

void PresentableScreen::OnCreated() {
  if (!isDisplayedInStack) SetActive(false);
}

void PresentableScreen::OnEnabled() {
  if (!isDisplayedInStack) VortisanLogger::LogWarning("Displaying a screen not through the manager: " + Name());
}

namespace {

// Whether the object goes with what is being destroyed: the whole tree hears OnDisabled before any of it hears
// OnDestroyed, and by then only the root of what is destroyed is marked.
bool IsTornDown(const engine::SceneObject& object) {
  for (const engine::SceneObject* each = &object; each; each = each->Parent().Get()) {
    if (each->IsDestroyed()) return true;
  }
  return false;
}

}  // namespace

// A screen torn down while it shows (its scene replaced by the quit scene, which closes nothing first) leaves the
// stack as it is hidden, where it only left it once destroyed and was taken meanwhile for one hidden behind the
// stack's back.
void PresentableScreen::OnDisabled() {
  if (!isDisplayedInStack) return;
  if (IsTornDown(Object())) return LeaveTheStack();
  VortisanLogger::LogWarning("Hiding a screen not through the manager: " + Name());
}

void PresentableScreen::OnDestroyed() { LeaveTheStack(); }

// A single-instance screen can have several entries, and none may outlive it.
void PresentableScreen::LeaveTheStack() {
  while (isDisplayedInStack && stackManager->Contains(TopLevelScreen())) stackManager->CloseScreen(TopLevelScreen());
}

Ref<Player> PresentableScreen::LocalPlayer() const {
  return localPlayerProvider ? localPlayerProvider->LocalPlayer() : nullptr;
}

IPresentableScreen& PresentableScreen::TopLevelScreen() {
  IPresentableScreen* screen = this;
  while (screen->Parent()) screen = screen->Parent().Get();
  return *screen;
}

}  // namespace velmora
