/*
 * Declares the view of one summon entry, which shares ownership of its model and holds the scene's
 * objects weakly. Init must follow Bind, and Refresh does nothing until a model is set.
 */
#pragma once

#include <vector>

#include "core/ownership/ref.h"
#include "engine/view.h"

namespace velmora {

class BackgroundsManager;
class Character;
class LoadCharacterAvatar;
class SummonListItemViewModel;
class TextTimerVisuals;

// One entry's view.
class SummonListItemView : public Component {
 public:
  void Bind(Binder& b) override;
  // Takes the model and draws it at once, so no separate Refresh is needed.
  void Init(Ref<SummonListItemViewModel> viewModel);
  void Refresh();
  const Ref<SummonListItemViewModel>& ViewModel() const { return viewModel; }

 protected:
  void OnDisabled() override;

 private:
  void ShowPanelState();
  // A null hero hides the loader's object.
  void LoadAvatar(const Weak<LoadCharacterAvatar>& loader, const Ref<Character>& hero, bool lookRight);

  Weak<Text> titleText, descriptionText, featuredNameText, featuredOfferText;
  Weak<Image> iconImage, outlineImage, timerImage;
  Weak<SceneObject> notificationMark, timerContainer;
  Weak<TextTimerVisuals> timer, featuredTimer;
  std::vector<Weak<LoadCharacterAvatar>> avatars;
  Weak<LoadCharacterAvatar> highlightedAvatar, featuredAvatar;
  Weak<Button> mainButton;
  Weak<BackgroundsManager> panelBackground;
  Weak<SceneObject> tutorialTag;
  // Groups switched as a whole by the panel state, one for each look.
  std::vector<Weak<SceneObject>> regularObjects, featuredObjects, highlightedObjects;
  Ref<SummonListItemViewModel> viewModel;
  // Lasts until the view is destroyed, not merely disabled, so the button still works after the
  // view is shown again without a new Init.
  Subscriptions heardOfButton{*this, Subscriptions::Until::Destroyed};
};

}  // namespace velmora
