#pragma once

#include "engine/view.h"

namespace velmora {

class Character;
class CharacterCard;
class CharacterLeveledUp;
class CharacterTrainingBarView;
class ICharacterTrainingBarViewModel;
class IEnergyManagerProvider;
class ISaveGameService;
class LoadCharacterAvatar;
struct HeroPointsCostConfig;

// What raises the hero on the card, beside the card on its object: the training, which pays the gold, the training
// dummies and the tomes that the points spent on the copy cost and gives the copy's levels to the hero, saving at once,
// or opens the way to get what is missing; and the hero's next level bought with XP items, shown by its animation, or
// at the level cap the question whether to rank up. Energy bought in the popup that the training opened trains at once.
class CharacterCardTraining : public Component {
 public:
  void Bind(Binder& b) override;

  // The controls of the template and the training bar's button.
  void OnTrainButtonPressedHandler();
  void OnUseItemsToLevelUp();
  // Back skips the level-up animation first; false when none plays.
  bool SkipLevelUp();

 protected:
  void OnInjected() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void EnergyPurchased();
  void EnergyPopupClosed();
  void ShowLevelupAnimation();
  Task<> PlayLevelUpAnimation(Ref<Character> hero);
  void OnLevelUpFinished();

  Inject<ICharacterTrainingBarViewModel> trainingBarViewModel;
  Inject<IEnergyManagerProvider> energyManagerProvider;
  Inject<HeroPointsCostConfig> heroPointsCostConfig;
  Inject<ISaveGameService> saveGameService;

  Weak<CharacterCard> card;
  Weak<CharacterTrainingBarView> trainingBarView;
  Weak<LoadCharacterAvatar> avatarLoader;
  Weak<SceneObject> levelUpNoteAnchor;
  TemplateRef levelUpAnimationTemplate;
  Weak<CharacterLeveledUp> currLevelUpAnimation;
  bool energyPopupOpened = false;
};

}  // namespace velmora
