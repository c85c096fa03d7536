/*
 * Manages the player's mines, which exist as saved records and as live objects built on those
 * records. InitMines rebuilds the live list from the save and must run before the other methods
 * can find saved mines. GetOrCreatePlayerMine adds a new mine to both lists so that they stay in
 * step. Refreshing updates the statuses and, when asked, reschedules the device notification about
 * a full mine.
 */
#include <algorithm>
#include <stdexcept>

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/text/format.h"
#include "game/arena/arena_league.h"
#include "game/arena/i_arena_manager.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/data_loader.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/save/player_data.h"
#include "game/services/notifications/i_device_notifications_helper.h"

namespace velmora {

namespace {

constexpr char MINE_NOTIFICATION_KEY[] = "ln_mine";

// Online mines and those that yield something else are left out of the notification.
bool IsDiggingOwnGold(const Mine& mine) {
  return !mine.IsOnlineMine() && mine.Status() == MineStatus::Working &&
         GameConsts::Tiles::Mines::IsGoldMine(mine.MineType());
}

void ScheduleFullMineNotification(const std::vector<Ref<Mine>>& mines) {
  std::optional<int32_t> soonest;
  for (const Ref<Mine>& mine : mines) {
    if (!IsDiggingOwnGold(*mine)) continue;
    const int32_t seconds = mine->TimeToMaxGold();
    // There is one notification for all mines, set for the first to fill up: with 300 and 120
    // seconds left, it is set for 120.
    if (!soonest || seconds < *soonest) soonest = seconds;
  }
  auto& notifications = ProjectServicesLocator::Locate<IDeviceNotificationsHelper>();
  if (soonest) {
    notifications.RegisterNotification("My lord, our mine is full of gold, waiting for you!", *soonest,
                                       MINE_NOTIFICATION_KEY, "", "Miner Report", false);
  } else {
    // With no gold mine at work, a notification set earlier would be untrue.
    notifications.ClearNotification(MINE_NOTIFICATION_KEY, "");
  }
}

}  // namespace

void Player::InitMines() {
  mines.clear();
  for (const Ref<PlayerMineData>& record : data->revealedMines) {
    // If two records share a location, the later one replaces the earlier. For a new location the
    // search finds nothing and nothing is erased.
    std::erase(mines, TryGetMine(record->location));
    mines.push_back(MakeRef<Mine>(record));
  }
}

Ref<Mine> Player::TryGetMine(const OverworldLocation& location) const {
  return Find(mines, [&](const Ref<Mine>& mine) { return mine->Location() == location; });
}

bool Player::HasMineThatCanGrow() const {
  // A mine still shut, or not yet known, has no panel on the army's tab.
  return std::ranges::any_of(mines, [](const Ref<Mine>& mine) {
    return mine->Status() != MineStatus::Locked && mine->Status() != MineStatus::Init && mine->AllowUpgrade();
  });
}

Ref<Mine> Player::GetOrCreatePlayerMine(const OverworldLocation& location) {
  if (Ref<Mine> known = TryGetMine(location)) return known;
  const auto definition = DataLoader::GetMineStaticDataForLocation(location);
  // Thrown before either list is touched, so a wrong location leaves no half-made mine.
  if (!definition) throw std::out_of_range(Format("There is no mine at {0}", location.ToString()));
  const auto record = MakeRef<PlayerMineData>(*definition);
  // The save and the live mine share this one record.
  data->revealedMines.push_back(record);
  return mines.emplace_back(MakeRef<Mine>(record));
}

void Player::RefreshMine(const OverworldLocation& location) {
  if (const Ref<Mine> mine = TryGetMine(location)) mine->RefreshStatus();
}

void Player::RefreshMines(bool didStatusChange) {
  // Runs over a copy, so the walk holds even if a refresh changes the list of mines.
  for (const Ref<Mine>& mine : std::vector(mines)) mine->RefreshStatus();
  // Comes after the refresh because it reads the new statuses.
  if (didStatusChange) ScheduleFullMineNotification(mines);
}

bool Player::IsAllowedToCaptureMoreOfMine(const Mine& mine) const {
  const auto held = std::ranges::count_if(mines, [&](const Ref<Mine>& other) {
    // Only online mines of the same type that the player owns use up the allowance.
    return other->IsOnlineMine() && other->IsPlayerOwned() && other->MineType() == mine.MineType();
  });
  // The limit comes from the league of the mine's map. With a limit of 2, holding one allows
  // another and holding two does not.
  return held < ProjectServicesLocator::Locate<IArenaManager>().GetLeague(mine.Location().mapID)->MaxCaptures();
}

bool Player::IsProtectingMine(const Mine& mine) const {
  // One hero assigned to mining at this location is enough.
  return !GetCharactersByStatusAndAssignmentLocation(CharacterWorldStatus::Mining, mine.Location()).empty();
}

void Player::ForcePlayerLeftMine(const Mine& mine, Player& originalPlayer) {
  // The guards are gathered before the first one moves, so moving them cannot disturb the search.
  const Characters guards =
      originalPlayer.GetCharactersByStatusAndAssignmentLocation(CharacterWorldStatus::Mining, mine.Location());
  for (const Ref<Character>& guard : guards) AddCharacterToReserves(guard);
  // Counts one action for each guard moved.
  originalPlayer.data->actionsCounter += std::ssize(guards);
}

}  // namespace velmora
