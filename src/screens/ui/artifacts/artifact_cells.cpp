/*
 * Fills the cells that show one artifact each. The base cell keeps the item, artifact, owner and
 * position last given to it, and reloads pictures and stars only when one of them differs, while
 * the count is written on every Init. The derived cells run the base Init first and then set their
 * own name, toggle or deselect button.
 */
#include "screens/ui/artifacts/artifact_cells.h"

#include "engine/controls/toggle.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/heroes/character.h"
#include "game/save/collection/player_consumable_item.h"
#include "screens/ui/sprites/addressable_sprite_holder.h"
#include "screens/ui/sprites/sprite_address_locator.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

void ArtifactStars::Bind(Binder& b) {
  b("starObjects", starObjects);
  b("activeStar", activeStar);
  b("inactiveStar", inactiveStar);
  b.Optional("showInactive", showInactive);
}

void ArtifactStars::LoadArtifact(const ArtifactData& artifact) {
  const int32_t count = artifact.Stars();
  for (size_t index = 0; index < starObjects.size(); ++index) {
    const auto i = static_cast<int32_t>(index);
    // With five star objects and a three-star artifact, the first three get the active sprite and
    // the last two the inactive one, or are hidden when `showInactive` is off.
    starObjects[index]->SetActive(!artifact.IsSkin() && (showInactive || i < count));
    starObjects[index]->SetSprite(i < count ? activeStar : inactiveStar);
  }
}

void BaseArtifactCell::Bind(Binder& b) {
  b("frameImage", frameImage);
  b("itemIcon", itemIcon);
  b("amountText", amountText);
  b.Optional("ownerCorner", ownerCorner);
  b.Optional("ownerIcon", ownerIcon);
  b("artifactStars", artifactStars);
  b("spriteHolder", spriteHolder);
}

void BaseArtifactCell::Init(Ref<PlayerConsumableItem> newItem, Ref<ArtifactData> newArtifact, Ref<Character> newOwner,
                            ArtifactPositions newPosition, bool /*selectedStatus*/) {
  // The artifact must not be null, since it is dereferenced below. The item may be: Refresh then
  // shows x0.
  const bool changed = item != newItem || artifact != newArtifact || owner != newOwner || position != newPosition;
  if (changed) {
    item = std::move(newItem);
    artifact = std::move(newArtifact);
    owner = std::move(newOwner);
    position = newPosition;
    const auto& store = PrefabeStoreManager::Instance();
    frameImage->SetSprite(store.artifactsGeneralSprites.BackgroundForArtifactRarity(artifact->rarity));
    // The callback tests the icon when the sprite arrives, because the cell may be gone by then.
    store.inventorySprites.SpriteForItem(
        *artifact, *spriteHolder,
        [icon = itemIcon](const SpriteRef& sprite) {
          if (icon) icon->SetSprite(sprite);
        },
        "itemIcon");
    // The badge needs both optional parts; a layout that lacks either goes without it.
    if (ownerCorner && ownerIcon) {
      ownerCorner->SetActive(static_cast<bool>(owner));
      if (owner) {
        spriteHolder->LoadSprite(SpriteAddressLocator::HeadByClassName(owner->CharClass(), "ownerIcon"),
                                 [icon = ownerIcon](const SpriteRef& sprite) {
                                   if (icon) icon->SetSprite(sprite);
                                 });
      }
    }
    artifactStars->LoadArtifact(*artifact);
  }
  // Runs even when nothing changed, because the amount inside the same item may have.
  Refresh();
}

void BaseArtifactCell::Refresh() { amountText->SetText("x" + std::to_string(item ? item->itemAmount : 0)); }

void CharacterCardArtifactCell::Bind(Binder& b) {
  BaseArtifactCell::Bind(b);
  b("cellToggle", cellToggle);
  b("nameText", nameText);
  b("UpgradePressed", &CharacterCardArtifactCell::UpgradePressed);
}

void CharacterCardArtifactCell::Init(Ref<PlayerConsumableItem> item, Ref<ArtifactData> artifact, Ref<Character> owner,
                                     ArtifactPositions position, bool selectedStatus) {
  BaseArtifactCell::Init(std::move(item), std::move(artifact), std::move(owner), position, selectedStatus);
  // The parameters were moved into the base Init and are empty by now, so the stored values are
  // read here and below.
  nameText->SetText(Artifact()->itemName);
  amountText->SetActive(!Owner());
  // Set without notifying, so that filling the list is not taken for a choice by the player.
  cellToggle->SetOnWithoutNotify(selectedStatus);
}

void SelectionGridArtifactCell::Bind(Binder& b) {
  BaseArtifactCell::Bind(b);
  b("deselectButton", deselectButton);
  b("CellButtonPressed", &SelectionGridArtifactCell::CellButtonPressed);
  b("CellDeselectButtonPressed", &SelectionGridArtifactCell::CellDeselectButtonPressed);
}

void SelectionGridArtifactCell::Init(Ref<PlayerConsumableItem> item, Ref<ArtifactData> artifact, Ref<Character> owner,
                                     ArtifactPositions position, bool selectedStatus) {
  BaseArtifactCell::Init(std::move(item), std::move(artifact), std::move(owner), position, selectedStatus);
  deselectButton->SetActive(selectedStatus);
}

}  // namespace velmora
