/*
 * Draws one summary row, either a hero's power or a single ability, with an upgrade badge or
 * artifact arrows. Load stores what the row stands for and calls Refresh, which later calls can
 * repeat with another artifact. Refresh fills in text and icon, then the badge, then the arrows.
 * That order matters, because the badge step may hide the arrows' container and the arrow step
 * shows it again.
 */
#include "screens/ui/avatars/summarized_ability.h"

#include "core/text/number_text.h"
#include "game/battle/effects/stat_modifier.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/enums/character_types.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/heroes/training/hero_training_points_unlock_condition.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "screens/ui/sprites/addressable_sprite_holder.h"
#include "screens/ui/tables/all_ability_sprites.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

void SummarizedAbility::Bind(Binder& b) {
  Component::Bind(b);
  b("ValueText", valueText);
  b("DescriptionText", descriptionText);
  b("IconImage", iconImage);
  b("UpgradesAvailalbeImage", upgradesAvailableImage);
  b("artifactModifers", artifactModifers);
  b("artifactModifersUp", artifactModifersUp);
  b("artifactModifersDown", artifactModifersDown);
  b("spriteHolder", spriteHolder);
}

void SummarizedAbility::Load(Content content) {
  type = content.type;
  localPlayer = std::move(content.player);
  character = std::move(content.hero);
  ability = std::move(content.ability);
  originalAbility = std::move(content.originalAbility);
  shouldShowUpgrades = content.showUpgrades;
  // Starting with no artifact drops a preview left over from the row's previous content.
  Refresh({});
}

void SummarizedAbility::Refresh(Ref<ArtifactData> selectedArtifact) {
  artifact = std::move(selectedArtifact);
  spriteHolder->ClearAll();
  // The type and its object have to agree: an Ability row without an ability enters neither branch
  // and keeps its earlier text and icon.
  if (type == Types::Ability && ability) {
    iconImage->SetSprite(
        PrefabeStoreManager::Instance().abilitySprites.SpriteForAbility(*ability, AllAbilitySprites::Strength::Normal));
    const velmora::Ability::Strings strings = ability->GetAbilityStrings();
    valueText->SetText(strings.value);
    descriptionText->SetText(strings.desc);
  } else if (type == Types::Hero && character) {
    valueText->SetText(ToGameString(character->Power(), GameStringShortenFormatCondition::From100K));
    descriptionText->SetText("PWR");
    // The sprite may arrive after the row is gone, so the callback holds a weak reference and
    // tests it before touching the image.
    const Weak<SummarizedAbility> self = this;
    spriteHolder->LoadSprite(SpriteAddressLocator::HeadByClassName(character->CharClass(), "IconImage"),
                             [self](SpriteRef sprite) {
                               if (self && self->iconImage) self->iconImage->SetSprite(std::move(sprite));
                             });
  }
  ShowUpgradesNotificationIfNeeded();
  ShowArtifactEffectsIfNeeded();
}

void SummarizedAbility::ShowUpgradesNotificationIfNeeded() {
  // A previewed artifact rules the badge out, leaving the row to the arrows.
  const bool allowed = shouldShowUpgrades && localPlayer && gameProgressManager->AllowBarracksForPlayer() && !artifact;
  // Hidden before the checks, so that an early return cannot leave an old badge standing.
  upgradesAvailableImage->SetActive(false);
  if (!allowed || !character) return;
  artifactModifers->SetActive(false);
  const bool isHero = character->Type() == CharacterTypes::CharacterTypeHero;
  const auto& sprites = PrefabeStoreManager::Instance().abilitySprites;
  bool shown = false;
  // The ability, not the type, decides which points count. An ability row asks only whether that
  // ability can be upgraded, while a hero row also needs training points to be unlocked.
  if (ability) {
    shown = isHero && ProgressionSystem::CanUpgradeAbility(*character, *ability);
    if (shown) upgradesAvailableImage->Get<Image>()->SetSprite(sprites.upgradePointsSprite);
  } else {
    shown =
        isHero && ProgressionSystem::CanUpgradeHeroStats(*character) && heroTrainingPointsUnlockCondition->IsUnlocked();
    if (shown) upgradesAvailableImage->Get<Image>()->SetSprite(sprites.heroPointsSprite);
  }
  upgradesAvailableImage->SetActive(shown);
}

void SummarizedAbility::ShowArtifactEffectsIfNeeded() {
  artifactModifers->SetActive(true);
  // Both arrows are cleared first, since the loop below only ever switches them on.
  artifactModifersUp->SetActive(false);
  artifactModifersDown->SetActive(false);
  if (!localPlayer || !artifact) return;
  upgradesAvailableImage->SetActive(false);
  // Modifiers are not summed: each one that counts lights its own arrow. An artifact with one buff
  // and one nerf for this row shows both, and anything that is not a nerf counts as up.
  for (const StatModifier& modifier : artifact->modifiers) {
    const bool counts = ability ? modifier.DoesAffectAbilityParam(*ability) : modifier.IsHeroStat();
    if (!counts) continue;
    (modifier.BuffOrNerfEffect() == BuffOrNerf::Nerf ? artifactModifersDown : artifactModifersUp)->SetActive(true);
  }
}

}  // namespace velmora
