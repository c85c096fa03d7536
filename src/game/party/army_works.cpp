/*
 * Decides which mines a tab shows, whether a hero does a given work, and what finished expeditions
 * yield. ShownMines is more than a query: while it gathers the mines it also sends guards without
 * a valid mine back to the reserves. Collecting expeditions changes the player too, through the
 * quest count.
 */
#include "game/party/army_works.h"

#include <algorithm>
#include <utility>

#include "game/data/consts/tile_consts.h"
#include "game/data/enums/character_world_status.h"
#include "game/heroes/character.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/quests/player_side_quest_manager.h"

namespace velmora::ArmyWorks {

bool IsShownMine(const Mine& mine) {
  return mine.IsPlayerOwned() && mine.Status() != MineStatus::Locked && mine.Status() != MineStatus::Init;
}

bool IsOnMaps(const std::vector<int32_t>& maps, int32_t mapId) {
  return maps.empty() || std::ranges::find(maps, mapId) != maps.end();
}

// Only reads the player, so unlike ShownMines it moves no guards.
bool HasShownMine(const Player& player, const std::vector<int32_t>& maps) {
  return std::ranges::any_of(player.Mines(), [&maps](const Ref<Mine>& mine) {
    return IsShownMine(*mine) && IsOnMaps(maps, mine->Location().mapID);
  });
}

std::vector<Ref<Mine>> ShownMines(Player& player, const std::vector<int32_t>& maps) {
  std::vector<Ref<Mine>> shown;
  for (const Ref<Mine>& mine : player.Mines()) {
    if (IsShownMine(*mine) && !mine->Location().IsZero() && IsOnMaps(maps, mine->Location().mapID)) {
      shown.push_back(mine);
    }
  }
  for (const Ref<Character>& guard : player.GetCharactersByStatus(CharacterWorldStatus::Mining)) {
    const OverworldLocation& at = guard->UniqueAssignmentLocation();
    // A guard with no location passes this check on every tab, so any tab can send it back to the
    // reserves.
    if (!at.IsZero() && !IsOnMaps(maps, at.mapID)) continue;
    if (std::ranges::find(shown, at, &Mine::Location) != shown.end()) continue;
    const Ref<Mine> waiting = player.TryGetMine(at);
    // A mine in Init is left out by the first loop, so an online one is added here through its
    // guards.
    if (waiting && waiting->IsOnlineMine() && waiting->Status() == MineStatus::Init) {
      if (std::ranges::find(shown, waiting) == shown.end()) shown.push_back(waiting);
      continue;
    }
    // Reached when the guard's place has no shown mine and no online mine in Init.
    player.AddCharacterToReserves(guard);
  }
  const auto order = [&player](const Ref<Mine>& mine) {
    const auto& known = GameConsts::Tiles::Mines::MINES_PANEL_ORDER;
    const auto found = std::ranges::find(known, mine->Location());
    // Sorts by place in the known order, then by place in the player's list. A mine outside the
    // known order gets -1 and so precedes index 0; two such mines at 2 and 5 in the player's list
    // compare as (-1, 2) and (-1, 5). The second number settles ties, which std::ranges::sort
    // would not keep in order by itself.
    return std::pair(found == known.end() ? -1 : found - known.begin(),
                     std::ranges::find(player.Mines(), mine) - player.Mines().begin());
  };
  std::ranges::sort(shown, std::less{}, order);
  return shown;
}

bool WorksAt(const Character& hero, CharacterWorldStatus status, const OverworldLocation& location) {
  if (hero.Status() != status) return false;
  const bool located = status == CharacterWorldStatus::Mining || status == CharacterWorldStatus::Exploring;
  // For any status but Mining and Exploring the location is ignored.
  return !located || hero.UniqueAssignmentLocation() == location;
}

CollectedExpeditions CollectFinishedExpeditions(Player& player, const std::vector<Ref<Expedition>>& expeditions) {
  CollectedExpeditions result;
  PlayerRewards collected;
  // Null entries and unfinished expeditions are passed over.
  for (const Ref<Expedition>& expedition : expeditions) {
    // Collecting credits the time gone by first.
    if (!expedition || !expedition->HasFinishedExploring()) continue;
    result.collected.push_back(expedition);
    for (const Ref<PlayerReward>& reward : expedition->CollectAutoExplore()) collected.push_back(reward);
  }
  // Counts every finished expedition once any of them gave something: three finished with one
  // reward between them report 3, while three without rewards report nothing.
  if (!collected.empty())
    player.SideQuestManager().PlayerCollectedExpeditions(static_cast<int32_t>(result.collected.size()));
  result.rewards = GoldSystem::GetMergedRewards(collected);
  return result;
}

}  // namespace velmora::ArmyWorks
