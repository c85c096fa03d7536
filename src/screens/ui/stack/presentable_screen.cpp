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

void PresentableScreen::OnDisabled() {
  if (isDisplayedInStack) VortisanLogger::LogWarning("Hiding a screen not through the manager: " + Name());
}

// A single-instance screen can have several entries, and none may outlive it.
void PresentableScreen::OnDestroyed() {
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
