/*
 * Decides whether a mine is locked, idle or working, and keeps its data in step with its guards
 * and with incoming updates. RefreshStatus finds the guards and derives a status from them;
 * SetStatus then stores it, settles the yield and the guard time, and notifies listeners.
 * UpdateFromDto overwrites the data without choosing a status, so a refresh has to follow it.
 * Mines on an online map take their league and rules from the arena manager, which may be absent.
 */
#include "game/progress/mines/mine.h"

#include "core/async/waits.h"
#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_league.h"
#include "game/arena/i_arena_manager.h"
#include "game/battle/effects/battle_rules_system.h"
#include "game/battle/flow/mine_update_dto.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/player/tiles/tile_economy_system.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

using ProjectServicesLocator::Locate;

// Empty unless the player takes part in a league on that map.
Ref<ArenaLeague> ValidLeagueAt(const OverworldLocation& location) {
  auto* arena = ProjectServicesLocator::TryLocate<IArenaManager>();
  const Ref<ArenaLeague> league = arena ? arena->GetLeague(location.mapID) : nullptr;
  return league && league->IsDataValid() ? league : nullptr;
}

// Stands in a default item for one the update lacks, so that UpdateFromDto overwrites an earlier
// shield or protection instead of leaving it in place.
OverworldTileItem ItemOrNothing(const MineUpdateDTO& dto, int32_t itemId) {
  const Ref<OverworldTileItem> item = dto.GetTileItem(itemId);
  return item ? *item : OverworldTileItem();
}

}  // namespace

void Mine::ResetData() {
  // The location has to have static data, since the result is dereferenced unconditionally.
  // Listeners of onStatusChanged are not told of a reset.
  mineData->ResetMineData(*DataLoader::GetMineStaticDataForLocation(Location()));
  onOnlineRelatedDataChanged();
}

void Mine::SetStatus(MineStatus status) {
  using enum MineStatus;
  const MineStatus old = Status();
  // Setting the current status again does nothing, so repeated refreshes neither collect twice nor
  // restart the guard time.
  if (status == old) return;
  if (old == Locked && status == NotWorking) {
    // The amount is dropped here: a mine coming out of Locked starts empty, and nobody is
    // credited.
    Collected();
  } else if (old == NotWorking && status == Working && !IsOnlineMine()) {
    mineData->guardStartedTime = ToTimestamp(TimeProvider().Now());
  } else if (old == Working && status == NotWorking) {
    // Collected() empties the mine and its result is written back as the saved amount, so stopping
    // work does not lose the yield. It runs while the status is still Working, since the new one
    // is stored only below.
    mineData->savedCurrencyToCollect = Collected();
  }
  mineData->status = status;
  onStatusChanged();
  onOnlineRelatedDataChanged();
}

void Mine::RefreshStatus() {
  if (Locate<IPlayerViewingContextManager>().IsLocked()) {
    // The task is not awaited, so the guards and status may still be the old ones when this
    // returns. onRefresh tells when they are up to date.
    RefreshStatusWhenUnlocked();
  } else {
    RefreshStatusNow();
  }
}

Task<> Mine::RefreshStatusWhenUnlocked() {
  co_await WaitWhile([] { return Locate<IPlayerViewingContextManager>().IsLocked(); });
  RefreshStatusNow();
}

void Mine::RefreshStatusNow() {
  const Ref<Player> player = FindLocalPlayer();
  // Without a local player nothing changes and no event fires.
  if (!player) return;
  {
    // The guards' power depends on where they stand.
    const ScopedViewingContext atMine(
        PlayerViewingContext::Create(Location(), ContextHealthBehaviour::InheritParentContext),
        PlayerViewingContextSource::MinesData);
    // The guards have to be set before ChooseStatus, which reads them for both the empty check and
    // the power check. Listeners of onStatusChanged run inside this scope, with the viewing
    // context at the mine.
    guards = player->GetCharactersByStatusAndAssignmentLocation(CharacterWorldStatus::Mining, Location());
    SetStatus(ChooseStatus());
  }
  // The viewing context has been left by now, so these listeners run outside it. When the status
  // changed, onOnlineRelatedDataChanged has already fired once in SetStatus and fires again below.
  onRefresh();
  onOnlineRelatedDataChanged();
}

MineStatus Mine::ChooseStatus() const {
  if (IsOnlineMine()) {
    // Comes before the league and owner checks: while online play is not allowed, an online mine
    // is Offline if the player has guards there and Init if not, whoever owns it.
    if (!Locate<IGameFlow>().AllowOnlineInteractions()) return guards.empty() ? MineStatus::Init : MineStatus::Offline;
    const Ref<ArenaLeague> league = ValidLeagueAt(Location());
    // A cycle with less than one second left counts as over.
    if (!league || league->SecondsToEndOfCycle() < 1) return MineStatus::Locked;
  }
  if (!IsPlayerOwned()) return MineStatus::Locked;
  // With a required power of 100, guards of 60 and 45 give 105 and the mine works, while 60 and 39
  // give 99 and it does not.
  return IsPartyValid() ? MineStatus::Working : MineStatus::NotWorking;
}

int32_t Mine::GuardsPower() const {
  // Each guard's power is read at the time of the call, so the sum may differ from the one a
  // refresh saw with the viewing context set to the mine.
  return Sum(guards, [](const Ref<Character>& guard) { return guard->Power(); });
}

float Mine::RequiredPower() const { return TileEconomySystem::GetMinePowerRequirement(*this); }

bool Mine::HasNonFullyLoadedCharacters() const {
  // Level 0 is taken as the sign of a defender whose data is not complete. An empty list gives
  // false.
  return Exists(mineData->characters, [](const Ref<CharacterData>& defender) { return defender->level == 0; });
}

bool Mine::IsPlayerOwned() const { return mineData->ownerUserId == Locate<IGameFlow>().UserId(); }

std::string Mine::GetOwnerId() const { return mineData->ownerUserId.empty() ? "no_user_id" : mineData->ownerUserId; }

void Mine::SetOwner(std::string userId, bool sendNotification) {
  mineData->ownerUserId = std::move(userId);
  if (sendNotification) onOnlineRelatedDataChanged();
}

int32_t Mine::SecondsToRemoveLock() const { return LocalSecondsUntilTimestamp(mineData->shieldEndTime); }

int32_t Mine::SecondsToEndProtection() const { return LocalSecondsUntilTimestamp(mineData->protectionEndTime); }

void Mine::UpdateFromDto(const MineUpdateDTO& dto) {
  const OverworldTileItem shield = ItemOrNothing(dto, ConsumableItemSystem::ITEM_ID_BUILDING_SHEILD);
  const OverworldTileItem protection = ItemOrNothing(dto, ConsumableItemSystem::ITEM_ID_BUILDING_PROTECTION);
  // The fields are written one by one, and the event at the end fires after the last of them, so
  // its listeners see the whole update.
  SetLevel(dto.contentLevel);
  mineData->ownerUserId = dto.ownerId;
  mineData->lastCollectedTime = dto.lastCollected;
  mineData->lastOnlineUpdate = dto.lastOnlineUpdate;
  mineData->shieldEndTime = shield.endTime;
  mineData->lockedByUserId = shield.activatedUser;
  mineData->protectionEndTime = protection.endTime;
  mineData->protectionItemCount = protection.amount;
  mineData->savedCurrencyToCollect = dto.savedCurrencyToCollect;
  mineData->guardStartedTime = dto.guardStartedTime;
  SetDefenders(dto.characters);
  onOnlineRelatedDataChanged();
}

std::vector<BattleRule> Mine::MineRules() const {
  if (IsOnlineMine()) {
    auto* arena = ProjectServicesLocator::TryLocate<IArenaManager>();
    return arena ? arena->GetRulesForLocation(Location()) : std::vector<BattleRule>();
  }
  // Offline, the only rule is the faction that the location asks for, and a location without one
  // has no rules.
  const std::optional<CharacterFaction> faction = GameConsts::Tiles::Mines::GetFactionForMine(Location());
  if (!faction) return {};
  return {BattleRule::CreateFactionRequirement(*faction)};
}

CellLimit Mine::MinePositionLimit(int32_t position) const {
  return ToFactionOrClassCellLimitForPosition(MineRules(), position);
}

Ref<OverworldTile> Mine::CreateTileForBattle(const Mine& mine) {
  return OverworldTile::CreateForBattle(mine.Location(), mine.MineType(), mine.Level());
}

}  // namespace velmora
