#pragma once

#include "game/battle/ai/ai_player.h"

namespace velmora {

class BattleHexMap;
struct BattleActionData;
struct BattleData;

// Decides nothing: it gives the orders of a record again. One that cannot be given is logged and comes back empty.
class ScriptedAI : public AIPlayer {
 public:
  // The board must outlive it.
  ScriptedAI(BattlePlayer& playerToControl, Ref<BattleData> data, const BattleHexMap& map)
      : AIPlayer(playerToControl), data(std::move(data)), map(map) {}

  Ref<HeroAction> GetNewPlayerActionsForHero(const Ref<Character>& hero) override;
  Ref<HeroAction> FindBestActionForHero(const Ref<Character>& hero) override;

 private:
  const BattleActionData* CurrentOrder() const;
  bool ValidateData() const;
  // Whether the current order names this hero of the side it plays for. Only once the order is valid.
  bool IsOrderFor(const Character& hero) const;

  Ref<BattleData> data;
  const BattleHexMap& map;
};

}  // namespace velmora
