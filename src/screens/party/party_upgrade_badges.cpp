/*
 * Picks the badge for each tab of the army screen: an upgrade mark, a general mark, or a plain
 * number of heroes. The checks run in a fixed order and the first that applies returns, so a
 * number is shown only when no mark is due. Page badges of the reserves are simpler: they keep
 * their page and its size, and count the heroes whose position falls in that range. Both kinds
 * show their result through calls inherited from the base badge.
 */
#include "screens/party/party_upgrade_badges.h"

#include <algorithm>
#include <vector>

#include "game/data/enums/character_world_status.h"
#include "game/heroes/character.h"
#include "game/heroes/training/hero_training_points_unlock_condition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "screens/party/party_mgmt_filters.h"

namespace velmora {

void PartyMgmtFilterUpgradeNotification::UpdateNotification(Player& player, const PartyMgmtFilterButton& filter) {
  const auto& statuses = filter.Statuses();
  const auto has = [&](CharacterWorldStatus status) { return std::ranges::find(statuses, status) != statuses.end(); };
  const auto& mapIds = filter.MapIds();
  const auto onTabsMaps = [&](const OverworldLocation& location) {
    // An empty map list places no limit, so such a tab takes in mines and heroes of every map.
    return mapIds.empty() || std::ranges::find(mapIds, location.mapID) != mapIds.end();
  };
  if (statuses.empty()) {
    HideNotification();
    return;
  }
  if (has(CharacterWorldStatus::Mining)) {
    // One owned mine on the tab's maps is enough. It needs attention when contested, when it
    // filled while offline, or when it is working with no time left to its maximum.
    const bool full = std::ranges::any_of(player.Mines(), [&](const Ref<Mine>& mine) {
      return mine->IsPlayerOwned() && onTabsMaps(mine->Location()) &&
             (mine->Status() == MineStatus::Contested || mine->IsOfflineAndFull() ||
              (mine->Status() == MineStatus::Working && mine->TimeToMaxGold() <= 0));
    });
    if (full) {
      ShowGeneralNotification();
      return;
    }
  }
  // Completed expeditions are asked of the manager as a whole, without the tab's map list.
  if (has(CharacterWorldStatus::Exploring) && player.GetExpeditionManager().HasCompletedExpeditions()) {
    ShowGeneralNotification();
    return;
  }
  // The arena's defence stands empty until the player sets one: the mark asks for it, the count follows.
  if (statuses == std::vector{CharacterWorldStatus::DedOvoArena} &&
      player.GetCharactersByStatus(CharacterWorldStatus::DedOvoArena).empty()) {
    ShowGeneralNotification();
    return;
  }
  // The whole list must equal this one status. A tab that joins training with other work skips
  // this check and goes on to the count.
  if (statuses == std::vector{CharacterWorldStatus::TrainingGrounds}) {
    const auto trainees = player.GetCharactersByStatus(CharacterWorldStatus::TrainingGrounds);
    if (std::ranges::any_of(trainees, [](const Ref<Character>& hero) { return hero->IsTrainingComplete(); })) {
      ShowGeneralNotification();
      return;
    }
  }
  const bool isReservesTab = statuses == std::vector{CharacterWorldStatus::Reserves};
  if (isReservesTab && shouldCheckStatusInfo) {
    const Player::Characters& all = player.AllCharacters();
    // Only one mark fits, so ranking up comes before stat points, and those before abilities. Stat
    // points also need their feature unlocked.
    if (player.CanRankUpAnyHero(all, true)) {
      ShowRankUp();
      return;
    }
    if (heroPointsUnlock->IsUnlocked() && player.CanUpgradeStatsAnyHero(all, true)) {
      ShowHeroPoints();
      return;
    }
    if (player.CanUpgradeAbilitiesAnyHero(all, true)) {
      ShowUpgradePoints();
      return;
    }
  }
  // The reserves tab counts every hero of the player whatever the status; other tabs need both a
  // matching status and a matching map.
  const auto relevant = std::ranges::count_if(player.AllCharacters(), [&](const Ref<Character>& hero) {
    return isReservesTab || (has(hero->Status()) && onTabsMaps(hero->UniqueAssignmentLocation()));
  });
  ShowNumber(static_cast<int32_t>(relevant));
}

// The page must be stored before the update, which reads it, and later updates for the same page
// need only the player.
void ReservesPageUpgradeNotification::InitWithReservesPage(const Player& player, int32_t page, int32_t heroesPerPage) {
  reservesPage = page;
  reservesHeroesPerPage = heroesPerPage;
  UpdateNotification(player);
}

void ReservesPageUpgradeNotification::UpdateNotification(const Player& player) {
  // Pages count from zero and the upper bound is excluded: page 2 at 20 heroes covers positions 40
  // to 59.
  const int32_t first = reservesPage * reservesHeroesPerPage;
  const auto onPage = std::ranges::count_if(player.AllCharacters(), [&](const Ref<Character>& hero) {
    return hero->ReservesPosition() >= first && hero->ReservesPosition() < first + reservesHeroesPerPage;
  });
  ShowNumber(static_cast<int32_t>(onPage));
}

}  // namespace velmora
