/*
 * Pushes and pops the dialog's viewing contexts and points the avatars on both sides at the one
 * now current. Two flags remember which pushes took effect, so a repeated or unmatched call pops
 * nothing that was not pushed here.
 */
#include "screens/maps_view/encounters/pre_battle_viewing_contexts.h"

#include <utility>

#include "game/battle/battle_info.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/overworld/overworld_tile.h"
#include "screens/ui/avatars/heroes_canvas_container.h"
#include "screens/ui/avatars/load_character_avatar.h"

namespace velmora {

void PreBattleViewingContexts::ShowOn(Weak<HeroesCanvasContainer> localSide, Weak<HeroesCanvasContainer> enemySide) {
  localHeroes = std::move(localSide);
  enemyHeroes = std::move(enemySide);
}

void PreBattleViewingContexts::Enter(const PlayerViewingContext& context) {
  Leave();
  isOwnPushed = manager->PushContext(context, PlayerViewingContextSource::BattleEvent);
}

void PreBattleViewingContexts::Leave() {
  // A pop names only the source, which both contexts share, so EndKeepingWounds has to come first
  // while the wounds context is up.
  if (std::exchange(isOwnPushed, false)) manager->PopContext(PlayerViewingContextSource::BattleEvent);
}

void PreBattleViewingContexts::KeepWounds(const BattleInfo& battle) {
  if (isWoundsPushed) return;
  // A battle without a tile is viewed from the zero location.
  const OverworldLocation location = battle.tile ? battle.tile->Location() : OverworldLocation::Zero;
  isWoundsPushed =
      manager->PushContext(PlayerViewingContext::Create(location, ContextHealthBehaviour::DontHeal, battle.difficulty),
                           PlayerViewingContextSource::BattleEvent);
  LookAtHeroesInCurrentContext();
}

void PreBattleViewingContexts::EndKeepingWounds() {
  if (!std::exchange(isWoundsPushed, false)) return;
  manager->PopContext(PlayerViewingContextSource::BattleEvent);
  LookAtHeroesInCurrentContext();
}

// Reads the context afresh from the manager, so it must run after the push or pop. Sides and slots
// that are gone are skipped.
void PreBattleViewingContexts::LookAtHeroesInCurrentContext() {
  const PlayerViewingContext& context = manager->CurrentContext();
  for (HeroesCanvasContainer* side : {localHeroes.Get(), enemyHeroes.Get()}) {
    if (!side) continue;
    for (const Weak<LoadCharacterAvatar>& slot : side->loadAvatars) {
      if (slot) slot->SetViewingContext(context);
    }
  }
}

}  // namespace velmora
