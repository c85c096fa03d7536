/*
 * Runs the ways in which the hero card raises its hero. A press on the training bar passes the
 * gold, dummies and tomes checks in turn and either trains or opens a dialog or popup for the
 * first thing lacking; gold accepted or energy gained there leads back into the same handler,
 * which checks again from the start. Levelling with items goes through InventoryLevelUp, whose
 * callback copies the hero anew and then plays an overlay or shows a short note. energyPopupOpened
 * ties the popup's callbacks to a single training, and currLevelUpAnimation holds the one overlay
 * that may play at a time.
 */
#include "screens/heroes/card/character_card_training.h"

#include "core/di/container.h"
#include "game/data/consts/character_consts.h"
#include "game/data/game_colors.h"
#include "game/data/progression/hero_points_cost_config.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/heroes/training/character_training_costs_checker.h"
#include "game/heroes/training/hero_training.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_save_game_service.h"
#include "screens/figures/hero_animations.h"
#include "screens/heroes/card/character_card.h"
#include "screens/ui/avatars/character_training_bar.h"
#include "screens/ui/avatars/hero_overlays.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/inventory/inventory_level_up.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

namespace CardTexts = GameConsts::Characters::CharacterCard;

// The items button calls its handler by the name bound here, whereas the train button is heard
// through the bar's own event, from OnEnabled until the component is disabled.
void CharacterCardTraining::Bind(Binder& b) {
  b("trainingBarView", trainingBarView);
  b("avatarLoader", avatarLoader);
  b("levelUpNoteAnchor", levelUpNoteAnchor);
  b("levelUpAnimation", levelUpAnimationTemplate);
  b("OnUseItemsToLevelUp", &CharacterCardTraining::OnUseItemsToLevelUp);
}

void CharacterCardTraining::OnInjected() { card = Get<CharacterCard>(); }

void CharacterCardTraining::OnEnabled() {
  UntilDisabled().Add(trainingBarView->onTrainButtonPressed, &CharacterCardTraining::OnTrainButtonPressedHandler);
}

// Dropping the flag makes a popup callback that arrives after the card was disabled return at
// once, even if the card has been enabled again since.
void CharacterCardTraining::OnDisabled() { energyPopupOpened = false; }

void CharacterCardTraining::OnTrainButtonPressedHandler() {
  const Ref<Player> player = card->GetLocalPlayer();
  const Ref<Character> original = card->CurrCharacterOriginal();
  const Ref<Character> copy = card->CurrCharacterCopy();
  if (!player || !original || !copy) return;
  // One set of costs serves the checks and the payment, so what was found affordable is exactly
  // what is paid.
  const ImmutableTrainingCosts costs = trainingBarViewModel->TrainingCosts();
  if (!trainingBarViewModel->HasEnoughGold(costs.Gold())) {
    const Weak<CharacterAlertDialog> dialog =
        CharacterAlertDialog::LoadGoldNeededDialog("Train Character", costs.Gold());
    card->SetAlertDialog(dialog);
    if (dialog) {
      // Accepting runs the whole handler again instead of training directly, so the dummies and
      // tomes still have to suffice.
      dialog->onAccept.Add(this, [this] {
        OnTrainButtonPressedHandler();
        card->SetAlertDialog({});
        card->RefreshTrainingBar();
      });
    }
    return;
  }
  if (!trainingBarViewModel->HasEnoughTrainingDummies(costs.TrainingDummies())) {
    if (const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance()) {
      // Set before the popup opens, since both callbacks do nothing without it. They hold the
      // component weakly because the popup may outlive it.
      energyPopupOpened = true;
      screens->ShowEnergyPopup(
          EnergyType::Train, GetMoreEnergyPopupState::GetEnergy,
          [training = Weak<CharacterCardTraining>(this)] {
            if (training) training->EnergyPopupClosed();
          },
          [training = Weak<CharacterCardTraining>(this)] {
            if (training) training->EnergyPurchased();
          });
    }
    return;
  }
  // Tomes come last, so their screen opens only when gold and dummies already suffice. It is given
  // the tome class and the highest type still lacking.
  if (!CharacterTrainingCostsChecker::HasEnoughTomes(costs, player->GetConsumableItems())) {
    if (const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance()) {
      screens->ShowGetMoreTomes(costs.GetTomeClass(), CharacterTrainingCostsChecker::ResolveHighestMissingTomeType(
                                                          costs, player->GetConsumableItems()));
    }
    return;
  }
  // The copy carries the points that were spent, the original is the hero who receives them.
  // Nothing has been paid before this line, so each earlier return leaves the player and the hero
  // as they were.
  HeroTraining::PayAndTrain(*player, energyManagerProvider->GetEnergyManager(EnergyType::Train), *original, *copy,
                            costs);
  if (const auto animations = avatarLoader->Animations()) animations->HeroCelebrateAnimation();
  // Requested after PayAndTrain so that the save holds the payment together with the levels it
  // bought.
  saveGameService->RequestSaveGame(false);
  card->RefreshCharacterCard();
}

// Energy bought in the popup puts it away and trains at once, once.
void CharacterCardTraining::EnergyPurchased() {
  // The exchange clears the flag before the popup is hidden. Should hiding it report a close,
  // EnergyPurchased has already used up the flag, EnergyPopupClosed returns early and the hero is
  // not trained twice.
  if (!std::exchange(energyPopupOpened, false)) return;
  if (const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance()) screens->HideEnergyPopup();
  if (IsActive()) OnTrainButtonPressedHandler();
}

// A refill drunk in the popup buys nothing: the training goes on when the popup is closed, if the dummies are there.
void CharacterCardTraining::EnergyPopupClosed() {
  if (!std::exchange(energyPopupOpened, false)) return;
  const ImmutableTrainingCosts& costs = trainingBarViewModel->TrainingCosts();
  // The dummies are checked here first, because the handler would otherwise open the energy popup
  // again on a player who has just closed it.
  if (IsActive() && trainingBarViewModel->HasEnoughTrainingDummies(costs.TrainingDummies())) {
    OnTrainButtonPressedHandler();
  }
}

void CharacterCardTraining::OnUseItemsToLevelUp() {
  const Ref<Player> player = card->GetLocalPlayer();
  const Ref<Character> original = card->CurrCharacterOriginal();
  if (!player || !original) return;
  if (original->HasMoreLevels()) {
    // The callback may come later, after a dialog was answered, so it holds the component weakly.
    // A returned dialog is handed to the card as its current alert.
    const Weak<IAlertDialog> dialog = InventoryLevelUp::AutoLevelUp(
        *player, original,
        [training = Weak<CharacterCardTraining>(this)](Ref<Character> hero) {
          if (!training) return;
          ProjectServicesLocator::Locate<IAnalyticsManager>().ReportCharacterLevelup(*hero, "Hero Card");
          // The copy has to be renewed before the animation starts, because ShowLevelupAnimation
          // reads the level from the copy and would otherwise judge by the old one.
          training->card->CopyShownHeroAgain(*hero);
          training->ShowLevelupAnimation();
        },
        *heroPointsCostConfig, false);
    if (dialog) card->SetAlertDialog(dialog);
    return;
  }
  // Reached only at the level cap. A hero above rank 5 gets no question, and the press does
  // nothing.
  if (original->Rank() <= 5) {
    if (auto* dialogs = ProjectServicesLocator::TryLocate<IAlertDialogs>()) {
      card->SetAlertDialog(dialogs->LoadQuestion(original->BaseId(), CardTexts::LEVEL_CAP_REACHED_ALERT, "RANK UP",
                                                 "Cancel", [shown = card] {
                                                   if (shown) shown->OnRankupClicked();
                                                 }));
    }
  }
}

void CharacterCardTraining::ShowLevelupAnimation() {
  const Ref<Character> copy = card->CurrCharacterCopy();
  // The overlay plays only when none is playing and the level reached gives hero points.
  // Otherwise, or when no overlay could be made, the code falls through to refreshing the card and
  // showing the note.
  if (!currLevelUpAnimation && copy && ProgressionSystem::HeroPointsPerLevel(copy->Level()) > 0) {
    const Weak<SceneObject> made = GetScene().Instantiate(levelUpAnimationTemplate, &Object());
    currLevelUpAnimation = made ? made->GetInChildren<CharacterLeveledUp>() : Weak<CharacterLeveledUp>();
    if (currLevelUpAnimation) {
      currLevelUpAnimation->Init({});
      StartRoutine(PlayLevelUpAnimation(copy));
      return;
    }
  }
  card->ShowCharacter(true);
  QuickAlertDialog::LoadQuickAlert("Level Up!", GameColors::CommonColorPalette::XP, levelUpNoteAnchor);
}

// Waits for the overlay to end and only then clears up, so the card shows the new level after the
// animation and not beneath it.
Task<> CharacterCardTraining::PlayLevelUpAnimation(Ref<Character> hero) {
  const Weak<CharacterLeveledUp> overlay = currLevelUpAnimation;
  co_await overlay->ShowCharacterLevelUp(std::move(hero), nullptr);
  OnLevelUpFinished();
}

void CharacterCardTraining::OnLevelUpFinished() {
  // The member is emptied before the object is destroyed, so SkipLevelUp reports false from here
  // on and the next level-up can make its own overlay.
  if (const Weak<CharacterLeveledUp> overlay = std::exchange(currLevelUpAnimation, {})) overlay->Object().Destroy();
  card->ShowCharacter(true);
}

bool CharacterCardTraining::SkipLevelUp() {
  if (!currLevelUpAnimation) return false;
  // Only asks the overlay to skip; removing it stays with OnLevelUpFinished. Until that has run,
  // further calls still return true.
  currLevelUpAnimation->Skip();
  return true;
}

}  // namespace velmora
