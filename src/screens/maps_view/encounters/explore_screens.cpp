#include "screens/maps_view/encounters/explore_screens.h"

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
  b.Optional("lootSackPopup", lootSackPopup);  // the explore scene may have no sack
}

void ExploreScreens::ShowAbandonPopup() {
  if (abandonPopup) ShowPopup(abandonPopup, true);
}

void ExploreScreens::ShowLootSack() {
  autoExploreManager->SetAutoExploreToggleState(false, false);
  if (lootSackPopup) ShowPopup(lootSackPopup, true);
}

}  // namespace velmora
