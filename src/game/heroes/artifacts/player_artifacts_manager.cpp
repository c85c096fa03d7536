/*
 * Decides which artifacts a hero can wear, moves them between heroes and the inventory, and finds
 * candidates in stock, in shops and on other heroes. Nearly every change of equipment goes through
 * AssignArtifactToHero, which keeps the worn slot and the stock in step. Searches read the stock
 * through GetInventoryArtifacts, and automatic equipping combines both. Without a linked player,
 * hero slots can still change, but the stock is empty and nothing is recorded.
 */
#include "game/heroes/artifacts/player_artifacts_manager.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/artifacts/artifact_scheme_data.h"
#include "game/data/consts/general_consts.h"
#include "game/data/data_loader.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/offers/offer_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_tavern_data.h"

namespace velmora {
namespace {

bool Suits(const ArtifactData& artifact, const Character& hero, ArtifactTypes type) {
  return artifact.artifactType == type && artifact.IsCharacterAllowed(hero);
}

// Rarity decides first and stars only break a tie: a one-star artifact of a higher rarity beats a
// five-star one of a lower rarity. Equal rarity and stars make neither better.
bool IsBetter(const ArtifactData& artifact, const ArtifactData& other) {
  return artifact.rarity == other.rarity ? artifact.Stars() > other.Stars() : IsRarer(artifact.rarity, other.rarity);
}

// Skins are a matter of taste, so the game never fills their position by itself.
std::vector<ArtifactPositions> PositionsToFill(const Character& hero) {
  auto positions = PlayerArtifactsManager::GetUnlockedArtifactPositions(hero);
  std::erase_if(positions, [&](ArtifactPositions position) {
    // Occupied positions are dropped as well, so automatic equipping never replaces something
    // already worn.
    return position == ArtifactPositions::Skin || hero.GetArtifactForPosition(position);
  });
  return positions;
}

// Broken rewards are logged and skipped, so one bad entry does not hide a suitable artifact later
// in the offer. The search stops at the first match, leaving later rewards unchecked.
bool OffersArtifact(const OfferData& offer, const Character& hero, ArtifactTypes type) {
  for (const auto& reward : offer.rewards) {
    if (!reward) {
      VortisanLogger::LogError(Format("Found null reward in offer: {0} ({1})", offer.displayName, offer.id));
    } else if (reward->IsArtifact()) {
      const auto artifact = reward->GetArtifactData();
      if (artifact && Suits(*artifact, hero, type)) return true;
      if (!artifact)
        VortisanLogger::LogError(
            Format("Found missing artifact data in offer: {0} ({1})", offer.displayName, offer.id));
    }
  }
  return false;
}

}  // namespace

// Only the main local player is kept. For others the pointer stays null, and the methods that use
// it return empty results or skip the inventory and quest updates.
PlayerArtifactsManager::PlayerArtifactsManager(Player& owner) : player(owner.IsMainLocalPlayer() ? &owner : nullptr) {}

PlayerArtifactsManager::PositionUnlock PlayerArtifactsManager::DidHeroUnlockArtifactPosition(
    const Character& hero, ArtifactPositions position) {
  // A rank of 0 here goes with a hero that may wear no artifacts, whatever its rank.
  if (!hero.BaseData().ShouldAllowArtifacts()) return {false, 0};
  // The skin position is open from the start and must return before the lookup in the rank table.
  if (position == ArtifactPositions::Skin) return {true, 1};
  const int32_t rankNeeded = GameConsts::General::CHARACTER_ARTIFACT_UNLOCKS.at(static_cast<size_t>(position));
  return {hero.Rank() >= rankNeeded, rankNeeded};
}

std::vector<ArtifactPositions> PlayerArtifactsManager::GetUnlockedArtifactPositions(const Character& hero) {
  std::vector<ArtifactPositions> positions;
  for (const ArtifactPositions position : ALL_ARTIFACT_SLOTS) {
    if (DidHeroUnlockArtifactPosition(hero, position).unlocked) positions.push_back(position);
  }
  return positions;
}

// Compares two states of a hero, such as before and after a rank gain. If a position needs rank 4,
// going from 3 to 4 lists it, while going from 4 to 5 does not.
std::vector<ArtifactPositions> PlayerArtifactsManager::GetNewlyUnlockedArtifactPositions(
    const Character& beforeCharacter, const Character& afterCharacter) {
  auto positions = GetUnlockedArtifactPositions(afterCharacter);
  std::erase_if(positions, [&](ArtifactPositions position) {
    return DidHeroUnlockArtifactPosition(beforeCharacter, position).unlocked;
  });
  return positions;
}

// Tests only that the position takes this type of artifact; whether the hero has unlocked the
// position is a separate question, answered by DidHeroUnlockArtifactPosition.
bool PlayerArtifactsManager::CanAssignArtifactToHeroInPosition(const Ref<ArtifactData>& artifact, const Character& hero,
                                                               ArtifactPositions position) {
  const ArtifactSchemeData* scheme = hero.ArtifactScheme();
  return artifact && scheme && scheme->ArtifactTypeForPosition(position) == artifact->artifactType;
}

// Looks for at least one unlocked position of the right type. It does not ask whether that
// position is free, so a hero already wearing something there still qualifies.
bool PlayerArtifactsManager::CanAssignArtifactToHero(const ArtifactData& artifact, const Character& hero) {
  const ArtifactSchemeData* scheme = hero.ArtifactScheme();
  if (!scheme) {
    VortisanLogger::LogError("Null artfiact scheme for hero");
    return false;
  }
  for (size_t index = 0; index < scheme->types.size(); ++index) {
    // The scheme lists types in the order of the position enum, so the index doubles as the
    // position.
    const auto position = static_cast<ArtifactPositions>(index);
    if (scheme->types[index] == artifact.artifactType && DidHeroUnlockArtifactPosition(hero, position).unlocked) {
      return true;
    }
  }
  return false;
}

// Empties the position, then fills it; a null artifact just empties it. With updateInventory,
// replacing A by B adds one A to the stock and removes one B. Pass false when the stock must not
// change, as for a copy of a hero or an artifact being destroyed.
void PlayerArtifactsManager::AssignArtifactToHero(Ref<ArtifactData> artifact, Character& hero,
                                                  ArtifactPositions position, bool updateInventory) {
  const bool movesStock = updateInventory && player;
  // The worn artifact is held in a local reference, because its id is still needed after the slot
  // is cleared.
  if (const auto worn = hero.GetArtifactForPosition(position)) {
    hero.SetArtifactToPosition(nullptr, position);
    if (movesStock) player->AddItemToInventory(PurchaseableItemTypes::Artifact, worn->itemID, 1, false);
  }
  if (!artifact) return;

  hero.SetArtifactToPosition(artifact, position);
  if (movesStock) {
    player->SubtractItemFromInventory(PurchaseableItemTypes::Artifact, artifact->itemID, 1, false);
    player->SideQuestManager().PlayerEquippedArtifact();
  }
  // Recorded even when the stock is not moved, so an upgraded artifact placed straight on a hero
  // becomes known too.
  if (player) player->AddKnownArtifactData(*artifact);
}

std::optional<ArtifactPositions> PlayerArtifactsManager::UnequipArtifactFromHero(const ArtifactData& artifact,
                                                                                 Character& hero,
                                                                                 bool updateInventory) {
  for (const ArtifactPositions position : ALL_ARTIFACT_SLOTS) {
    const auto worn = hero.GetArtifactForPosition(position);
    // Matching is by item id, so any instance of the same grade counts, while another star grade
    // does not. The first matching position is the one emptied.
    if (!worn || worn->itemID != artifact.itemID) continue;
    AssignArtifactToHero(nullptr, hero, position, updateInventory);
    return position;
  }
  VortisanLogger::LogError("Requested unequip from hero, but couln't find artifact");
  return std::nullopt;
}

void PlayerArtifactsManager::UnequipAllArtifactsFromHero(Character& hero, bool updateInventory) {
  for (const ArtifactPositions position : ALL_ARTIFACT_SLOTS)
    AssignArtifactToHero(nullptr, hero, position, updateInventory);
}

// The stock is searched again for each position, after the previous assignment has taken its
// artifact out. Two positions of one type therefore do not share a single item.
void PlayerArtifactsManager::AutoEquip(Character& original, Character* copy) {
  for (const ArtifactPositions position : PositionsToFill(original)) {
    const auto best = BestInventoryArtifact(original, original.GetArtifactTypeForPosition(position));
    if (!best) continue;
    AssignArtifactToHero(best, original, position, true);
    // The copy mirrors the original without touching the stock, which has already paid for this
    // artifact once.
    if (copy) AssignArtifactToHero(best, *copy, position, false);
  }
}

Ref<ArtifactData> PlayerArtifactsManager::BestInventoryArtifact(const Character& hero, ArtifactTypes type) const {
  Ref<ArtifactData> best;
  for (const auto& [item, artifact] : GetInventoryArtifacts(type)) {
    // Equal candidates do not replace each other, so the first one in inventory order is kept.
    if (artifact->IsCharacterAllowed(hero) && (!best || IsBetter(*artifact, *best))) best = artifact;
  }
  return best;
}

// Pairs each stocked item with its artifact data, leaving out entries with no amount, no data or
// the wrong type. No type means all types. With getCopy the caller gets separate item records;
// otherwise they are the player's own, and changing them changes the inventory.
std::vector<PlayerArtifactsManager::InventoryArtifact> PlayerArtifactsManager::GetInventoryArtifacts(
    std::optional<ArtifactTypes> type, bool getCopy) const {
  std::vector<InventoryArtifact> stock;
  if (!player) return stock;
  for (const auto& item : player->GetConsumableItems()) {
    if (item->type != PurchaseableItemTypes::Artifact) continue;
    // A negative amount is reported, then skipped like zero by the lookup below.
    if (item->itemAmount < 0)
      VortisanLogger::LogInternalErrorMessage(
          Format("Found minus amount {0} for artifact {1}", item->itemAmount, item->itemID));
    const auto artifact = item->itemAmount > 0 ? DataLoader::GetAnyInventoryItemData<ArtifactData>(
                                                     PurchaseableItemTypes::Artifact, item->itemID)
                                               : nullptr;
    if (!artifact || (type && type != artifact->artifactType)) continue;
    stock.push_back({getCopy ? MakeRef<PlayerConsumableItem>(*item) : item, artifact});
  }
  return stock;
}

std::vector<PlayerArtifactsManager::EquippedArtifact> PlayerArtifactsManager::GetEquippedArtifacts(
    std::optional<ArtifactTypes> type) const {
  std::vector<EquippedArtifact> worn;
  if (!player) return worn;
  for (const auto& hero : player->AllCharacters()) {
    for (const auto& [position, artifact] : hero->EquippedArtifacts()) {
      if (type && type != artifact->artifactType) continue;
      // Worn artifacts are not stock, so each gets a fresh item record with an amount of 1 to
      // match the shape of inventory entries.
      worn.push_back({MakeRef<PlayerConsumableItem>(PurchaseableItemTypes::Artifact, artifact->itemID, 1), artifact,
                      hero, position});
    }
  }
  return worn;
}

// Asks about free, unlocked positions only, in line with what AutoEquip would fill.
bool PlayerArtifactsManager::HasArtifactsToEquip(const Character& hero) const {
  return std::ranges::any_of(PositionsToFill(hero), [&](ArtifactPositions position) {
    return HasArtifactsToEquip(hero, hero.GetArtifactTypeForPosition(position));
  });
}

bool PlayerArtifactsManager::HasArtifactsToEquip(const Character& hero, ArtifactTypes type) const {
  return BestInventoryArtifact(hero, type) != nullptr;
}

Ref<Character> PlayerArtifactsManager::FindAnyHeroToEquip(const std::vector<Ref<Character>>& characters) const {
  // Read once before the loop, since the stock is the same for every hero. The order of the
  // characters decides who is returned.
  const std::vector<InventoryArtifact> stock = GetInventoryArtifacts();
  for (const Ref<Character>& hero : characters) {
    if (!hero) continue;
    for (const InventoryArtifact& line : stock) {
      if (line.item->itemAmount >= 1 && CanAssignArtifactToHero(*line.artifact, *hero)) return hero;
    }
  }
  return {};
}

Ref<ArtifactData> PlayerArtifactsManager::FindAnyHeroSpotToEquip(const Character& hero) const {
  for (const InventoryArtifact& line : GetInventoryArtifacts()) {
    if (line.item->itemAmount >= 1 && CanAssignArtifactToHero(*line.artifact, hero)) return line.artifact;
  }
  return {};
}

// The tavern is checked first, and offers are searched only if it has nothing suitable. Price is
// not considered.
bool PlayerArtifactsManager::HasArtifactsToPurchase(const Character& hero, ArtifactTypes type) const {
  if (!player) return false;
  const PlayerData& data = player->Data();
  const auto suits = [&](const auto& artifact) { return Suits(*artifact, hero, type); };
  if (data.tavernData && std::ranges::any_of(data.tavernData->availableArtifactPurchases, suits)) return true;
  return std::ranges::any_of(data.allOffers, [&](const auto& offer) {
    if (!offer) VortisanLogger::LogError("Found null offer in all offers");
    return offer && OffersArtifact(*offer, hero, type);
  });
}

// The hero is excluded by identity, not by id, so a separate copy of a hero would find its
// original's artifacts here.
bool PlayerArtifactsManager::CanEquipArtifactsFromOthers(const Character& hero, ArtifactTypes type) const {
  return std::ranges::any_of(GetEquippedArtifacts(type), [&](const EquippedArtifact& worn) {
    return worn.hero != &hero && worn.artifact->IsCharacterAllowed(hero);
  });
}

}  // namespace velmora
