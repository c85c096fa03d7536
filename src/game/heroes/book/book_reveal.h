#pragma once

#include "core/math/vector2.h"

namespace velmora {

class Character;
class IAnalyticsManager;
class IGameFlow;
class ISaveGameService;
class IVictoryAnimationManager;
class Player;
struct BookOfHeroesEconomyData;
struct KnownArtifactData;
struct KnownHeroData;
enum class ObjectRarity : int32_t;

// A known entry of the book of heroes revealed for the book's gold.
namespace BookReveal {

// What a reveal tells besides the player.
struct Services {
  // Shows the gold flying from the entry's place as it pays it; without one the gold is the player's all the same.
  IVictoryAnimationManager* presenter = nullptr;
  IAnalyticsManager* analytics = nullptr;
  IGameFlow* gameFlow = nullptr;
  ISaveGameService* save = nullptr;
};

// Marks the hero's known entry revealed, or else its skin's, pays the gold for the hero's type and rarity, reports
// the reveal and then keeps it: the player's book stats are counted again, the quests hear of it and the mark and the
// gold go into the save together. An entry without either record reveals and pays nothing, and answers false.
bool RevealHero(Player& player, const Character& hero, KnownHeroData* known, KnownArtifactData* skin,
                const BookOfHeroesEconomyData& economy, Vector2 position, const Services& services);
// Marks the artifact's known entry revealed, pays the gold for its rarity and keeps the reveal as a hero's is kept.
void RevealArtifact(Player& player, KnownArtifactData& known, ObjectRarity rarity,
                    const BookOfHeroesEconomyData& economy, Vector2 position, const Services& services);

}  // namespace BookReveal
}  // namespace velmora
