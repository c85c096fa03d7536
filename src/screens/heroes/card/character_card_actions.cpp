#include <algorithm>

#include "core/di/container.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "core/signals/signal_bus.h"
#include "game/data/consts/character_consts.h"
#include "game/data/game_colors.h"
#include "game/data/progression/hero_points_cost_config.h"
#include "game/heroes/abilities/ability_param_types.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/heroes/training/character_training_costs_checker.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_save_game_service.h"
#include "game/session/signals/general_signals.h"
#include "screens/figures/hero_animations.h"
#include "screens/heroes/artifacts/character_card_artifacts.h"
#include "screens/heroes/card/character_card.h"
#include "screens/heroes/card/character_description_dialog.h"
#include "screens/ui/artifacts/upgrade_artifact_popup.h"
#include "screens/ui/avatars/character_training_bar.h"
#include "screens/ui/avatars/hero_overlays.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/dialogs/character_ability_info.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/inventory/inventory_level_up.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/notifications/small_notice_widgets.h"
#include "screens/ui/stack/stack_collaborators.h"

// What the card does when the player acts on it.

namespace velmora {

namespace CardTexts = GameConsts::Characters::CharacterCard;

void CharacterCard::UpgradeSelected(OnUpgradeClickedEventArgs args) {
  if (args.cost >= 1 && IsActive()) RefreshTrainingBar();
  PlayClip(statChangeClip);
  const Ref<Character> copy = CurrCharacterCopy();
  if (!copy) return;
  if (IsHeroStatParam(args.type)) {
    copy->SetHeroPoints(copy->HeroPoints() - args.cost);
  } else {
    copy->SetUpgradePoints(copy->UpgradePoints() - args.cost);
  }
  if (abilityInfo->IsActive()) abilityInfo->Refresh();
  UpdateBasicInfo();
  UpdateCardButtons();
}

void CharacterCard::AbilityParamPlusPressed(AbilityParamTypes type) {
  VortisanLogger::LogWarning(Format("No logic for pressing plus on {0} param type", type));
}

void CharacterCard::OnTrainButtonPressedHandler() {
  const Ref<Player> player = GetLocalPlayer();
  const Ref<Character> original = CurrCharacterOriginal();
  const Ref<Character> copy = CurrCharacterCopy();
  if (!player || !original || !copy) return;
  const ImmutableTrainingCosts costs = trainingBarViewModel->TrainingCosts();
  if (!trainingBarViewModel->HasEnoughGold(costs.Gold())) {
    const Weak<CharacterAlertDialog> dialog =
        CharacterAlertDialog::LoadGoldNeededDialog("Train Character", costs.Gold());
    SetAlertDialog(dialog);
    if (dialog) {
      dialog->onAccept.Add(this, [this] {
        OnTrainButtonPressedHandler();
        alertDialog = {};
        RefreshTrainingBar();
      });
    }
    return;
  }
  if (!trainingBarViewModel->HasEnoughTrainingDummies(costs.TrainingDummies())) {
    if (const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance()) {
      energyPopupOpened = true;
      screens->ShowEnergyPopup(
          EnergyType::Train, GetMoreEnergyPopupState::GetEnergy,
          [card = Weak<CharacterCard>(this)] {
            if (card) card->EnergyPopupClosed();
          },
          [card = Weak<CharacterCard>(this)] {
            if (card) card->EnergyPurchased();
          });
    }
    return;
  }
  if (!CharacterTrainingCostsChecker::HasEnoughTomes(costs, player->GetConsumableItems())) {
    if (const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance()) {
      screens->ShowGetMoreTomes(costs.GetTomeClass(), CharacterTrainingCostsChecker::ResolveHighestMissingTomeType(
                                                          costs, player->GetConsumableItems()));
    }
    return;
  }
  if (costs.Gold() > 0) player->SpendGold(costs.Gold(), "Training");
  if (costs.TrainingDummies() > 0)
    energyManagerProvider->GetEnergyManager(EnergyType::Train).UseEnergy(costs.TrainingDummies());
  for (const TomeType type : ConsumableItemSystem::ALL_TOME_TYPES) {
    const int32_t amount = costs.ConsumableTomes().AmountOf(type);
    if (amount < 1) continue;
    player->SubtractItemFromInventory(PurchaseableItemTypes::Tome,
                                      ConsumableItemSystem::TomeClassAndTypeToItemId(type, costs.GetTomeClass()),
                                      amount);
  }
  player->TrainCharacter(*original, *copy, costs);
  if (const auto animations = avatarLoader->Animations()) animations->HeroCelebrateAnimation();
  saveGameService->RequestSaveGame(false);
  RefreshCharacterCard();
}

// Energy bought in the popup puts it away and trains at once, once.
void CharacterCard::EnergyPurchased() {
  if (!std::exchange(energyPopupOpened, false)) return;
  if (const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance()) screens->HideEnergyPopup();
  if (IsActive()) OnTrainButtonPressedHandler();
}

// A refill drunk in the popup buys nothing: the training goes on when the popup is closed, if the dummies are there.
void CharacterCard::EnergyPopupClosed() {
  if (!std::exchange(energyPopupOpened, false)) return;
  const ImmutableTrainingCosts& costs = trainingBarViewModel->TrainingCosts();
  if (IsActive() && trainingBarViewModel->HasEnoughTrainingDummies(costs.TrainingDummies())) {
    OnTrainButtonPressedHandler();
  }
}

void CharacterCard::OnUseItemsToLevelUp() {
  const Ref<Player> player = GetLocalPlayer();
  const Ref<Character> original = CurrCharacterOriginal();
  if (!player || !original) return;
  if (original->HasMoreLevels()) {
    const Weak<IAlertDialog> dialog = InventoryLevelUp::AutoLevelUp(
        *player, original,
        [card = Weak<CharacterCard>(this)](Ref<Character> hero) {
          if (!card) return;
          ProjectServicesLocator::Locate<IAnalyticsManager>().ReportCharacterLevelup(*hero, "Hero Card");
          const auto index = static_cast<size_t>(card->currCharacterIndex);
          if (index < card->charactersListCopy.size())
            card->charactersListCopy[index] = MakeRef<Character>(*hero, hero->GetPlayer());
          card->ShowLevelupAnimation();
        },
        *heroPointsCostConfig, false);
    if (dialog) SetAlertDialog(dialog);
    return;
  }
  if (original->Rank() <= 5) {
    if (auto* dialogs = ProjectServicesLocator::TryLocate<IAlertDialogs>()) {
      SetAlertDialog(dialogs->LoadQuestion(original->BaseId(), CardTexts::LEVEL_CAP_REACHED_ALERT, "RANK UP", "Cancel",
                                           [card = Weak<CharacterCard>(this)] {
                                             if (card) card->OnRankupClicked();
                                           }));
    }
  }
}

void CharacterCard::ShowLevelupAnimation() {
  const Ref<Character> copy = CurrCharacterCopy();
  if (!currLevelUpAnimation && copy && ProgressionSystem::HeroPointsPerLevel(copy->Level()) > 0) {
    const Weak<SceneObject> made = GetScene().Instantiate(levelUpAnimationTemplate, &Object());
    currLevelUpAnimation = made ? made->GetInChildren<CharacterLeveledUp>() : Weak<CharacterLeveledUp>();
    if (currLevelUpAnimation) {
      currLevelUpAnimation->Init({});
      StartRoutine(PlayLevelUpAnimation(copy));
      return;
    }
  }
  ShowCharacter(true);
  QuickAlertDialog::LoadQuickAlert("Level Up!", GameColors::CommonColorPalette::XP, levelUpNoteAnchor);
}

Task<> CharacterCard::PlayLevelUpAnimation(Ref<Character> hero) {
  const Weak<CharacterLeveledUp> overlay = currLevelUpAnimation;
  co_await overlay->ShowCharacterLevelUp(std::move(hero), nullptr);
  OnLevelUpFinished();
}

void CharacterCard::OnLevelUpFinished() {
  if (const Weak<CharacterLeveledUp> overlay = std::exchange(currLevelUpAnimation, {})) overlay->Object().Destroy();
  ShowCharacter(true);
}

void CharacterCard::OnRankupClicked() {
  projectSignalBus->Fire(AltarOpenSignal(AltarType::RankUp, CurrCharacterOriginal()));
  Close();
}

void CharacterCard::OnLevelUpClicked() {
  projectSignalBus->Fire(AltarOpenSignal(AltarType::LevelUp, CurrCharacterOriginal()));
  Close();
}

// The ascend button itself asks for the altar.
void CharacterCard::OnAscensionClicked() { Close(); }

void CharacterCard::ArtifactSelected(Weak<CharacterCardArtifactButton> button) {
  const bool editing =
      button && (state == CardStates::ViewAndManage || state == CardStates::Purchase || state == CardStates::Upgrade);
  heroInfo->SetActive(!editing);
  lastArtifactOwner = {};
  lastArtifactOwnerPosition.reset();
  if (!button) {
    artifactSelection->SetActive(false);
  } else if (editing) {
    artifactSelection->SetActive(true);
    artifactSelection->Init(GetLocalPlayer(), CurrCharacterOriginal(), button->Position());
    PlayClip(buttonTapClip);
  } else {
    const Ref<Character> copy = CurrCharacterCopy();
    if (const Ref<ArtifactData> worn = copy ? copy->GetArtifactForPosition(button->Position()) : nullptr) {
      artifactUpgradePopup->LoadWithArtifact(GetLocalPlayer(), worn, {}, ArtifactPositions::Head, true);
    } else {
      QuickAlertDialog::LoadQuickAlert("Empty", Color::WHITE, &button->Object());
    }
    ClearArtifactToggles(false);
    button->ResetScale();
  }
  RefreshAllPresentedStats();
}

void CharacterCard::ArtifactSet(ArtifactPositions position, Ref<ArtifactData> artifact, Ref<Character> owner) {
  const Ref<Character> original = CurrCharacterOriginal();
  const Ref<Character> copy = CurrCharacterCopy();
  const Ref<Player> player = GetLocalPlayer();
  if (!original || !copy || !player) return;
  if (owner == original) {
    ClearArtifactToggles(true);
  } else {
    PlayClip(statChangeClip);
    PlayerArtifactsManager& artifacts = player->ArtifactsManager();
    const Ref<ArtifactData> remembered = original->GetArtifactForPosition(position);
    // The position that the earlier artifact was taken from, before this choice takes another.
    const std::optional<ArtifactPositions> earlierPosition = lastArtifactOwnerPosition;
    if (owner && artifact) lastArtifactOwnerPosition = artifacts.UnequipArtifactFromHero(*artifact, *owner, true);
    artifacts.AssignArtifactToHero(artifact, *copy, position, false);
    artifacts.AssignArtifactToHero(artifact, *original, position, true);
    if (lastArtifactOwner && earlierPosition && remembered) {
      artifacts.AssignArtifactToHero(remembered, *lastArtifactOwner, *earlierPosition, true);
    }
    if (!owner) lastArtifactOwnerPosition.reset();
    lastArtifactOwner = owner;
    artifactSelection->Refresh();
  }
  RefreshAllPresentedStats();
}

void CharacterCard::UpgradeArtifact(CharacterCardArtifactCell& cell) {
  artifactUpgradePopup->LoadWithArtifact(GetLocalPlayer(), cell.Artifact(), cell.Owner(), cell.Position(),
                                         !cell.Item() || cell.Item()->itemAmount == 0);
}

void CharacterCard::UpgradeArtifactClosed() {
  const Ref<Character> original = CurrCharacterOriginal();
  const Ref<Character> copy = CurrCharacterCopy();
  if (!original || !copy) return;
  for (const ArtifactPositions position : PlayerArtifactsManager::ALL_ARTIFACT_SLOTS)
    copy->SetArtifactToPosition(original->GetArtifactForPosition(position), position);
  if (artifactSelection->IsActiveSelf()) artifactSelection->Refresh();
  artifactsContainer->Refresh();
  RefreshAllPresentedStats();
}

void CharacterCard::OpenArtifactsShop() {
  if (const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance()) screens->ShowArtifactsShop();
}

void CharacterCard::UnequipAllArtifacts() {
  const Ref<Player> player = GetLocalPlayer();
  const Ref<Character> original = CurrCharacterOriginal();
  const Ref<Character> copy = CurrCharacterCopy();
  if (!player || !original || !copy) return;
  player->ArtifactsManager().UnequipAllArtifactsFromHero(*copy, false);
  player->ArtifactsManager().UnequipAllArtifactsFromHero(*original, true);
  ShowCharacter(true);
}

void CharacterCard::AutoEquipArtifacts() {
  const Ref<Player> player = GetLocalPlayer();
  const Ref<Character> original = CurrCharacterOriginal();
  const Ref<Character> copy = CurrCharacterCopy();
  if (!player || !original || !copy) return;
  player->ArtifactsManager().AutoEquip(*original, copy.Get());
  ShowCharacter(true);
}

void CharacterCard::GetMoreOrbs() {
  const Ref<Character> original = CurrCharacterOriginal();
  const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance();
  if (!screens) {
    ErrorReportWrapper::Breadcrumb("CharacterCardViewModel.onBuyOrbs - Cannot get main scene name");
    return;
  }
  if (original && cancellationSource && !cancellationSource->isCancelled) screens->ShowGetMoreEvoItemsForHero(original);
}

void CharacterCard::OnPointsButtonPressed() {
  const Ref<Character> copy = CurrCharacterCopy();
  if (!copy || !isShowingHeroPoints || state == CardStates::ReadOnly) return;
  const ProgressionSystem::Advancement next =
      ProgressionSystem::GetNextAdvancementWithHeroPoints(copy->Rank(), copy->Level());
  std::string text;
  if (next.level < 1) {
    text = CardTexts::StatMessages::GOT_ALL_POSSIBLE_HERO_POINTS;
  } else if (next.rank == copy->Rank()) {
    text = CardTexts::StatMessages::ReachToGetAdditionalPoints(next.level);
  } else {
    text = CardTexts::StatMessages::ReachToGetAdditionalPoints(next.rank, next.level);
  }
  ShowDefaultDialog(IAlertDialogs::ADVISOR, text);
}

void CharacterCard::RenamePressed() { renameBox->Show(); }

void CharacterCard::HeroNameChange(std::string name) {
  if (const Ref<Character> original = CurrCharacterOriginal()) original->SetName(name);
  if (const Ref<Character> copy = CurrCharacterCopy()) copy->SetName(name);
  ShowCharacter(true);
}

void CharacterCard::UniqueRibbonPressed() { ShowDefaultDialog(IAlertDialogs::ADVISOR, UNIQUE_TEXT); }

void CharacterCard::OnInfoButtonClicked() {
  if (const Ref<Character> copy = CurrCharacterCopy()) descriptionDialog->InitWithCharacter(*copy);
}

void CharacterCard::ShowAbilityParamsInfo() {
  if (abilityInfo) abilityInfo->ShowInfo();
}

void CharacterCard::HeroPressed(LoadCharacterAvatar& avatar) {
  const auto animations = avatar.Animations();
  if (!animations) return;
  switch (GameRandom::NextIntInRange(0, 4)) {
    case 1:
      animations->HeroCelebrateAnimation();
      break;
    case 2:
      animations->HeroHitAnimation();
      break;
    case 3:
      animations->HeroLevelUpAnimation();
      break;
    default:
      animations->HeroSayHi();
      break;
  }
}

void CharacterCard::RecruitButtonPressed() {
  recruitButtonPressed(CurrCharacterOriginal());
  Close();
}

}  // namespace velmora
