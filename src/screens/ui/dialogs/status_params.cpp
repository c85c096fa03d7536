/*
 * Fills the rows that describe a battle status. StatusParamsContainer finds its StatusParam rows
 * once, splits them into effect rows and the rest, and hands each the hero and the status. Each
 * row then picks its texts, icon and visibility by its own type. Rows and icons are cloned when a
 * status needs more of them, and hidden, not destroyed, when the next needs fewer.
 */
#include "screens/ui/dialogs/status_params.h"

#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/battle/effects/character_battle_status_data.h"
#include "game/heroes/character.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

using ParamTypes = CharacterBattleStatus::ParamTypes;

void StatusParam::Bind(Binder& b) {
  Component::Bind(b);
  b("type", type);
  b("icon", icon);
  b("valueText", valueText);
  b("valueDescriptionText", valueDescriptionText);
  b.Optional("statusesContainer", statusesContainer);
}

// Rows are reused, so every call replaces the hero, status and effect of the last one. With no
// status the row hides and its old texts stay in place unseen.
void StatusParam::LoadStatus(Ref<Character> hero, Ref<CharacterBattleStatus> shown,
                             std::optional<StatModifier> shownEffect) {
  character = std::move(hero);
  status = std::move(shown);
  effect = std::move(shownEffect);
  if (!status) {
    SetActive(false);
    return;
  }
  const AllAbilitySprites& sprites = PrefabeStoreManager::Instance().abilitySprites;
  const CharacterBattleStatusData& data = status->StatusData();
  switch (type) {
    case ParamTypes::Duration:
      LoadDuration();
      break;
    case ParamTypes::SuccessChance:
      // A certain status needs no chance row: 75 shows as "75", while 100 hides the row.
      SetActive(status->SuccessChance() < 100);
      valueText->SetText(std::to_string(status->SuccessChance()));
      break;
    case ParamTypes::Negates:
      SetActive(!data.negatesStatuses.empty());
      // The row's own icon stands for the first negated status only; the container below it gets
      // one icon for each. The check keeps front() from being called on an empty list.
      if (!data.negatesStatuses.empty()) icon->SetSprite(sprites.SpriteForStatus(data.negatesStatuses.front()));
      UpdateStatusesArray(data.negatesStatuses);
      break;
    case ParamTypes::Clears:
      SetActive(!data.clearsStatuses.empty());
      UpdateStatusesArray(data.clearsStatuses);
      break;
    case ParamTypes::Effect:
      // This case leaves the row's visibility alone, which is why the container switches effect
      // rows on and off itself.
      if (!effect) break;
      {
        const StatModifier::DisplayValues shownValues = effect->GetDisplayValues(character.Get());
        valueText->SetText(shownValues.value);
        valueDescriptionText->SetText(effect->type == StatModifierTypes::ProgressiveDamage
                                          ? Format(PROGRESSIVE_DAMAGE_DESCRIPTION, shownValues.label)
                                          : shownValues.label);
        icon->SetSprite(sprites.SpriteForEffect(*effect));
      }
      break;
  }
}

void StatusParam::LoadDuration() {
  const AllAbilitySprites& sprites = PrefabeStoreManager::Instance().abilitySprites;
  SetActive(status->IsAdjacentBased() || status->IsLocationBased() || status->IsHeroBoost() ||
            status->StartDuration() > 0);
  // The default icon; the branches for turns and for hero boosts replace it below.
  icon->SetSprite(sprites.noCooldownSprite);
  std::string value;
  std::string description;
  const std::string upperName = ToUpper(status->Name());
  // The first match wins, so the order matters: a status that is both location-based and
  // duration-based reads "POSITION BASED" and shows no turns.
  if (status->IsLocationBased()) {
    value = "POSITION BASED";
  } else if (status->IsAdjacentBased()) {
    value = "PASSIVE";
    if (character && status->statusCreator) description = ToUpper(status->statusCreator->DisplayName());
  } else if (status->IsDurationBased()) {
    value = std::to_string(status->StartDuration());
    // A duration of 1 gives "1" and "TURN"; 3 gives "3" and "TURNS".
    description = status->StartDuration() == 1 ? "TURN" : "TURNS";
    icon->SetSprite(sprites.cooldownSprite);
  } else if (status->IsScenaryBased()) {
    value = "BATTLE AREA";
    description = " WHEN IN " + upperName;
  } else if (status->IsOverworldBased()) {
    value = "OVERWORLD";
    description = " WHEN IN " + upperName;
  } else if (status->IsDynamicRuleBased()) {
    value = "ARENA CYCLE";
  } else if (status->IsHeroBoost()) {
    value = "HERO BOOST";
    description = "TIME BASED";
    icon->SetSprite(sprites.cooldownSprite);
  } else if (status->IsBattleRulesBased()) {
    value = "BATTLE RULE";
  }
  valueText->SetText(value);
  valueDescriptionText->SetText(description);
}

// The first child serves as the pattern for further icons, so a container without children shows
// none. With one icon and three ids, two clones are made; a later list of one id hides those two,
// and they are found again as children when a longer list comes.
void StatusParam::UpdateStatusesArray(const std::vector<int32_t>& statusIds) {
  if (!statusesContainer) return;
  std::vector<Weak<SceneObject>> icons = statusesContainer->Children();
  if (icons.empty()) return;
  const AllAbilitySprites& sprites = PrefabeStoreManager::Instance().abilitySprites;
  for (size_t i = 0; i < statusIds.size(); ++i) {
    if (i >= icons.size()) icons.push_back(Clone<SceneObject>(icons.front(), statusesContainer));
    // An icon that a shorter list hid is in use again.
    icons[i]->SetActive(true);
    if (const auto image = icons[i]->Get<Image>()) image->SetSprite(sprites.SpriteForStatus(statusIds[i]));
  }
  for (size_t i = statusIds.size(); i < icons.size(); ++i) icons[i]->SetActive(false);
}

void StatusParamsContainer::LoadStatus(Ref<Character> character, Ref<CharacterBattleStatus> status) {
  // The search runs only while both lists are empty. Rows cloned later are therefore added to
  // abilityEffects by hand.
  if (abilityStatuses.empty() && abilityEffects.empty()) {
    for (const Weak<StatusParam>& row : Object().GetAllInChildren<StatusParam>()) {
      (row->Type() == ParamTypes::Effect ? abilityEffects : abilityStatuses).push_back(row);
    }
  }
  for (const Weak<StatusParam>& row : abilityStatuses) {
    if (row) row->LoadStatus(character, status);
  }
  // A null status counts as having no effects, so the last loop hides every effect row while the
  // other rows hide themselves.
  const std::span<const StatModifier> effects = status ? status->Effects() : std::span<const StatModifier>();
  for (size_t i = 0; i < effects.size(); ++i) {
    if (i >= abilityEffects.size()) {
      // Without a living first row there is nothing to clone, and the effects left over go
      // unshown.
      if (abilityEffects.empty() || !abilityEffects.front()) break;
      abilityEffects.push_back(Clone<StatusParam>(abilityEffects.front()->Object(), Object()));
    }
    // The row may have been hidden by an earlier status with fewer effects, and its LoadStatus
    // does not show it again.
    abilityEffects[i]->SetActive(true);
    abilityEffects[i]->LoadStatus(character, status, effects[i]);
  }
  for (size_t i = effects.size(); i < abilityEffects.size(); ++i) {
    if (abilityEffects[i]) abilityEffects[i]->SetActive(false);
  }
}

}  // namespace velmora
