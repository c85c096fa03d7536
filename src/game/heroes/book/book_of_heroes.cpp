/*
 * Lists, prices and counts what the book shows, without keeping state or changing the player. The
 * three list builders filter the definitions they are given and then sort the result, while the
 * count walks the player's known entries. Artifact tiers share one id scheme, in which each star
 * above the first adds ARTIFACT_TIER_JUMPS to the id; the one-star filter and ShownArtifact both
 * depend on it.
 */
#include "game/heroes/book/book_of_heroes.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"

#include "game/data/artifacts/artifact_data.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_base_data.h"
#include "game/player/player.h"
#include "game/save/collection/known_artifact_data.h"
#include "game/save/collection/known_hero_data.h"
#include "game/save/player_data.h"

namespace velmora::BookOfHeroes {

namespace {

// Only the first tier has ids below one whole jump, so the id alone tells the tier.
bool IsOneStar(const Ref<ArtifactData>& artifact) { return artifact->itemID < ArtifactData::ARTIFACT_TIER_JUMPS; }

// Scans every artifact definition on each call. An id without a definition belongs to no series
// and gives false.
bool IsOfSeries(int32_t itemId, bool skins, ArtifactSeries series) {
  const DataLoader::Artifacts& all = DataLoader::GetAllArtifactsData();
  return std::ranges::any_of(all, [&](const Ref<ArtifactData>& artifact) {
    return artifact->itemID == itemId && artifact->IsSkin() == skins && artifact->series == series;
  });
}

}  // namespace

Heroes AllHeroes(const Heroes& definitions) {
  Heroes heroes = Where(definitions, [](const auto& hero) { return !hero->ShouldExcludeFromBookOfHeroes(); });
  // Heroes equal in both rarity and name keep the order of the definitions, because the sort is
  // stable.
  StableSort(heroes, [](const Ref<CharacterBaseData>& a, const Ref<CharacterBaseData>& b) {
    const int32_t byRarity = CompareToRarity(a->charValue, b->charValue);
    return byRarity != 0 ? byRarity < 0 : a->displayName < b->displayName;
  });
  return heroes;
}

Artifacts AllArtifacts(const Artifacts& everyTier) {
  Artifacts artifacts =
      Where(everyTier, [](const auto& artifact) { return !artifact->IsSkin() && IsOneStar(artifact); });
  StableSort(artifacts, [](const Ref<ArtifactData>& a, const Ref<ArtifactData>& b) {
    const int32_t byRarity = CompareToRarity(a->rarity, b->rarity);
    return byRarity != 0 ? byRarity < 0 : a->artifactType < b->artifactType;
  });
  return artifacts;
}

Artifacts AllSkins(const Artifacts& everyTier) {
  Artifacts skins = Where(everyTier, [](const auto& artifact) { return artifact->IsSkin() && IsOneStar(artifact); });
  // The name decides before the rarity here, so skins of one name stand together.
  StableSort(skins, [](const Ref<ArtifactData>& a, const Ref<ArtifactData>& b) {
    if (a->itemName != b->itemName) return a->itemName < b->itemName;
    return CompareToRarity(a->rarity, b->rarity) < 0;
  });
  return skins;
}

int32_t HeroRevealGold(const BookOfHeroesEconomyData& economy, CharacterTypes type, ObjectRarity rarity) {
  switch (type) {
    case CharacterTypes::CharacterTypeHero:
      return economy.goldForHeroCharacterReveal[rarity];
    case CharacterTypes::CharacterTypeEnemy:
      return economy.goldForEnemyCharacterReveal[rarity];
    case CharacterTypes::CharacterTypeNPC:
      return economy.goldForNpcReveal;
    default:
      // A dynamic battle object, for one, ends here. RevealHero still marks such an entry and
      // passes on a reward of 0 gold.
      return 0;
  }
}

int32_t ArtifactRevealGold(const BookOfHeroesEconomyData& economy, ObjectRarity rarity) {
  return economy.goldForGeneralArtifactCharacterReveal[rarity];
}

// `base` has to be the one-star tier, as the jumps are counted from its id: three stars give the
// base id plus two jumps. An artifact that is not known, has one star or less, or has no
// definition at the computed id shows as `base`.
Ref<ArtifactData> ShownArtifact(const Ref<ArtifactData>& base, const KnownArtifactData* known) {
  if (!known || known->stars <= 1) return base;
  const int32_t itemId = base->itemID + (known->stars - 1) * ArtifactData::ARTIFACT_TIER_JUMPS;
  const auto tier = DataLoader::GetAnyInventoryItemData<ArtifactData>(PurchaseableItemTypes::Artifact, itemId);
  return tier ? tier : base;
}

// A filter matches in one of the two loops at most: hero types and factions count heroes, the
// other four count artifacts. `value` is ignored for Artifacts and Skins.
int32_t UnrevealedCount(const Player& player, BookFilterTypes type, int32_t value) {
  const PlayerData& data = player.Data();
  int32_t count = 0;
  for (const Ref<KnownHeroData>& hero : data.knownHeroes) {
    if (hero->wasRevealed || !hero->ShouldCharacterBeKnown()) continue;
    const Ref<CharacterBaseData> base = hero->BaseData();
    if (type == BookFilterTypes::HeroType) {
      count += static_cast<int32_t>(base->type) == value;
    } else if (type == BookFilterTypes::Faction) {
      // Unlike the count by type, a faction's count leaves out NPCs and dynamic battle objects,
      // even when they carry that faction.
      count += static_cast<int32_t>(base->faction) == value && base->type != CharacterTypes::CharacterTypeNPC &&
               base->type != CharacterTypes::CharacterTypeDynamicBattleObject;
    }
  }
  for (const Ref<KnownArtifactData>& artifact : data.knownArtifacts) {
    if (artifact->wasRevealed) continue;
    const bool isSkin = artifact->type == ArtifactTypes::Skin;
    switch (type) {
      case BookFilterTypes::Artifacts:
        count += !isSkin;
        break;
      case BookFilterTypes::Skins:
        count += isSkin;
        break;
      case BookFilterTypes::ArtifactSeries:
      case BookFilterTypes::SkinSeries:
        // The filter also settles whether the definition must be a skin, so a series number used
        // by both skins and other artifacts is not counted under the wrong one.
        count += IsOfSeries(artifact->id, type == BookFilterTypes::SkinSeries, static_cast<ArtifactSeries>(value));
        break;
      default:
        break;
    }
  }
  return count;
}

}  // namespace velmora::BookOfHeroes
