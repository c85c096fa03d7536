#pragma once

#include "engine/view.h"
#include "screens/maps_view/episode/stage_info/stage_info_view_model.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class IPartyMgmtUIController;
class IVictoryAnimationManagerProvider;
struct CharacterAssignment;
class StarRating;

// The popup of a stage tapped on the episode map: what it is, what it costs and gives, and the buttons that start it.
class StageInfoPopupView : public ModalPopup {
 public:
  void Bind(Binder& b) override;
  void ReloadScreenData() override;

  void ShowDialog(StageInfoViewModel::Configuration configuration);

 private:
  void OnClickExploreButton();
  void OnClickQuickButton();
  void ShowStatus(AttemptsAndEnergyStatus status);
  // A roster too large to send whole chooses its party on the army screen, which starts the stage.
  Task<> OpenArmyScreen();
  void OnPartySelectionConfirmed(std::vector<CharacterAssignment> assignments);

  Weak<Text> stageNumberingTitle;
  Weak<Text> stageTitle;
  Weak<Text> stageDescription;
  Weak<SceneObject> ribbon;
  Weak<Text> ribbonText;
  Weak<StarRating> starsController;
  Weak<Text> dailyCompletionsTitle;
  Weak<Text> autoExploreText;
  Weak<Text> exploreEnergyAmount;
  Weak<Text> quickEnergyAmount;
  Weak<Button> exploreButton;
  Weak<Button> quickButton;
  Weak<SceneObject> quickCompletionUnlockText;
  Inject<StageInfoViewModel> viewModel;
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManagerProvider;
  Inject<IPartyMgmtUIController> partyMgmtUIController;
};

}  // namespace velmora
