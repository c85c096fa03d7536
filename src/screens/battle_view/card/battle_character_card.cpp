/*
 * Fills the card of a picked hero and opens details when its parts are clicked. LoadCharacter
 * hands the hero to heroVisuals, then fills one row after another from a pool that grows through
 * GetCell and hides the rows left over. Each row holds either an ability or a status and reports
 * clicks through the callback set by Listen. The card answers with a dialog for that row, while a
 * click on the hero goes to the card controller.
 */
#include "screens/battle_view/card/battle_character_card.h"

#include "core/di/project_services_locator.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "screens/battle_view/card/hero_battle_cooldown_bar.h"
#include "screens/battle_view/heroes/battle_queue_visuals.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

void BattleSummarizedAbility::Bind(Binder& b) {
  Component::Bind(b);
  b("ValueText", valueText);
  b("DescriptionText", descriptionText);
  b("IconImage", iconImage);
  b("CooldownBar", cooldownBar);
  b("AbilityBack", abilityBack);
  b("StatusGoodBack", statusGoodBack);
  b("StatusBadBack", statusBadBack);
  b("background", background);
  b("Clicked", &BattleSummarizedAbility::OnClicked);
}

// Rows are reused, so loading one kind clears the other; Refresh tests the ability first and would
// otherwise draw an old one over a new status.
void BattleSummarizedAbility::LoadAbility(Ref<Ability> value) {
  ability = std::move(value);
  status = nullptr;
  Refresh();
}

void BattleSummarizedAbility::LoadStatus(Ref<CharacterBattleStatus> value) {
  status = std::move(value);
  ability = nullptr;
  Refresh();
}

void BattleSummarizedAbility::Refresh() {
  cooldownBar->Object().SetActive(static_cast<bool>(ability));
  const auto& sprites = PrefabeStoreManager::Instance().abilitySprites;
  if (ability) {
    iconImage->SetSprite(sprites.SpriteForAbility(*ability, AllAbilitySprites::Strength::Normal));
    background->SetSprite(abilityBack);
    const Ability::Strings strings = ability->GetAbilityStrings();
    valueText->SetText(strings.value);
    descriptionText->SetText(strings.desc);
    // Rounded up, so a cooldown of 1.2 reads 2 and the bar does not show 0 while some is left.
    cooldownBar->SetValue(static_cast<int32_t>(std::ceil(ability->Cooldown())));
  } else if (status) {
    iconImage->SetSprite(sprites.SpriteForStatus(status->Id()));
    background->SetSprite(status->IsGood() ? statusGoodBack : statusBadBack);
    if (!status->IsDurationBased()) {
      valueText->SetText(status->ShortName());
      // Cleared because a reused row may still say "Turns".
      descriptionText->SetText("");
    } else {
      valueText->SetText(std::to_string(status->remainingDuration));
      // Only 1 takes the singular; 0 reads "0 Turns".
      descriptionText->SetText(status->remainingDuration == 1 ? "Turn" : "Turns");
    }
  }
}

void BattleSummarizedAbility::OnClicked() {
  if (onClicked) onClicked(ability, status);
}

void BattleCharacterCard::Bind(Binder& b) {
  Component::Bind(b);
  b("HeroVisuals", heroVisuals);
  b("AbilityPrefab", abilityPrefab);
  b("AbilitiesContainer", abilitiesContainer);
}

// Rows already placed in the container join the pool first, so they are used before GetCell makes
// new ones.
void BattleCharacterCard::OnCreated() {
  for (const auto& child : abilitiesContainer->Children()) {
    if (const auto cell = child->Get<BattleSummarizedAbility>()) {
      cellsList.push_back(cell);
      Listen(*cell);
    }
  }
}

// The row keeps this callback, so it refers to the card weakly. Rows found in the template and
// rows made later both need it for their clicks to reach the card.
void BattleCharacterCard::Listen(BattleSummarizedAbility& cell) {
  cell.onClicked = [self = Weak<BattleCharacterCard>(this)](Ref<Ability> ability, Ref<CharacterBattleStatus> status) {
    if (self) self->OnCellClicked(ability, status);
  };
}

// Without a hero the card stays as it is, neither cleared nor hidden. The controller is kept as a
// plain pointer for later clicks, so it must stay alive as long as the card may use it.
void BattleCharacterCard::LoadCharacter(Ref<Character> hero, bool isLocal, ICharacterCardUIController* controller) {
  if (!heroVisuals || !hero) return;
  character = std::move(hero);
  characterCardUIController = controller;
  SetActive(true);
  heroVisuals->Init(character, isLocal, false, [self = Weak<BattleCharacterCard>(this)](Ref<Character> shown) {
    if (self) self->ShowCharacterCard(shown);
  });
  // One index runs through all three lists: with 2 battle statuses, 1 overworld status and 3
  // abilities, they take rows 0-1, 2 and 3-5, and rows from 6 on are hidden.
  size_t index = 0;
  for (const Ref<CharacterBattleStatus>& status : character->activeBattleStatueses)
    GetCell(index++)->LoadStatus(status);
  for (const Ref<CharacterBattleStatus>& status : character->ActiveOverworldStatuses()) {
    GetCell(index++)->LoadStatus(status);
  }
  for (const Ref<Ability>& ability : character->Abilities()) GetCell(index++)->LoadAbility(ability);
  for (; index < cellsList.size(); ++index) {
    if (cellsList[index]) cellsList[index]->Object().SetActive(false);
  }
}

// Adds one row at most, so the index may be no more than one past the end. LoadCharacter keeps to
// this by counting up from 0.
Weak<BattleSummarizedAbility> BattleCharacterCard::GetCell(size_t index) {
  if (index >= cellsList.size()) {
    const auto cell = Instantiate<BattleSummarizedAbility>(abilityPrefab, abilitiesContainer);
    cellsList.push_back(cell);
    Listen(*cell);
  }
  cellsList[index]->Object().SetActive(true);
  return cellsList[index];
}

void BattleCharacterCard::OnCellClicked(const Ref<Ability>& ability, const Ref<CharacterBattleStatus>& status) {
  // A row that was never loaded has neither.
  if (!ability && !status) return;
  auto* dialogs = ProjectServicesLocator::TryLocate<IBattleAbilityDialogs>();
  if (!dialogs) return;
  dialog =
      ability ? dialogs->LoadDialogWithAbility(character, ability) : dialogs->LoadDialogWithStatus(character, status);
}

void BattleCharacterCard::ShowCharacterCard(const Ref<Character>& toShow) {
  // The controller may be null, and a click on the hero then opens nothing.
  if (!toShow || !characterCardUIController) return;
  characterCardUIController->Show({.charactersToLoad = {toShow}, .state = CardStates::ReadOnly});
}

// Only hides the card: the hero and the rows stay loaded, and GetCharacter still gives the last
// hero.
void BattleCharacterCard::HideCharacter() { SetActive(false); }

}  // namespace velmora
