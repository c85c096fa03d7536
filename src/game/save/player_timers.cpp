/*
 * Rewrites the stored times of a player after the clock has changed, in two ways. Both read the
 * clock once and derive the times they write themselves from that reading, so these agree with
 * each other. The first sets nearly everything to the present, which ends offers and makes spawns
 * due at once; the second hands quests and tavern to their own reset methods and gives offers and
 * spawns a fresh waiting time.
 */
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/data/heroes/character_data.h"
#include "game/data/offers/offer_data.h"
#include "game/player/player.h"
#include "game/player/resets/player_daily_data_manager.h"
#include "game/player/resets/player_periodic_data_manager.h"
#include "game/save/chests/unlockable_chests_data.h"
#include "game/save/places/player_map_spawn_info.h"
#include "game/save/places/player_mine_data.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/save/quests/player_daily_data.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/save/shops/player_tavern_data.h"

namespace velmora {

void PlayerSaveData::ResetAllTimersForPlayer(Player& player) {
  PlayerData& data = player.Data();
  const int64_t now = ToRoundedTimestamp(TimeProvider().Now());
  data.lastSaveTime = now;
  data.dailyData->nextUpdateTime = now;
  data.tavernData->nextUpdateTime = now;
  for (const auto& mine : data.revealedMines) mine->guardStartedTime = mine->lastCollectedTime = now;
  for (const auto& offer : data.allOffers) offer->endTime = now;
  for (const auto& area : data.infiniteMapsProgress) area->lastUpdateTime = now;
  for (const auto& map : data.mapSpawnInfos) map->nextSpawnTime = now;
  for (const auto& hero : data.characters) {
    // A start time of 0 means that no status is running. Writing the present over it would start
    // one.
    if (hero->statusStartTime != 0) hero->statusStartTime = now;
  }
  for (const auto& pack : data.rewardPacks) pack->nextUnlock = now;
  for (const auto& chest : data.unlockableChestsData->unlockableChests) {
    // Chests that were not yet being unlocked are left as they are, so the reset starts none of
    // them.
    if (chest->HasStartedUnlocking()) chest->StartUnlocking();
  }
}

void PlayerSaveData::HandlePlayerClockChanged(Player& player) {
  PlayerData& data = player.Data();
  const DateTime nowDate = TimeProvider().Now();
  const int64_t now = ToRoundedTimestamp(nowDate);
  player.DailyDataManager().ResetNextUpdateTime();
  player.WeeklyDataManager().RefreshData();
  player.MonthlyDataManager().RefreshData();
  player.SeasonalDataManager().RefreshData();
  data.tavernData->ResetNextUpdateTime();
  data.adsData.clear();
  for (const auto& mine : data.revealedMines) {
    // What the mine had saved up is dropped, and collecting counts from the present.
    mine->savedCurrencyToCollect = 0;
    mine->guardStartedTime = mine->lastCollectedTime = now;
  }
  // Every offer gets one full day from now, whatever time it had left.
  for (const auto& offer : data.allOffers) offer->endTime = ToRoundedTimestamp(nowDate.AddDays(1));
  for (const auto& area : data.infiniteMapsProgress) area->lastUpdateTime = now;
  for (const auto& map : data.mapSpawnInfos) map->nextSpawnTime = ToRoundedTimestamp(nowDate.AddHours(8));
  for (const auto& hero : data.characters) {
    if (hero->statusStartTime != 0) hero->statusStartTime = now;
    // As with the status, 0 marks a hero without a boost; a running boost ends now.
    if (hero->boostEndTime != 0) hero->boostEndTime = now;
  }
  for (const auto& pack : data.rewardPacks) {
    const auto next = pack->GetNextRewardTier();
    const auto last = pack->GetLastCollectedTier();
    // The wait is the gap between the two tiers: a next tier on day 5 after a last one on day 3
    // gives 2 days. When either tier is missing, it is 1 day.
    pack->nextUnlock = ToRoundedTimestamp(nowDate.AddDays(next.tier && last.tier ? next.day - last.day : 1));
  }
}

}  // namespace velmora
