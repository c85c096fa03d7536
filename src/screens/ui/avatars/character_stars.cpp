/*
 * Draws a hero's rank as a row of stars. Given a hero, it redraws on that hero's rank-ups and
 * ascensions; given plain numbers, it draws once. Both ways end in the five-argument Init, the one
 * place that sets the star sprites.
 */
#include "screens/ui/avatars/character_stars.h"

#include "game/heroes/character.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

void CharacterStars::Bind(Binder& b) {
  Component::Bind(b);
  b("showDisabledStars", showDisabledStars);
  b("stars", stars);
}

void CharacterStars::Init(Ref<Character> hero) {
  // Ended first, or the previous hero's events would go on redrawing this row.
  heardOfHero.End();
  character = std::move(hero);
  SetActive(character != nullptr);
  if (!character) return;
  heardOfHero.Add(character->onRankUp, &CharacterStars::Refresh);
  heardOfHero.Add(character->onAscended, &CharacterStars::Refresh);
  Refresh();
}

void CharacterStars::Refresh() {
  if (character) Init(CharacterStarRanks::Gold, character->Rank(), character->AscensionLevel(), MIN_RANK, MAX_RANK);
}

void CharacterStars::Init(int32_t rank, int32_t ascensionLevel) {
  Init(CharacterStarRanks::Gold, rank, ascensionLevel, MIN_RANK, MAX_RANK);
}

void CharacterStars::Init(CharacterStarRanks tier, int32_t rank, int32_t ascensionLevel, int32_t minRank,
                          int32_t maxRank) {
  const StarSprites& sprites = PrefabeStoreManager::Instance().starSprites;
  const auto [lit, unlit] = sprites.StarsByRank(tier);
  const int32_t count = maxRank - minRank + 1;
  const int32_t lastLit = rank - minRank;
  // With ranks 1 to 6, rank 4 and ascension 2, lastLit is 3: stars 0 and 1 get the ascended
  // sprite, 2 and 3 the lit one, and 4 and 5 are unlit or hidden.
  for (int32_t index = 0; index < static_cast<int32_t>(stars.size()); ++index) {
    const Weak<Image>& star = stars[index];
    if (!star) continue;
    star->SetActive(index < count && (index <= lastLit || showDisabledStars));
    star->SetSprite(index > lastLit ? unlit : index < ascensionLevel ? sprites.ascendedSprite : lit);
  }
}

}  // namespace velmora
