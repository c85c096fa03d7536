#pragma once

#include "core/di/inject.h"
#include "core/ownership/weak.h"
#include "game/heroes/viewing/player_viewing_context.h"

namespace velmora {

class BattleInfo;
class HeroesCanvasContainer;
class IPlayerViewingContextManager;

// The viewing contexts that the pre-battle dialog looks at its heroes in, both under the dialog's source: its own, from
// its opening to its going, and above it, while a battle plays out in the dialog, one where wounds stay.
class PreBattleViewingContexts {
 public:
  // The two sides on screen, whose figures follow the context as it changes.
  void ShowOn(Weak<HeroesCanvasContainer> localSide, Weak<HeroesCanvasContainer> enemySide);

  // The dialog's own context, in place of the one it pushed before.
  void Enter(const PlayerViewingContext& context);
  void Leave();

  // Otherwise a place that heals, such as the story's map where the inbox opens a replay, would heal every hero to full
  // at each refresh of its stats in the middle of the battle: a recorded battle would then part from its record, and a
  // battle fought here would not be the one that the battle scene fights. It is pushed above the dialog's own context,
  // under the same source, so that it is the first to go. The figures, which read their heroes every so many frames in
  // the context they were loaded in, look at them in this one meanwhile.
  void KeepWounds(const BattleInfo& battle);
  void EndKeepingWounds();

 private:
  void LookAtHeroesInCurrentContext();

  Inject<IPlayerViewingContextManager> manager;
  Weak<HeroesCanvasContainer> localHeroes;
  Weak<HeroesCanvasContainer> enemyHeroes;
  bool isOwnPushed = false;
  bool isWoundsPushed = false;
};

}  // namespace velmora
