#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/data/enums/artifact_types.h"
#include "game/data/enums/character_types.h"
#include "game/data/enums/object_rarity.h"

namespace velmora {

struct ArtifactData;
struct BookOfHeroesEconomyData;
struct CharacterBaseData;
struct KnownArtifactData;
struct KnownHeroData;
class Player;

// What a tab or a sub-tab of the book shows; `value` is a hero type, a faction or a series.
VELMORA_ENUM(BookFilterTypes, HeroType = 0, Artifacts = 1, Skins = 2, Faction = 3, ArtifactSeries = 4, SkinSeries = 5);

// The rules of the book of heroes: what it lists, in which order, what a reveal pays and what is left to reveal.
namespace BookOfHeroes {

using Heroes = std::vector<Ref<CharacterBaseData>>;
using Artifacts = std::vector<Ref<ArtifactData>>;

inline constexpr char REVEAL_SOURCE[] = "BookReveal";
inline constexpr char REVEAL_TITLE[] = "Reveal!";

// Every hero that the book lists, by rarity from the lowest, then by name.
Heroes AllHeroes(const Heroes& definitions);
// The one-star artifacts other than skins, by rarity, then by type.
Artifacts AllArtifacts(const Artifacts& everyTier);
// The one-star skins, by name, then by rarity.
Artifacts AllSkins(const Artifacts& everyTier);

// The gold for revealing a hero of that type and rarity; 0 for a type that the book does not pay for.
int32_t HeroRevealGold(const BookOfHeroesEconomyData& economy, CharacterTypes type, ObjectRarity rarity);
int32_t ArtifactRevealGold(const BookOfHeroesEconomyData& economy, ObjectRarity rarity);

// The tier that the book shows for an artifact: the known one's stars, else the base itself.
Ref<ArtifactData> ShownArtifact(const Ref<ArtifactData>& base, const KnownArtifactData* known);

// The player's known entries that a tab or sub-tab counts as waiting to be revealed.
int32_t UnrevealedCount(const Player& player, BookFilterTypes type, int32_t value);

}  // namespace BookOfHeroes

}  // namespace velmora
