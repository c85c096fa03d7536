/*
 * Makes the hero card usable in two steps: it binds the services that the card's components
 * inject, then registers the component types under the names by which the registry knows them. The
 * second step stands alone as RegisterHeroCardWidgets and needs only a registry, so the widgets
 * can be registered without touching a container.
 */
#include "screens/heroes/card/install_hero_card_widgets.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/heroes/artifacts/character_card_artifacts.h"
#include "screens/heroes/card/card_upgrade_buttons.h"
#include "screens/heroes/card/character_card.h"
#include "screens/heroes/card/character_card_class.h"
#include "screens/heroes/card/character_card_equipment.h"
#include "screens/heroes/card/character_card_tabs.h"
#include "screens/heroes/card/character_card_training.h"
#include "screens/heroes/card/character_description_dialog.h"
#include "screens/heroes/card/hero_upgrade_offer_card_button.h"
#include "screens/heroes/inventory/backpack_manager.h"
#include "screens/ui/artifacts/upgrade_artifact_popup.h"
#include "screens/ui/avatars/character_training_bar.h"
#include "screens/ui/inventory/inventory_visuals.h"
#include "screens/ui/inventory/visual_effects_store.h"
#include "screens/ui/sliders/character_fractioned_progress.h"

namespace velmora {

void InstallHeroCard(Container& container) {
  container.Bind<TomesSpriteProvider>().As<ITomesSpriteProvider>();
  // CharacterCardTraining injects this interface for its costs and its gold and dummies checks, so
  // the card's training depends on this binding.
  container.Bind<CharacterTrainingBarViewModel>().As<ICharacterTrainingBarViewModel>();
  // Bound without an interface, so whoever needs it asks for the class itself.
  container.Bind<FreeRankUpProvider>();
  // Bound under the class as well as the interface, so either can be asked for.
  container.Bind<CharacterCardUIController>().As<CharacterCardUIController, ICharacterCardUIController>();
  // The container must already be able to resolve the registry when InstallHeroCard is called.
  RegisterHeroCardWidgets(container.Resolve<engine::ComponentRegistry>());
}

// Each string is spelled like its type, but nothing ties the two together: renaming a class leaves
// its string behind, and whatever names the component by that string has to change along with it.
void RegisterHeroCardWidgets(engine::ComponentRegistry& views) {
  views.Add<CharacterCard>("CharacterCard");
  views.Add<CharacterCardEquipment>("CharacterCardEquipment");
  views.Add<CharacterCardTraining>("CharacterCardTraining");
  views.Add<CharacterCardTabs>("CharacterCardTabs");
  // Its offers controller is not among the bindings above; the button asks with TryGet and hides
  // when there is none.
  views.Add<HeroUpgradeOfferCardButton>("HeroUpgradeOfferCardButton");
  views.Add<CharacterTrainingBarView>("CharacterTrainingBarView");
  views.Add<CharacterTrainingBarCurrencySlotView>("CharacterTrainingBarCurrencySlotView");
  views.Add<AltarButtonView>("AltarButtonView");
  views.Add<AscendButtonView>("AscendButtonView");
  views.Add<SacrificeLockView>("SacrificeLockView");
  views.Add<ArtifactStars>("ArtifactStars");
  views.Add<BaseArtifactCell>("BaseArtifactCell");
  views.Add<CharacterCardArtifactCell>("CharacterCardArtifactCell");
  views.Add<SelectionGridArtifactCell>("SelectionGridArtifactCell");
  views.Add<CharacterCardArtifactButton>("CharacterCardArtifactButton");
  views.Add<CharacterCardArtifactsContainer>("CharacterCardArtifactsContainer");
  views.Add<CharacterCardArtifactSelection>("CharacterCardArtifactSelection");
  views.Add<UpgradeArtifactPopup>("UpgradeArtifactPopup");
  views.Add<ArtifactSelectionGrid>("ArtifactSelectionGrid");
  views.Add<UpgradeArtifactsFilter>("UpgradeArtifactsFilter");
  views.Add<BackpackManager>("BackpackManager");
  views.Add<InventoryVisuals>("InventoryVisuals");
  views.Add<ConsumableItemVisual>("ConsumableItemVisual");
  views.Add<VisualEffectsStore>("VisualEffectsStore");
  views.Add<CharacterCardClass>("CharacterCardClass");
  views.Add<CharacterDescriptionDialog>("CharacterDescriptionDialog");
  // Only the view is registered. BackpackManager builds the matching view model by hand for each
  // orb cell, so that needs no binding.
  views.Add<CharacterFractionedProgressView>("CharacterFractionedProgressView");
  views.Add<TrainButton>("TrainButton");
}

}  // namespace velmora
