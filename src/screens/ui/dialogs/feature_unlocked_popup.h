#pragma once

#include <functional>

#include "game/progress/unlocks/unlock_item_type.h"
#include "screens/ui/dialogs/feature_unlocked_popup_data.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class IGameSceneManager;
enum class KingdomScreenToShow : int32_t;
enum class KingdomStructureType : int32_t;
enum class PlayModeType : int32_t;

// What the popup says of one feature, and where its button leads.
struct FeatureUnlockedPopupViewModel {
  std::string title;
  std::string description;
  SpriteRef icon;
  std::function<void()> onButtonClicked;

  void HandleOnButtonClicked() const {
    if (onButtonClicked) onButtonClicked();
  }
};

class FeatureUnlockedPopupViewModelProvider : public Tracked {
 public:
  FeatureUnlockedPopupViewModel GetViewModel(UnlockItemType popupType);
  void OnTournamentsButtonClicked();
  void LoadKingdomSceneDefaultFocus();
  void LoadKingdomScene(std::optional<KingdomStructureType> structureToFocus, KingdomScreenToShow screenToShow,
                        std::optional<PlayModeType> playModeToFocus);

 private:
  Inject<IGameSceneManager> gameSceneManager;
};

// Shows what progress has just unlocked, one feature a tap, and says so once the last has been seen.
class FeatureUnlockedPopup : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "FeatureUnlockedPopup"; }
  void Bind(Binder& b) override;
  void Setup(std::vector<UnlockItemType> items);
  // False once every feature has been shown.
  bool DisplayNext();
  void HandleOnClick();

 private:
  void Refresh();

  Inject<FeatureUnlockedPopupViewModelProvider> viewModelProvider;
  Weak<engine::Image> image;
  Weak<Text> title;
  Weak<Text> description;
  FeatureUnlockedPopupViewModel viewModel;
  size_t currentIndex = 0;
  std::vector<UnlockItemType> unlockedItems;
};

}  // namespace velmora
