/*
 * Runs the hero card from its opening to its closing. The controller at the end loads the card's
 * scene when it has none and gives the state to the screen stack; LoadState passes that state to
 * Init, which copies the heroes, registers the opener's callbacks and shows the chosen hero.
 * OnGainedFocus then refreshes the card, or closes it when Init failed. Two parallel lists and one
 * index decide which hero is meant: originals serve for ownership, saving and the altar models,
 * copies for most of what is displayed. ShowCharacter sets up everything that belongs to one hero,
 * while the Refresh and Update methods only redraw the hero already set up, so a change of index
 * has to go through ShowCharacter.
 */
#include "screens/heroes/card/character_card.h"

#include <algorithm>

#include "core/di/container.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "engine/audio/audio.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/enums/character_types.h"
#include "game/data/game_colors.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "screens/figures/hero_animations.h"
#include "screens/heroes/card/card_upgrade_buttons.h"
#include "screens/heroes/card/character_card_equipment.h"
#include "screens/heroes/card/character_card_tabs.h"
#include "screens/heroes/card/character_card_training.h"
#include "screens/heroes/card/character_description_dialog.h"
#include "screens/heroes/card/hero_upgrade_offer_card_button.h"
#include "screens/ui/avatars/character_stars.h"
#include "screens/ui/avatars/character_training_bar.h"
#include "screens/ui/avatars/hero_bars.h"
#include "screens/ui/avatars/hero_overlays.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/notifications/small_notice_widgets.h"
#include "screens/ui/sliders/character_fractioned_progress.h"
#include "screens/ui/sliders/hero_orbs_slider.h"
#include "screens/ui/sprites/sprite_widgets.h"
#include "screens/ui/stack/stack_collaborators.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

// The names are the contract with the template. The two controls bound with Optional are tested
// for null before use; the others, such as stars or orbsSlider, are used without a test and have
// to be present.
void CharacterCard::Bind(Binder& b) {
  PresentableScreen::Bind(b);
  b("trainingBarView", trainingBarView);
  b("stars", stars);
  b("heroBars", heroBars);
  b("orbsSlider", orbsSlider);
  b("orbsSliderContainer", orbsSliderContainer);
  b.Optional("recruitProgress", recruitProgress);
  b("nameText", nameText);
  b.Optional("heroUpgradeOfferButton", heroUpgradeOfferButton);
  b("platformImage", platformImage);
  b("classImage", classImage);
  b("levelText", levelText);
  b("avatarLoader", avatarLoader);
  b("bigActionButton", bigActionButton);
  b("prevButton", prevButton);
  b("nextButton", nextButton);
  b("renameBox", renameBox);
  b("renameButton", renameButton);
  b("uniqueRibbon", uniqueRibbon);
  b("xpPlusButton", xpPlusButton);
  b("sacrificeLockView", sacrificeLockView);
  b("descriptionDialog", descriptionDialog);
  b("backgroundImage", backgroundImage);
  b("titleRarityBackground", titleRarityBackground);
  b("rarityLabel", rarityLabel);
  b("levelUpButtonView", levelUpButtonView);
  b("rankUpButtonView", rankUpButtonView);
  b("ascendButtonView", ascendButtonView);
  b("progressionButtons", progressionButtons);
  b("getMoreOrbsButton", getMoreOrbsButton);
  b("infoButton", infoButton);
  b("statChange", statChangeClip);
  b("abilityChange", abilityChangeClip);
  b("buttonTap", buttonTapClip);
  b("PrevButtonPressed", &CharacterCard::PrevButtonPressed);
  b("NextButtonPressed", &CharacterCard::NextButtonPressed);
  b("CloseCard", &CharacterCard::CloseCard);
  b("RenamePressed", &CharacterCard::RenamePressed);
  b("UniqueRibbonPressed", &CharacterCard::UniqueRibbonPressed);
  b("RecruitButtonPressed", &CharacterCard::RecruitButtonPressed);
}

// The card is given its heroes before it is first active.
void CharacterCard::OnInjected() {
  // LoadState already needs these components: Init passes the disabled reason to the tabs before
  // it shows anything, and ShowCharacter calls the tabs and the equipment.
  equipment = Get<CharacterCardEquipment>();
  training = Get<CharacterCardTraining>();
  tabs = Get<CharacterCardTabs>();
}

// The index is clamped to the list, so an index of 5 with three heroes gives the one at 2. The
// empty list has to return first, because the upper bound would be -1, below the lower bound of 0,
// which std::clamp does not allow.
Ref<Character> CharacterCard::CurrCharacterOriginal() const {
  if (charactersList.empty()) return {};
  return charactersList.at(
      static_cast<size_t>(std::clamp(currCharacterIndex, 0, static_cast<int32_t>(charactersList.size()) - 1)));
}

// Uses the same clamping as CurrCharacterOriginal, so with lists of equal length both methods
// always speak of the same place.
Ref<Character> CharacterCard::CurrCharacterCopy() const {
  if (charactersListCopy.empty()) return {};
  return charactersListCopy.at(
      static_cast<size_t>(std::clamp(currCharacterIndex, 0, static_cast<int32_t>(charactersListCopy.size()) - 1)));
}

// Replaces only the list's entry with a new object; nothing is redrawn here, so the caller has to
// show or refresh the hero afterwards. The index is not clamped: one outside the list, even a
// negative one that the cast turns into a huge number, changes nothing.
void CharacterCard::CopyShownHeroAgain(const Character& hero) {
  const auto index = static_cast<size_t>(currCharacterIndex);
  if (index < charactersListCopy.size()) charactersListCopy[index] = MakeRef<Character>(hero, hero.GetPlayer());
}

bool CharacterCard::IsPlayerHero() const {
  const Ref<Character> copy = CurrCharacterCopy();
  const Ref<Character> original = CurrCharacterOriginal();
  const Ref<Player> player = GetLocalPlayer();
  if (!copy || !original || !player || copy->Type() != CharacterTypes::CharacterTypeHero) return false;
  // The search is for the original, since the copy is an object of the card's own that the
  // player's list does not hold.
  return std::ranges::find(player->AllCharacters(), original) != player->AllCharacters().end();
}

// The reason is kept by the tabs and not by the card, so SaveState reads it back through here.
std::string CharacterCard::UpgradeDisabledReason() const { return tabs->DisabledReason(); }

void CharacterCard::SetUpgradeDisabledReason(const std::string& reason) { tabs->SetDisabledReason(reason); }

ScreenState CharacterCard::SaveState() {
  // Saves the hero now shown, not the one the card opened with, so a restored card returns to
  // where paging had led. The copies are not part of the state: Init makes new ones, and points
  // spent on a copy but not yet paid for do not come back. The rank-up dialog is left off so that
  // restoring the card does not open it a second time.
  return StateData{.charactersToLoad = charactersList,
                   .currCharacter = CurrCharacterOriginal(),
                   .state = state,
                   .playerViewingContext = playerViewingContext,
                   .upgradeDisabledReason = UpgradeDisabledReason(),
                   .onDismissAction = onDismissAction,
                   .onRecruitButtonPressedAction = onRecruitButtonPressedAction,
                   .shouldShowRankupDialog = false};
}

void CharacterCard::LoadState(const ScreenState& screenState) {
  // The pointer form of any_cast gives null instead of throwing when the state holds another type.
  // That counts as a failed Init, and OnGainedFocus closes the card.
  const auto* data = std::any_cast<StateData>(&screenState);
  wasInitSuccessful = data && Init(*data);
}

void CharacterCard::OnScreenStart() {
  // Each presentation has its own: what the last one started was cancelled when it left.
  cancellationSource = MakeRef<CardCancellation>();
  tabs->SubscribeParams(true);
  equipment->SubscribeArtifactViews(true);
}

void CharacterCard::OnScreenStop() {
  tabs->SubscribeParams(false);
  equipment->SubscribeArtifactViews(false);
  // The flag is set on the shared object rather than the reference dropped, so work that still
  // holds this object can see that its presentation ended. The next OnScreenStart makes a new
  // object and leaves this one cancelled.
  if (cancellationSource) cancellationSource->isCancelled = true;
}

// Evo items rebuild the whole hero through ShowCharacter, while gold, inventory and training
// energy only refresh the training bar. The subscriptions last until the card is disabled and are
// made again each time it is enabled.
void CharacterCard::OnEnabled() {
  PresentableScreen::OnEnabled();
  if (const Ref<Player> player = GetLocalPlayer()) {
    UntilDisabled().Add(player->onPlayerEvoItemsChanged, &CharacterCard::HandleOnPlayerEvoItemsChanged);
    UntilDisabled().Add(player->onPlayerGoldChanged, &CharacterCard::RefreshTrainingBar);
    UntilDisabled().Add(player->onPlayerInventoryChanged, &CharacterCard::RefreshTrainingBar);
  }
  UntilDisabled().Add(energyManagerProvider->GetEnergyManager(EnergyType::Train).onEnergyChanged,
                      &CharacterCard::RefreshTrainingBar);
  UntilDisabled().Add(getMoreOrbsButton->onClick, &CharacterCard::GetMoreOrbs);
  UntilDisabled().Add(infoButton->onClick, &CharacterCard::OnInfoButtonClicked);
}

void CharacterCard::OnDisabled() {
  // ShowCharacter switched this flag off for the hero on display; it is switched on again here for
  // the hero shown at the moment the card goes away.
  if (const Ref<Character> shown = CurrCharacterOriginal()) shown->SetShouldShowUpgradable(true);
  // The member is emptied before Dismiss runs, so the dismissal handler from SetAlertDialog finds
  // nothing left to clear.
  if (const Weak<IAlertDialog> open = std::exchange(alertDialog, {})) open->Dismiss(false);
  PresentableScreen::OnDisabled();
}

void CharacterCard::Update() {
  // Only a hero in training needs the bar redrawn each frame; for others the refreshes are enough.
  if (const Ref<Character> copy = CurrCharacterCopy(); copy && copy->IsInTraining()) heroBars->UpdateXP();
}

void CharacterCard::RefreshTrainingBar() {
  // Player and energy events can arrive at a moment when the card is not active, and are then
  // ignored.
  if (IsActive() && trainingBarViewModel) trainingBarViewModel->Refresh();
}

void CharacterCard::OnGainedFocus() {
  // Tested before anything else, so a card that failed to load neither counts as showing nor
  // pushes a viewing context.
  if (!wasInitSuccessful) {
    Close();
    return;
  }
  isShowing = true;
  // The context goes on before the refresh, so that values read while refreshing are read under
  // it. OnLostFocus takes it off again under the same source.
  if (playerViewingContext)
    viewingContextManager->PushContext(*playerViewingContext, PlayerViewingContextSource::CharacterCardInit);
  RefreshCharacterCard();
}

void CharacterCard::OnLostFocus() {
  isShowing = false;
  if (playerViewingContext) viewingContextManager->PopContext(PlayerViewingContextSource::CharacterCardInit);
}

void CharacterCard::OnScreenClosing() {
  // The toggles are cleared before the opener hears of the dismissal, so its callback runs after
  // the card's own tidying.
  equipment->ClearArtifactToggles(false);
  onDismiss();
}

bool CharacterCard::Init(StateData data) {
  // A missing hero in the opener's list is left out of both lists, which stay side by side: a copy at every original's
  // place, so that paging never meets a hero without its copy.
  std::erase(data.charactersToLoad, nullptr);
  // The index is looked up after the missing heroes are erased. With a list of null, A, B and A as
  // the current hero, it is 0; looked up earlier it would have been 1 and the card would show B.
  const int32_t index = GetCharIndex(data.charactersToLoad, data.currCharacter);
  // Copies are made while data still owns the list, which is moved into the card only further
  // down.
  std::vector<Ref<Character>> copies =
      CreateCopyCharacters(data.charactersToLoad, data.state, data.playerViewingContext);
  SetUpgradeDisabledReason(data.upgradeDisabledReason);
  InitActionCallbacks(std::move(data.onDismissAction), std::move(data.onRecruitButtonPressedAction));
  charactersList = std::move(data.charactersToLoad);
  charactersListCopy = std::move(copies);
  state = data.state;
  currCharacterIndex = index;
  playerViewingContext = data.playerViewingContext;
  // IsValid reads the list and the index just stored, so it cannot run earlier. The callbacks are
  // registered by now as well, so the dismiss action is in place even for a card that is closed at
  // once.
  if (!IsValid()) return false;
  // No refresh is asked for, because OnGainedFocus does one.
  ShowCharacter(false);
  // Comes after ShowCharacter, which creates the rank-up model and gives it this hero.
  if (data.shouldShowRankupDialog) OnRankupClicked();
  return true;
}

// No current hero quietly means the first one. A hero that is not in the list also falls back to
// the first, but is logged as an error.
int32_t CharacterCard::GetCharIndex(const std::vector<Ref<Character>>& heroes, const Ref<Character>& current) const {
  if (!current) return 0;
  const auto found = std::ranges::find(heroes, current);
  if (found != heroes.end()) return static_cast<int32_t>(found - heroes.begin());
  VortisanLogger::LogReportedError("Asked to see a character that didn't exist in the list!");
  return 0;
}

std::vector<Ref<Character>> CharacterCard::CreateCopyCharacters(const std::vector<Ref<Character>>& heroes,
                                                                CardStates forState,
                                                                const std::optional<PlayerViewingContext>& context) {
  // The copies are made and stripped under the viewing context, which is removed again below on
  // the same condition. This pair is separate from the one that lasts while the card has focus and
  // uses its own source.
  if (context) viewingContextManager->PushContext(*context, PlayerViewingContextSource::CharacterCardUIController);
  // For the tavern preview the current season's boost status is the one named to be kept; without
  // a season the list stays empty.
  if (forState == CardStates::TavernPreview) {
    statusesToKeep.clear();
    if (seasonManager) {
      if (const Ref<Season> season = seasonManager->CurrentSeason()) {
        statusesToKeep.push_back(season->Config().boostBattleStatusId);
      }
    }
  }
  const bool clear = forState == CardStates::TavernPreview || forState == CardStates::Recruit;
  std::vector<Ref<Character>> copies;
  for (const Ref<Character>& original : heroes) {
    if (!original) {
      // An empty entry holds the place, so a copy always has the index of its original.
      copies.emplace_back();
      continue;
    }
    Ref<Character> copy = MakeRef<Character>(*original, original->GetPlayer());
    if (clear) copy->KeepOnlyOverworldStatuses(statusesToKeep);
    copies.push_back(std::move(copy));
  }
  if (context) viewingContextManager->PopContext(PlayerViewingContextSource::CharacterCardUIController);
  return copies;
}

// The raw callbacks are stored for SaveState, while the events receive wrapped versions that run
// at most once. Both events are cleared first, since the same card object can be loaded again and
// would otherwise still call the previous opener.
void CharacterCard::InitActionCallbacks(std::function<void()> dismiss, std::function<void(Ref<Character>)> recruit) {
  onDismiss.Clear();
  recruitButtonPressed.Clear();
  onDismissAction = dismiss;
  onRecruitButtonPressedAction = recruit;
  if (dismiss) {
    // The flag lives in a shared object because the handler may be copied; all copies then see the
    // same flag.
    auto handled = MakeRef<bool>(false);
    onDismiss.Add(this, [dismiss, handled] {
      // The flag is set before the action runs, so a dismissal raised from inside the action
      // returns at once, and an action that threw is not tried again.
      if (std::exchange(*handled, true)) return;
      try {
        dismiss();
      } catch (const std::exception& error) {
        // An exception from the opener's action is recorded and stops here, so it does not
        // interrupt the closing of the card.
        ErrorReportWrapper::BreadcrumbException("Unhandled exception in CharacterCardUIController.DismissActionHandler",
                                                error);
      }
    });
  }
  if (recruit) {
    auto handled = MakeRef<bool>(false);
    recruitButtonPressed.Add(this, [recruit, handled](Ref<Character> hero) {
      if (!std::exchange(*handled, true)) recruit(std::move(hero));
    });
  }
}

// Tells the player why a hero cannot be shown and answers false. The first case is also what an
// empty list ends in, since there is no current hero then.
bool CharacterCard::IsValid() {
  const Ref<Character> original = CurrCharacterOriginal();
  if (!original) {
    ShowDefaultDialog(IAlertDialogs::ADVISOR, INVALID_HERO);
    return false;
  }
  if (!original->IsSupportedInVersion()) {
    ShowDefaultDialog(IAlertDialogs::ADVISOR, UNSUPPORTED_HERO);
    return false;
  }
  return true;
}

// Sets up every part of the card that depends on which hero is shown, then refreshes if asked.
// Paging and evo item changes pass true; Init passes false. With no hero or no copy it leaves the
// card as it was.
void CharacterCard::ShowCharacter(bool shouldRefresh) {
  const Ref<Character> original = CurrCharacterOriginal();
  const Ref<Character> copy = CurrCharacterCopy();
  if (!original || !copy) return;
  tabs->ForgetPlayedEntry();
  original->SetShouldShowUpgradable(false);
  avatarLoader->LoadAvatar(copy, {.avatarScale = 2.0f, .forceRecreate = true, .cardState = CardStates::ViewAndManage});
  avatarLoader->onCharacterActionPressed = [this](LoadCharacterAvatar& avatar) { HeroPressed(avatar); };
  nameText->SetText(copy->DisplayName());
  if (heroUpgradeOfferButton) heroUpgradeOfferButton->ShowFor(original->BaseId());
  levelText->SetText("LVL " + std::to_string(copy->DisplayLevel()));
  classImage->SetSprite(PrefabeStoreManager::Instance().characterClasses.At(copy->ClassId()));
  platformImage->SetColor(copy->Type() == CharacterTypes::CharacterTypeHero
                              ? GameColors::CommonColorPalette::ColorForRarity(copy->Rarity())
                              : GameColors::CommonColorPalette::EMPTY_CHARACTER_PLATFORM);
  // An empty name would leave the hero without one.
  renameBox->Init("Set hero name:", copy->DisplayName(),
                  [self = Weak<CharacterCard>(this)](const std::string& name) {
                    if (self && !name.empty()) self->HeroNameChange(name);
                  },
                  {});
  equipment->ShowWorn();

  // A tavern preview shows the rank controls for a hero the player does not own; otherwise the
  // hero has to be the player's and the card not read-only. The flag has to be set before
  // ShowRecruitProgress and UpdateCardButtons, which both read it.
  shouldShowRankStuff = state == CardStates::TavernPreview || (IsPlayerHero() && state != CardStates::ReadOnly);
  orbsSliderContainer->SetActive(shouldShowRankStuff);
  if (shouldShowRankStuff) orbsSlider->Init(GetLocalPlayer(), original);
  ShowRecruitProgress(original);
  tabs->RefreshAbilities(true);
  trainingBarViewModel->Init(original, copy, trainingBarView->EnoughColor(), trainingBarView->FreeColor());

  const Ref<Player> player = GetLocalPlayer();
  // The three models are created once and kept; paging only gives them another hero through Init.
  if (!levelUpViewModel) levelUpViewModel = MakeRef<LevelUpButtonViewModel>();
  if (!rankUpViewModel) rankUpViewModel = MakeRef<RankupButtonViewModel>();
  if (!ascendViewModel) ascendViewModel = MakeRef<AscendButtonViewModel>();
  levelUpButtonView->Init(levelUpViewModel);
  rankUpButtonView->Init(rankUpViewModel);
  ascendButtonView->Init(ascendViewModel);
  levelUpViewModel->Init(player, original, *unlockConditionsManager);
  rankUpViewModel->Init(player, original, *unlockConditionsManager);
  ascendViewModel->Init(player, original, *unlockConditionsManager);
  // The buttons and the ascension's model are the card's own: heard once, however often it is refreshed.
  UntilDestroyed().Add(levelUpButtonView->onClicked, &CharacterCard::OnLevelUpClicked);
  UntilDestroyed().Add(rankUpButtonView->onClicked, &CharacterCard::OnRankupClicked);
  UntilDestroyed().Add(ascendViewModel->onOpenAscensionAltarRequired, &CharacterCard::OnAscensionClicked);

  // The view is attached to its model once, when the model is created; later heroes only go
  // through the model.
  if (!sacrificeLockViewModel) {
    sacrificeLockViewModel = MakeRef<SacrificeLockViewModel>();
    sacrificeLockView->Init(sacrificeLockViewModel);
  }
  sacrificeLockViewModel->Init(original);
  if (shouldRefresh) RefreshCharacterCard();
}

void CharacterCard::RefreshCharacterCard() {
  UpdateColors();
  UpdateBasicInfo();
  UpdateCardButtons();
  tabs->RefreshAbilities(false);
  tabs->AbilityValueChanged();
}

// The lighter refresh: colours are left alone and the abilities are not refreshed, which suits a
// change of values on the same hero.
void CharacterCard::RefreshAllPresentedStats() {
  UpdateBasicInfo();
  UpdateCardButtons();
  tabs->AbilityValueChanged();
}

void CharacterCard::UpdateColors() {
  const Ref<Character> original = CurrCharacterOriginal();
  if (!original) return;
  const bool isHero = original->Type() == CharacterTypes::CharacterTypeHero;
  titleRarityBackground->SetActive(isHero);
  rarityLabel->SetActive(isHero);
  // Anything that is not a hero has no rarity display, so the background goes back to white
  // instead of keeping the colour of the hero shown before.
  if (!isHero) {
    backgroundImage->SetColor(Color::WHITE);
    return;
  }
  const Color color = GameColors::CommonColorPalette::ColorForRarity(original->Rarity());
  backgroundImage->SetColor(color);
  titleRarityBackground->SetColor(color);
  rarityLabel->Refresh(original->Rarity());
}

void CharacterCard::UpdateBasicInfo() {
  // The artifact selected in the equipment is handed to the tabs, so their entries are refreshed
  // with that choice in view.
  tabs->RefreshEntries(equipment->SelectedArtifact());
  const Ref<Character> copy = CurrCharacterCopy();
  stars->Init(copy);
  // The card's own row shows the stars and its title the level: the bars add the experience.
  heroBars->LoadAvatar(copy, false, false, true);
  equipment->ShowSlots();
  // ShowCharacter activates the container and initialises the slider under one condition, so an
  // active container means that the slider has been given a hero.
  if (orbsSliderContainer->IsActiveSelf()) orbsSlider->UpdateOrbsDisplay();
  equipment->OfferArtifactLesson();
}

void CharacterCard::ShowRecruitProgress(const Ref<Character>& original) {
  if (!recruitProgress) return;
  const Ref<Player> player = GetLocalPlayer();
  // All of these have to hold: rank controls shown, a local player, a real hero, and a kind that
  // this player can recruit for orbs. Otherwise the progress is hidden, which also clears what an
  // earlier hero left there.
  const bool recruitable = shouldShowRankStuff && player && original->Type() == CharacterTypes::CharacterTypeHero &&
                           IsRecruitableForOrbs(*player, original->BaseId());
  if (!recruitable) return recruitProgress->Hide();
  if (!recruitViewModel) {
    recruitViewModel = MakeRef<CharacterFractionedProgressViewModel>(
        *localPlayerProvider, ProjectServicesLocator::Locate<IAnalyticsManager>(), *alertDialogsForRecruit);
  }
  // A hero of its own joins: the one shown belongs to whoever opened the card.
  recruitProgress->InitWithCharacter(Character::CreateWithBaseInitials(original->BaseId()), recruitViewModel);
}

// Sets each button from the current state and ownership, so it can be called again after any
// change.
void CharacterCard::UpdateCardButtons() {
  const Ref<Character> copy = CurrCharacterCopy();
  const Ref<Character> original = CurrCharacterOriginal();
  if (!copy || !original) return;
  // The refresh comes first, so that IsShowing below is asked of an up-to-date training bar.
  if (state == CardStates::Upgrade) RefreshTrainingBar();
  // The altar buttons give way to the training bar and stay hidden in a tavern preview, although
  // the preview does show the other rank controls.
  progressionButtons->SetActive(shouldShowRankStuff && state != CardStates::TavernPreview &&
                                !trainingBarView->IsShowing() &&
                                unlockConditionsManager->IsUnlocked(UnlockItemType::RankUpAltar));
  const bool paging = charactersList.size() > 1;
  prevButton->SetActive(paging);
  nextButton->SetActive(paging);
  tabs->ShowPoints();

  const bool playerHero = IsPlayerHero();
  equipment->ShowButtons(playerHero);
  xpPlusButton->SetActive(playerHero);
  if (playerHero) xpPlusButton->SetInteractable(!copy->IsPlayerAbsoluteMaxLevel());
  renameButton->SetActive(playerHero);

  uniqueRibbon->SetActive(copy->IsUnique());
  sacrificeLockView->SetActive(ShouldDisplaySacrificeLock());

  // This method runs at each refresh, so the old handler is removed first; otherwise three
  // refreshes would leave three handlers, and one tap would recruit three times.
  bigActionButton->GetButton()->onClick.Clear();
  bigActionButton->ClearIcon();
  if (state == CardStates::Recruit) {
    const bool owned = IsCopyCharUniqueAndExists();
    bigActionButton->SetRightText(owned ? "Recruited" : "Recruit");
    bigActionButton->SetButtonColorPreset(ActionButtonColors::Green);
    // An owned unique hero leaves the button visible but disabled, with no handler attached.
    bigActionButton->SetIsInteractable(!owned);
    if (!owned) bigActionButton->GetButton()->onClick.Add(this, &CharacterCard::RecruitButtonPressed);
  }
  bigActionButton->SetActive(state == CardStates::Recruit);
}

bool CharacterCard::ShouldDisplaySacrificeLock() const {
  const Ref<Character> copy = CurrCharacterCopy();
  return (state == CardStates::ViewAndManage || state == CardStates::Upgrade) && IsPlayerHero() && copy &&
         !copy->IsUnique();
}

bool CharacterCard::IsCopyCharUniqueAndExists() const {
  const Ref<Character> copy = CurrCharacterCopy();
  const Ref<Player> player = GetLocalPlayer();
  // Compares base ids instead of objects, because the hero on offer is a different object from the
  // one in the player's army.
  return copy && copy->IsUnique() && player &&
         std::ranges::any_of(player->AllCharacters(),
                             [&copy](const Ref<Character>& hero) { return hero->BaseId() == copy->BaseId(); });
}

void CharacterCard::PrevButtonPressed() {
  PlayClip(buttonTapClip);
  const auto count = static_cast<int32_t>(charactersList.size());
  if (count == 0) return;
  if (const Ref<Character> shown = CurrCharacterOriginal()) shown->SetShouldShowUpgradable(false);
  // Adding count keeps the remainder from going negative: from index 0 of three heroes, (0 - 1 +
  // 3) % 3 gives 2, the last hero, whereas -1 % 3 would be -1.
  currCharacterIndex = (currCharacterIndex - 1 + count) % count;
  ShowCharacter(true);
}

void CharacterCard::NextButtonPressed() {
  PlayClip(buttonTapClip);
  const auto count = static_cast<int32_t>(charactersList.size());
  if (count == 0) return;
  // Wraps at the end: from index 2 of three heroes, 3 % 3 leads back to 0. The return above for an
  // empty list avoids a division by zero.
  currCharacterIndex = (currCharacterIndex + 1) % count;
  ShowCharacter(true);
}

// The answer is false in every case, because BackPressed itself calls Close once nothing else has
// used the press.
bool CharacterCard::OnBackCloseAttempt() {
  BackPressed();
  return false;
}

// One press undoes one layer, and the order of the tests is the order of the layers. With an alert
// over the description dialog and nothing else pending, the first press dismisses the alert, the
// second closes the description and the third closes the card.
void CharacterCard::BackPressed() {
  if (tabs->BackPressed()) return;
  if (const Weak<IAlertDialog> open = std::exchange(alertDialog, {})) return open->Dismiss(false);
  if (training->SkipLevelUp()) return;
  if (equipment->BackPressed()) return;
  if (descriptionDialog->IsActive()) return descriptionDialog->Close();
  Close();
}

void CharacterCard::SetAlertDialog(Weak<IAlertDialog> dialog) {
  alertDialog = std::move(dialog);
  if (alertDialog) {
    // The handler remembers which dialog it was added for. If A is replaced by B and A is
    // dismissed afterwards, the member holds B, the comparison fails and B stays registered.
    alertDialog->onDismissed.Add(this, [this, shown = alertDialog] {
      if (alertDialog == shown) alertDialog = {};
    });
  }
}

void CharacterCard::ShowDefaultDialog(int32_t speakerId, const std::string& text) {
  // Without a dialog service nothing is shown; IsValid still answers false, so the card closes
  // without a message.
  if (auto* dialogs = ProjectServicesLocator::TryLocate<IAlertDialogs>()) {
    SetAlertDialog(dialogs->LoadDefaultDialog(speakerId, text));
  }
}

void CharacterCard::PlayClip(const std::string& clip) {
  if (IsActive()) GetAudio().PlayEffect(clip);
}

// Returns without waiting for Present, so the card may not be on the stack yet when the caller
// goes on.
void CharacterCardUIController::Show(CharacterCardArgs args) {
  Present(CharacterCardStateData{.charactersToLoad = std::move(args.charactersToLoad),
                                 .currCharacter = std::move(args.currCharacter),
                                 .state = args.state,
                                 .playerViewingContext = args.playerViewingContext,
                                 .upgradeDisabledReason = std::move(args.upgradeDisabledReason),
                                 .onDismissAction = std::move(args.onDismissAction),
                                 .onRecruitButtonPressedAction = std::move(args.onRecruitButtonPressedAction),
                                 .shouldShowRankupDialog = args.shouldShowRankupDialog});
}

// The state is taken by value and so lives in the coroutine across the wait for the scene; a
// reference could outlive what Show passed in.
Task<> CharacterCardUIController::Present(CharacterCardStateData data) {
  if (!card) {
    co_await LoadUIScene(
        LoadingScreenMode::None, [](Container&) {},
        [this](Container& container) {
          // The card is looked up in the loaded scene and also given to the base class as its
          // screen. ForgetScreen empties this pointer, and the next Present then loads the scene
          // again.
          card = container.Resolve<engine::Scene>().Root().GetInChildren<CharacterCard>();
          screen = card;
        });
  }
  // Tested a second time because the load may end without a card in the scene; nothing is
  // presented then.
  if (!card) co_return;
  MarkUsed();
  screensStackManager->PresentScreen(*card, std::move(data));
}

void CharacterCardUIController::Close() {
  // Does nothing before the first presentation or while the card lacks focus, so calling it
  // repeatedly is harmless.
  if (card && card->IsShowing()) screensStackManager->CloseScreen(*card);
}

// Follows the card's focus: true from a successful OnGainedFocus until OnLostFocus, and false
// while the scene is still loading.
bool CharacterCardUIController::IsShowing() const { return card && card->IsShowing(); }

}  // namespace velmora
