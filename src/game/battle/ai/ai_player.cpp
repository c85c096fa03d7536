/*
 * Settles a hero's order in a fixed sequence: skip if it must, else the subclass's best action,
 * else defend.
 */
#include "game/battle/ai/ai_player.h"

#include "game/battle/actions/hero_action.h"
#include "game/battle/engine/battle_player.h"
#include "game/heroes/character.h"

namespace velmora {

AIPlayer::AIPlayer(BattlePlayer& playerToControl) : controlledPlayer(&playerToControl) {}

Ref<HeroAction> AIPlayer::GetNewPlayerActionsForHero(const Ref<Character>& hero) {
  // Tested first, so that no search is made for a hero who loses its turn.
  if (hero->HasActiveEffectOfType(StatModifierTypes::SkipTurn))
    return HeroAction::HeroSkipAction(ControlledPlayer(), hero);
  const Ref<HeroAction> best = FindBestActionForHero(hero);
  return best ? best : HeroAction::HeroDefendAction(ControlledPlayer(), hero);
}

}  // namespace velmora
