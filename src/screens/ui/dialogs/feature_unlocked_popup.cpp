/*
 * Steps through a list of newly unlocked features, one popup page at a time. Setup takes the list
 * and shows the first entry; each tap runs the page's action and then shows the next entry, or
 * closes the popup and fires a signal after the last. The provider builds each page from config,
 * sprite and, for two features, an action that loads the kingdom scene.
 */
#include "screens/ui/dialogs/feature_unlocked_popup.h"

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "game/data/consts/unlock_consts.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_messages.h"
#include "game/session/signals/general_signals.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

SpriteRef FeatureUnlockedPopupData::GetPopupSprite(UnlockItemType popupType) const {
  // A negative value becomes a huge index in this cast, so the single check below covers both
  // ends.
  const auto index = static_cast<size_t>(popupType);
  if (index >= popupSprites.size()) {
    VortisanLogger::LogError(
        Format("FeatureUnlockedPopupData.GetPopupSprite: popupType {0} is out of range", EnumName(popupType)));
    return nullptr;
  }
  return popupSprites[index];
}

FeatureUnlockedPopupViewModel FeatureUnlockedPopupViewModelProvider::GetViewModel(UnlockItemType popupType) {
  const auto config = GameConsts::FeatureUnlockedPopup::GetPopupConfig(popupType);
  FeatureUnlockedPopupViewModel viewModel{
      .title = config ? std::string(config->title) : std::string(),
      .description = config ? std::string(config->descriptionText) : std::string(),
      .icon = PrefabeStoreManager::Instance().featureUnlockedPopupData.GetPopupSprite(popupType)};
  // Other features leave the action empty, and their button only moves on. The weak pointer keeps
  // a stored action harmless once the provider is gone.
  if (popupType == UnlockItemType::Tournaments) {
    viewModel.onButtonClicked = [self = Weak(this)] {
      if (self) self->OnTournamentsButtonClicked();
    };
  } else if (popupType == UnlockItemType::GoldMine) {
    viewModel.onButtonClicked = [self = Weak(this)] {
      if (self) self->LoadKingdomSceneDefaultFocus();
    };
  }
  return viewModel;
}

void FeatureUnlockedPopupViewModelProvider::OnTournamentsButtonClicked() {
  LoadKingdomScene(std::nullopt, KingdomScreenToShow::PlayModes, PlayModeType::Tournaments);
}

void FeatureUnlockedPopupViewModelProvider::LoadKingdomSceneDefaultFocus() {
  LoadKingdomScene(std::nullopt, KingdomScreenToShow::None, std::nullopt);
}

void FeatureUnlockedPopupViewModelProvider::LoadKingdomScene(std::optional<KingdomStructureType> structureToFocus,
                                                             KingdomScreenToShow screenToShow,
                                                             std::optional<PlayModeType> playModeToFocus) {
  (void)gameSceneManager->LoadKingdomScene(
      KingdomSceneInputDto{
          .screenToShow = screenToShow, .structureToFocus = structureToFocus, .playModeToFocus = playModeToFocus},
      LoadingCanvasMode::ShowAndHideAuto);
}

void FeatureUnlockedPopup::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("image", image);
  b("heading", title);
  b("description", description);
  b("HandleOnClick", &FeatureUnlockedPopup::HandleOnClick);
}

void FeatureUnlockedPopup::Setup(std::vector<UnlockItemType> items) {
  unlockedItems = std::move(items);
  currentIndex = 0;
  DisplayNext();
}

// currentIndex is the entry to show next. With two features, Setup shows entry 0, the first tap
// shows entry 1, and the second tap finds index 2 equal to the size and gets false.
bool FeatureUnlockedPopup::DisplayNext() {
  if (currentIndex == unlockedItems.size()) return false;
  viewModel = viewModelProvider->GetViewModel(unlockedItems[currentIndex]);
  Refresh();
  ++currentIndex;
  return true;
}

void FeatureUnlockedPopup::Refresh() {
  image->SetSprite(viewModel.icon);
  title->SetText(viewModel.title);
  description->SetText(viewModel.description);
}

void FeatureUnlockedPopup::HandleOnClick() {
  // The action may load another scene and destroy this popup, so the members are touched again
  // only if it still exists. The action runs before DisplayNext, which replaces the view model.
  const Weak<FeatureUnlockedPopup> self = this;
  viewModel.HandleOnButtonClicked();
  if (!self || DisplayNext()) return;
  CloseIfShowing();
  if (signalBus && signalBus->IsSignalDeclared<FeaturesFinishedUnlockingSignal>())
    signalBus->Fire(FeaturesFinishedUnlockingSignal{});
}

}  // namespace velmora
