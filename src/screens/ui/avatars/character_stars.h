#pragma once

#include <vector>

#include "engine/view.h"
#include "game/data/enums/character_star_ranks.h"

namespace velmora {

class Character;

// A hero's rank in stars, of which the first are those of its ascension. Stars above the rank are unlit, or hidden
// unless `showDisabledStars` is set.
class CharacterStars : public Component {
 public:
  static constexpr int32_t MIN_RANK = 1;
  static constexpr int32_t MAX_RANK = 6;

  void Bind(Binder& b) override;
  // Follows the hero's rank-ups and ascensions; without a hero it hides.
  void Init(Ref<Character> hero);
  // Gold stars, following nobody.
  void Init(int32_t rank, int32_t ascensionLevel);
  void Init(CharacterStarRanks tier, int32_t rank, int32_t ascensionLevel, int32_t minRank, int32_t maxRank);

 private:
  void Refresh();

  bool showDisabledStars = false;
  std::vector<Weak<Image>> stars;
  Ref<Character> character;
  Subscriptions heardOfHero{*this, Subscriptions::Until::Destroyed};
};

}  // namespace velmora
