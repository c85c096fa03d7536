/*
 * Applies the changes to online mine tiles that the server reports, and sends it the local
 * player's guards. An update goes through OnlineTileUpdatedHandler to ApplyOnlineTile; if it
 * changes the player's heroes, UpdateOnlineMineHeroes saves the guards, and ApplySavedGuards feeds
 * the tile that comes back through the same handler.
 */
#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/backend/i_firebase_manager.h"
#include "game/battle/flow/mine_update_dto.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/session/i_game_flow.h"

namespace velmora {
namespace {

// Whether a change heard from the database holds nothing that the mine does not know.
bool IsStale(const MineUpdateDTO& update, const PlayerMineData& mine) {
  // With the same owner, a mine at 200 makes an update of 150 or 200 stale, but not one of 201. An
  // update whose time is 0, or that names another owner, is never stale.
  return update.lastOnlineUpdate != 0 && update.ownerId == mine.ownerUserId &&
         mine.lastOnlineUpdate >= update.lastOnlineUpdate;
}

}  // namespace

void ArenaManager::OnlineTileUpdatedHandler(const OverworldLocation& location, const std::string& updatedTileJson,
                                            const std::string& extendedInfo) {
  // Text that cannot be read throws before UpdateFromDto touches the mine, and ends up in the log
  // here.
  try {
    ApplyOnlineTile(LocalPlayer()->GetOrCreatePlayerMine(location), updatedTileJson, extendedInfo);
  } catch (const std::exception& failure) {
    VortisanLogger::LogError(Format("Could not update online tile {0} {1}", location.ToString(), failure.what()));
  }
}

void ArenaManager::ApplyOnlineTile(const Ref<Mine>& mine, const std::string& tileJson,
                                   const std::string& extendedInfo) {
  if (tileJson.empty()) {
    mine->ResetData();
    return;
  }
  MineUpdateDTO update(mine->Location());
  ReadJson(tileJson, update).OrThrow();
  // Extended info is read on top of the tile into the same update, and having it skips the stale
  // check.
  if (!extendedInfo.empty()) {
    ReadJson(extendedInfo, update).OrThrow();
  } else if (IsStale(update, *mine->MineData())) {
    mine->RefreshStatus();
    return;
  }

  mine->UpdateFromDto(update);
  // Only a mine that the player owns may change the player's heroes; for others the right side is
  // not run.
  const bool didHeroChange =
      mine->IsPlayerOwned() && LocalPlayer()->UpdateCharactersFromData(mine->MineData()->characters);
  mine->RefreshStatus();
  if (didHeroChange) UpdateOnlineMineHeroes(mine);
  mine->waitingForOnlineUpdates = false;
}

void ArenaManager::OnlineTileLostHandler(const OverworldLocation& location) {
  try {
    LocalPlayer()->GetOrCreatePlayerMine(location)->SetOwner(ArenaPlayer::NO_USER_ID, /*sendNotification=*/true);
  } catch (const std::exception&) {
    VortisanLogger::LogWarning("Could not update lost tile");
  }
}

void ArenaManager::UpdateOnlineMineHeroes(const Ref<Mine>& mine) {
  const Ref<ArenaLeague> league = GetLeague(mine->Location().mapID);
  if (!gameFlow->AllowOnlineInteractions()) return;
  if (!league->IsDataValid()) {
    RefreshMinesAndLeagues();
    return;
  }
  const Player::Characters guards =
      LocalPlayer()->GetCharactersByStatusAndAssignmentLocation(CharacterWorldStatus::Mining, mine->Location());
  // Set before the save starts, so that an answer which comes at once is not overruled by it.
  mine->waitingForOnlineUpdates = true;
  ApplySavedGuards(
      backend->SaveCharactersToOnlineTile(league, mine->Location(),
                                          Select(guards, [](const auto& guard) { return CharacterDTO(*guard); })),
      league, mine);
  mine->SetDefenders(Character::ToCharacterData(guards));
}

Task<> ArenaManager::ApplySavedGuards(Task<OnlineTile> saved, Ref<ArenaLeague> league, Ref<Mine> mine) {
  const OnlineTile tile = co_await saved;
  // Both parts are needed; the extended one also keeps the tile from being dropped as stale.
  if (!tile.tileJson.empty() && !tile.extendedJson.empty()) {
    OnlineTileUpdatedHandler(mine->Location(), tile.tileJson, tile.extendedJson);
    co_return;
  }
  VortisanLogger::LogWarning("Could not save characters to tile");
  mine->waitingForOnlineUpdates = false;
  RefreshMinesAndLeagues();
  backend->RefreshMine(league, mine).StopWith(*this);
}

void ArenaManager::RefreshMinesAndLeagues() {
  LocalPlayer()->RefreshMines(/*didStatusChange=*/false);
  RefreshAllLoadedLeagues();
}

}  // namespace velmora
