/*
 * Moves heroes between works and reserves, keeping their training, any displaced hero and the
 * stored assignments in step. Place asks for permission before it changes anything, moves the
 * hero, then the displaced one, and stores last. Place and Dismiss copy the hero's origin before
 * moving it, because the move overwrites what they still need to store the work left behind.
 * MoveInReserves changes only positions and asks for a save without going through Store.
 */
#include "game/party/hero_placement.h"

#include "game/heroes/character.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/party/i_player_assignment_manager.h"
#include "game/progress/mines/mine.h"
#include "game/session/i_save_game_service.h"

namespace velmora::HeroPlacement {

CellLimit OriginCellLimit(Player& player, CharacterWorldStatus status, const OverworldLocation& location,
                          int32_t position) {
  if (status == CharacterWorldStatus::Mining) {
    if (const Ref<Mine> mine = player.TryGetMine(location)) return mine->MinePositionLimit(position);
  }
  if (status == CharacterWorldStatus::Exploring) {
    if (const Ref<Expedition> expedition = player.GetExpeditionManager().GetExpedition(location.mapID)) {
      const auto [type, faction] = expedition->PositionLimit();
      // The type tells how the number is to be read, so the faction is passed on as a plain
      // integer.
      if (type == BattleRuleType::Faction) return {type, static_cast<int32_t>(faction)};
    }
  }
  // Reached for the other works, for a mine or expedition that is not found, and for an expedition
  // whose limit is not a faction.
  return {};
}

Placed Place(Player& player, IPlayerAssignmentManager& assignments, ISaveGameService& saves, const Ref<Character>& hero,
             CharacterWorldStatus status, const OverworldLocation& location, int32_t position, const CellLimit& limit,
             Ref<Character> displaced, bool displacedToReserves) {
  Placed placed;
  placed.permission = player.AllowSettingCharacterToStatus(*hero, status, location, limit.type, limit.value);
  // On a refusal origin and sameWork still hold their defaults, so callers must look at the
  // permission first.
  if (!placed.permission.allowed) return placed;
  const Origin origin{
      .position = hero->Position(), .status = hero->Status(), .location = hero->UniqueAssignmentLocation()};
  placed.origin = origin;
  // Both parts must match: going from one mine to another is Mining twice, yet it is a change of
  // work.
  placed.sameWork = origin.status == status && origin.location == location;
  // Otherwise a hero passed as its own displaced hero could be sent back to its origin right after
  // moving.
  if (displaced.Get() == hero.Get()) displaced = {};
  // Training stops before the hero's status is updated and starts after it. A move within the
  // training grounds runs both steps.
  if (origin.status == CharacterWorldStatus::TrainingGrounds) hero->StopTrainingGrounds();
  player.UpdateCharacterInfo(hero, position, status, location);
  if (status == CharacterWorldStatus::TrainingGrounds) hero->StartTrainingGrounds(true);
  if (displaced) {
    // Within one work the two change places; else the displaced hero takes the mover's old place where it may.
    const CellLimit originLimit = OriginCellLimit(player, origin.status, origin.location, origin.position);
    // Within one work no permission is asked, as the displaced hero already stood there. Otherwise
    // the question comes after the mover's update, when it has already left its old place. A miner
    // placed over a party hero thus offers its mine place, and if that is refused the party hero
    // goes to the reserves.
    const bool takesOrigin =
        placed.sameWork || (!displacedToReserves && origin.status != CharacterWorldStatus::Reserves &&
                            player
                                .AllowSettingCharacterToStatus(*displaced, origin.status, origin.location,
                                                               originLimit.type, originLimit.value)
                                .allowed);
    // The status has to be read before the updates below replace it. Within the training grounds
    // the displaced hero goes on training.
    if (displaced->Status() == CharacterWorldStatus::TrainingGrounds && !placed.sameWork)
      displaced->StopTrainingGrounds();
    if (takesOrigin) {
      player.UpdateCharacterInfo(displaced, origin.position, origin.status, origin.location);
    } else {
      player.AddCharacterToReserves(displaced);
    }
  }
  Store(player, assignments, saves, status, location);
  // Within one work the store above already covers both heroes.
  if (!placed.sameWork) Store(player, assignments, saves, origin.status, origin.location);
  return placed;
}

Origin Dismiss(Player& player, IPlayerAssignmentManager& assignments, ISaveGameService& saves,
               const Ref<Character>& hero) {
  const Origin origin{
      .position = hero->Position(), .status = hero->Status(), .location = hero->UniqueAssignmentLocation()};
  if (origin.status == CharacterWorldStatus::TrainingGrounds) hero->StopTrainingGrounds();
  player.AddCharacterToReserves(hero);
  Store(player, assignments, saves, origin.status, origin.location);
  return origin;
}

void MoveInReserves(Player& player, ISaveGameService& saves, const Ref<Character>& hero, int32_t reservesPosition,
                    const Ref<Character>& displaced) {
  // Heroes at work have a reserves position too, so that one is set in either case. Position is
  // changed only for a hero in the reserves, since for the others it is their place at work.
  const auto moveTo = [](Character& moved, int32_t position) {
    moved.SetReservesPosition(position);
    if (moved.Status() == CharacterWorldStatus::Reserves) moved.SetPosition(position);
  };
  // The displaced hero must move first, while the mover still holds its old position. Moving from
  // 4 to 1 sends the other to 4; the other way round both would stand at 1.
  if (displaced && displaced.Get() != hero.Get()) moveTo(*displaced, hero->ReservesPosition());
  moveTo(*hero, reservesPosition);
  player.UpdateCharactersData();
  saves.RequestSaveGame(false);
}

void Store(Player& player, IPlayerAssignmentManager& assignments, ISaveGameService& saves, CharacterWorldStatus status,
           const OverworldLocation& location) {
  // The arena defence goes on by itself once started; nothing here waits for it.
  [[maybe_unused]] const auto task = assignments.UpdateAssignmentByStatusAndLocation(status, location);
  // The expedition manager is brought up to date before the save is requested.
  if (status == CharacterWorldStatus::Exploring) player.GetExpeditionManager().UpdateExploreCharacters();
  saves.RequestSaveGame(false);
}

}  // namespace velmora::HeroPlacement
