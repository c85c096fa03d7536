/*
 * Runs the card's tabs, where entry 0 is the hero's own stats and entry n is ability n - 1.
 * RefreshAbilities fills the entries; a toggle switched on leads to AbilityValueChanged, which
 * loads the chosen entry's rows and brings the counter, top bar, tutorial tag and figure in line
 * with it. A level bought in a row comes back through UpgradeSelected and is paid from the copy's
 * points, and the original serves as the baseline for what was spent. The toggles and the entries
 * are two lists matched by index, so they must keep the same order and length.
 */
#include "screens/heroes/card/character_card_tabs.h"

#include <algorithm>

#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "engine/controls/toggle.h"
#include "game/data/consts/character_consts.h"
#include "game/data/game_colors.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/heroes/training/hero_training_points_unlock_condition.h"
#include "game/heroes/training/tome_currency_bar_helper.h"
#include "game/player/player.h"
#include "screens/figures/hero_animations.h"
#include "screens/heroes/card/character_card.h"
#include "screens/heroes/card/character_card_equipment.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/avatars/summarized_ability.h"
#include "screens/ui/dialogs/ability_param_upgrades.h"
#include "screens/ui/dialogs/character_ability_info.h"
#include "screens/ui/stack/stack_collaborators.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/tags/tutorial_tags.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

namespace CardTexts = GameConsts::Characters::CharacterCard;

void CharacterCardTabs::Bind(Binder& b) {
  b("summarizedAbilities", summarizedAbilities);
  b("summaryToggles", summaryToggles);
  b("abilityInfo", abilityInfo);
  b("pointsCounter", pointsCounter);
  b("pointsCounterText", pointsCounterText);
  b("pointsCounterIcon", pointsCounterIcon);
  b("pointsButton", pointsButton);
  b("infoButton", infoButton);
  b("topPanelController", topPanelController);
  b("avatarLoader", avatarLoader);
  b.Optional("skillLevelTag", skillLevelTag);
  b("ShowAbilityParamsInfo", &CharacterCardTabs::ShowAbilityParamsInfo);
}

// Both components sit on the same object as the tabs and are used without a check, so this has to
// run before any refresh.
void CharacterCardTabs::OnInjected() {
  card = Get<CharacterCard>();
  equipment = Get<CharacterCardEquipment>();
}

void CharacterCardTabs::OnCreated() {
  for (const auto& toggle : summaryToggles)
    UntilDestroyed().Add(toggle->onValueChanged, &CharacterCardTabs::PlayerPressedToggle);
}

void CharacterCardTabs::OnEnabled() {
  // Ends when the tabs are disabled, whereas the toggles above stay subscribed until the tabs are
  // destroyed.
  UntilDisabled().Add(pointsButton->onClick, &CharacterCardTabs::OnPointsButtonPressed);
}

void CharacterCardTabs::SubscribeParams(bool subscribe) {
  if (!subscribe) return heardOfParams.End();
  // Subscribes to the rows that exist at this moment, so the panel must already have them.
  for (const auto& param : abilityInfo->Params()) {
    heardOfParams.Add(param->onUpgradeClicked, &CharacterCardTabs::UpgradeSelected);
    heardOfParams.Add(param->onPlusPressed, &CharacterCardTabs::AbilityParamPlusPressed);
  }
}

std::string CharacterCardTabs::DisabledReason() const { return abilityInfo ? abilityInfo->DisabledReason() : ""; }

void CharacterCardTabs::SetDisabledReason(const std::string& reason) {
  if (abilityInfo) abilityInfo->SetDisabledReason(reason);
}

bool CharacterCardTabs::BackPressed() {
  if (!abilityInfo->IsParamInfoShown()) return false;
  abilityInfo->HideParamInfo();
  return true;
}

void CharacterCardTabs::RefreshEntries(const Ref<ArtifactData>& selectedArtifact) {
  // With no entry chosen the counter keeps what it showed; the entries below are refreshed either
  // way.
  if (const auto chosen = ChosenEntry()) UpdatePointsInfo(*chosen);
  for (const auto& entry : summarizedAbilities) {
    if (entry->IsActiveSelf()) entry->Refresh(selectedArtifact);
  }
}

void CharacterCardTabs::ShowPoints() {
  // A hero only looked at has no points to spend: neither the counter nor its button shows.
  pointsCounter->SetActive(card->State() != CardStates::ReadOnly);
  pointsButton->Object().SetActive(card->State() != CardStates::ReadOnly);
}

// Fills the entries from the copy, with the original's abilities beside them for comparison.
// Nothing changes unless both heroes are present.
void CharacterCardTabs::RefreshAbilities(bool forceTabReset) {
  const Ref<Character> copy = card->CurrCharacterCopy();
  const Ref<Character> original = card->CurrCharacterOriginal();
  if (!copy || !original) return;
  const Ref<Player> player = card->GetLocalPlayer();
  summarizedAbilities.at(0)->Load({.type = SummarizedAbility::Types::Hero,
                                   .player = player,
                                   .hero = copy,
                                   .showUpgrades = card->State() != CardStates::ReadOnly});
  const auto& abilities = copy->Abilities();
  const auto& originalAbilities = original->Abilities();
  size_t i = 0;
  // Stops at whichever runs out first, abilities or entries. With five entries and seven
  // abilities, the first four abilities are shown and the last three get no entry.
  for (; i < abilities.size() && i + 1 < summarizedAbilities.size(); ++i) {
    summarizedAbilities[i + 1]->SetActive(true);
    // Where the original has no ability at this index, the copy's own stands in for it, so the
    // entry compares the ability with itself.
    summarizedAbilities[i + 1]->Load(
        {.type = SummarizedAbility::Types::Ability,
         .player = player,
         .hero = copy,
         .ability = abilities[i],
         .originalAbility = i < originalAbilities.size() ? originalAbilities[i] : abilities[i],
         .showUpgrades = true});
    if (forceTabReset) summaryToggles[i + 1]->SetOnWithoutNotify(false);
  }
  // Hides the entries left over. With six entries and four abilities the loop above ends at i = 4
  // after filling entries 1 to 4, so hiding starts at entry 5.
  for (i = i + 1; i < summarizedAbilities.size(); ++i) summarizedAbilities[i]->SetActive(false);
  // The other toggles went off silently first, so switching this one on is the only change
  // announced, and the hero's own entry is then the one found as chosen.
  if (forceTabReset) summaryToggles[0]->SetOn(true);
}

std::optional<size_t> CharacterCardTabs::ChosenEntry() const {
  for (size_t i = 0; i < summaryToggles.size(); ++i) {
    // The entry has to be visible as well: the toggle of a hidden entry isn't reset by
    // RefreshAbilities and may still be on.
    if (summaryToggles[i]->IsOn() && summarizedAbilities[i]->IsActiveSelf()) return i;
  }
  return std::nullopt;
}

void CharacterCardTabs::PlayerPressedToggle(bool isOn) {
  // Moving from one tab to another can report both the toggle going off and the one coming on;
  // reacting only to the latter loads the rows once.
  if (isOn) AbilityValueChanged();
}

void CharacterCardTabs::AbilityValueChanged() {
  const auto chosen = ChosenEntry();
  const Ref<Character> copy = card->CurrCharacterCopy();
  const Ref<Character> original = card->CurrCharacterOriginal();
  if (!chosen || !copy || !original) return;
  // Paging on lets go of the chosen artifact's slot before the next hero's abilities are laid out: an entry of the hero
  // shown before may stand for an ability that this one lacks, and the layout that follows chooses again.
  if (*chosen > copy->Abilities().size()) return;
  // Upgrades stay hidden while the artifact list is open and in any state not named below. They
  // show as disabled while the hero is viewed and managed, and as enabled only in the upgrade
  // state.
  AbilityParam::UpgradeStatus status = AbilityParam::UpgradeStatus::Hidden;
  if (!equipment->IsChoosing()) {
    if (card->State() == CardStates::ViewAndManage) status = AbilityParam::UpgradeStatus::Disabled;
    if (card->State() == CardStates::Upgrade) status = AbilityParam::UpgradeStatus::Enabled;
  }
  abilityInfo->SetActive(true);
  infoButton->SetActive(true);
  // A hero only looked at has no points to spend: neither the counter nor its button shows.
  pointsCounter->SetActive(card->State() != CardStates::ReadOnly);
  pointsButton->Object().SetActive(card->State() != CardStates::ReadOnly);
  UpdateTopPanel(*chosen == 0);
  // The figure acts out the entry just chosen: the ability it stands for, or a wave for the hero's own stats. A refresh
  // that keeps the same entry leaves it as it is.
  const bool isNewChoice = lastPlayedAnimation != chosen;
  const Weak<HeroAnimations> animations = avatarLoader->Animations();
  if (*chosen > 0) {
    // Entry 3 stands for ability 2, for example. The check above has already turned away an entry
    // beyond the copy's abilities, so the index is in range for the copy, though not necessarily
    // for the original.
    const size_t index = *chosen - 1;
    const Ref<Ability> ability = copy->Abilities().at(index);
    const Ref<Ability> originalAbility = index < original->Abilities().size() ? original->Abilities()[index] : ability;
    abilityInfo->LoadAbility({.shown = copy,
                              .original = original,
                              .ability = ability,
                              .originalAbility = originalAbility,
                              .status = status,
                              .selectedArtifact = equipment->SelectedArtifact()});
    if (isNewChoice && animations) animations->HeroAbilityAnimation(*ability);
  } else {
    if (isNewChoice && animations) animations->HeroSayHi();
    abilityInfo->LoadHeroStats(copy, original, status, equipment->SelectedArtifact(),
                               heroTrainingPointsUnlockCondition.TryGet());
  }
  PointTrainingTagAtFirstLevel(*chosen == 0);
  // ForgetPlayedEntry empties this value, and an empty value differs from every entry, so the next
  // call counts even the same entry as a new choice.
  lastPlayedAnimation = chosen;
  UpdatePointsInfo(*chosen);
  card->PlayClip(card->abilityChangeClip);
}

void CharacterCardTabs::PointTrainingTagAtFirstLevel(bool isHeroEntry) {
  if (!skillLevelTag) return;
  // Stays empty for the hero's own entry, and when no row offers an active upgrade whose button
  // can be pressed; the tag then ends up hidden.
  Weak<SceneObject> target;
  if (!isHeroEntry) {
    for (const Weak<AbilityParam>& param : abilityInfo->Params()) {
      const Weak<UpgradeButton> upgrade = param ? param->GetUpgradeButton() : Weak<UpgradeButton>();
      if (!param->IsActive() || !upgrade || !upgrade->IsActive()) continue;
      const Weak<Button> button = upgrade->Object().GetInChildren<Button>(Search::ActiveOnly);
      if (!button || !button->IsInteractable()) continue;
      target = &button->Object();
      break;
    }
  }
  // Shown again, the tag registers again with the level it now points at.
  skillLevelTag->Object().SetActive(false);
  skillLevelTag->SetTaggedObject(target);
  skillLevelTag->Object().SetActive(static_cast<bool>(target));
}

// Chooses the currencies by what the rows spend: none on a card only looked at, training energy
// and gold for an ability, and for the hero's stats the tomes of its class with gold once training
// points are unlocked. Until then, or when there is no unlock condition, the stats show gold
// alone.
void CharacterCardTabs::UpdateTopPanel(bool isHeroEntry) {
  const Ref<Character> original = card->CurrCharacterOriginal();
  if (!original || !topPanelController) return;
  if (card->State() == CardStates::ReadOnly) {
    topPanelController->SetState(std::vector<TopPanelCurrency>{}, std::vector<TopPanelCurrency>{}, false);
  } else if (!isHeroEntry) {
    topPanelController->SetState(std::vector{TopPanelCurrency::TrainEnergy}, std::vector{TopPanelCurrency::Gold},
                                 false);
  } else if (heroTrainingPointsUnlockCondition && heroTrainingPointsUnlockCondition->IsUnlocked()) {
    topPanelController->SetState(
        TomeCurrencyBarHelper::GetCurrenciesListForTomeClass(original->ClassInfo().tomeClass, false),
        std::vector{TopPanelCurrency::Gold}, false);
  } else {
    topPanelController->SetState(std::vector<TopPanelCurrency>{}, std::vector{TopPanelCurrency::Gold}, false);
  }
  // Runs after the panel has its new set of currencies, whichever branch chose it.
  card->RefreshTrainingBar();
}

void CharacterCardTabs::UpdatePointsInfo(size_t entryIndex) {
  const Ref<Character> copy = card->CurrCharacterCopy();
  const Ref<Character> original = card->CurrCharacterOriginal();
  if (!copy || !original) return;
  // Kept for OnPointsButtonPressed, which answers only while the hero's own points are on the
  // counter.
  isShowingHeroPoints = entryIndex == 0;
  pointsCounterText->SetText(std::to_string(isShowingHeroPoints ? copy->HeroPoints() : copy->UpgradePoints()));
  // The number shown is the copy's total, but its colour depends on the free points less those
  // spent since the original. With 3 free and 2 spent, 1 is left and the counter is gold; with 3
  // spent, none is left and it is white. A negative difference counts as zero, so it can't raise
  // the free points.
  const Character::PointsDiff spent = original->GetUpgradePointsDiff(*copy);
  const int32_t free = isShowingHeroPoints ? copy->FreeHeroPoints() - std::max(0, spent.heroPoints)
                                           : copy->FreeUpgradePoints() - std::max(0, spent.upgradePoints);
  pointsCounterText->SetColor(free >= 1 ? GameColors::CommonColorPalette::GOLD : Color::WHITE);
  const auto& sprites = PrefabeStoreManager::Instance().abilitySprites;
  pointsCounterIcon->SetSprite(isShowingHeroPoints ? sprites.heroPointsSprite : sprites.upgradePointsSprite);
}

// Takes the cost of a level from the copy alone, from hero points for a stat of the hero and from
// upgrade points for anything else. A negative cost adds points: 5 points with a cost of -1 become
// 6.
void CharacterCardTabs::UpgradeSelected(OnUpgradeClickedEventArgs args) {
  if (args.cost >= 1 && IsActive()) card->RefreshTrainingBar();
  card->PlayClip(card->statChangeClip);
  const Ref<Character> copy = card->CurrCharacterCopy();
  if (!copy) return;
  if (IsHeroStatParam(args.type)) {
    copy->SetHeroPoints(copy->HeroPoints() - args.cost);
  } else {
    copy->SetUpgradePoints(copy->UpgradePoints() - args.cost);
  }
  // The points are already changed here, so the rows, the basic info and the buttons are all drawn
  // from the new balance.
  if (abilityInfo->IsActive()) abilityInfo->Refresh();
  card->UpdateBasicInfo();
  card->UpdateCardButtons();
}

void CharacterCardTabs::AbilityParamPlusPressed(AbilityParamTypes type) {
  VortisanLogger::LogWarning(Format("No logic for pressing plus on {0} param type", type));
}

void CharacterCardTabs::ShowAbilityParamsInfo() {
  if (abilityInfo) abilityInfo->ShowInfo();
}

// Tells the player when the next hero points come. It stays silent on an ability's entry and on a
// card only looked at.
void CharacterCardTabs::OnPointsButtonPressed() {
  const Ref<Character> copy = card->CurrCharacterCopy();
  if (!copy || !isShowingHeroPoints || card->State() == CardStates::ReadOnly) return;
  const ProgressionSystem::Advancement next =
      ProgressionSystem::GetNextAdvancementWithHeroPoints(copy->Rank(), copy->Level());
  std::string text;
  // A level below 1 stands for no further advancement. Otherwise the text names the level alone
  // when it lies within the current rank, and both rank and level when a higher rank is needed
  // first.
  if (next.level < 1) {
    text = CardTexts::StatMessages::GOT_ALL_POSSIBLE_HERO_POINTS;
  } else if (next.rank == copy->Rank()) {
    text = CardTexts::StatMessages::ReachToGetAdditionalPoints(next.level);
  } else {
    text = CardTexts::StatMessages::ReachToGetAdditionalPoints(next.rank, next.level);
  }
  card->ShowDefaultDialog(IAlertDialogs::ADVISOR, text);
}

}  // namespace velmora
