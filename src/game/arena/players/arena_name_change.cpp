/*
 * Renames the local player through the arena, asks for saves before the rename and after a
 * refusal, and pays back a refused change that cost diamonds.
 */
#include "game/arena/players/arena_name_change.h"

#include "game/arena/arena_manager.h"
#include "game/arena/players/arena_profile_rules.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/session/i_save_game_service.h"

namespace velmora::ArenaNameChange {

void Change(ArenaManager& arena, ISaveGameService* save, const std::string& name, std::function<void()> onRefused) {
  if (save) save->RequestSaveGame();
  const Ref<Player> player = arena.LocalPlayer();
  if (!player) return;
  // Every change after the first was paid for.
  const bool isPaid = player->Data().nameChanges >= 1;
  // Whether the change was paid for is settled before the arena counts it: with 0 earlier changes
  // a refusal returns nothing, with 1 it returns 10 diamonds. The callback keeps a raw `save`,
  // which must outlive the request.
  arena.ChangePlayerName(name, [player, isPaid, save, onRefused = std::move(onRefused)] {
    if (isPaid) player->AddDiamonds(ArenaProfileRules::NAME_CHANGE_DIAMONDS, ArenaProfileRules::NAME_CHANGE_USAGE);
    if (save) save->RequestSaveGame();
    if (onRefused) onRefused();
  });
}

}  // namespace velmora::ArenaNameChange
