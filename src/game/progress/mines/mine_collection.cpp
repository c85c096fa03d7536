/*
 * Pays out what a mine has yielded, and runs the exchange with the server that decides the amount
 * for a tournament place. CollectOnline marks the mine as being collected, waits for the answer
 * and passes the amount to CreditYield, which pays for gold mines only. Score and side quests
 * follow when the amount is above zero.
 */
#include "game/progress/mines/mine_collection.h"

#include <string>

#include "game/arena/arena_league.h"
#include "game/backend/i_mines_backend.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/game_colors.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"

namespace velmora::MineCollection {

namespace {

constexpr char GOLD_MINE_SOURCE[] = "GoldMine";

}  // namespace

void CreditYield(Player& player, Weak<IVictoryAnimationManager> animator, const Mine& mine, int32_t amount,
                 Vector2 position) {
  if (amount <= 0 || !GameConsts::Tiles::Mines::IsGoldMine(mine.MineType())) return;
  const auto gold = MakeRef<PlayerReward>(RewardType::gold, amount);
  // The presentation grants what it shows; without one, the gold is granted all the same.
  if (const auto shown = animator.Lock()) {
    shown->CollectQuickReward(gold, GOLD_MINE_SOURCE, position);
  } else {
    player.CollectReward(*gold, GOLD_MINE_SOURCE);
  }
}

Task<> CollectOnline(IMinesBackend& backend, Ref<ArenaLeague> league, Ref<Mine> mine, Ref<Player> player,
                     Weak<IVictoryAnimationManager> animator, Vector2 position, Hooks hooks) {
  // Set before the wait, so the mine does not count as collectable while the request is under way.
  mine->attemptingToCollect = true;
  const BackendResult<int32_t> answer = co_await backend.NotifyCollectedMine(*league, mine->Location());
  if (!answer.IsOk()) {
    // Lost ownership is recognised by the lowercase word "owner" in the error message. After any
    // other failure the player keeps the place and its guards.
    if (answer.Error().message.find("owner") != std::string::npos) {
      if (hooks.ownerLost) hooks.ownerLost();
      player->ForcePlayerLeftMine(*mine, *player);
    }
    // Cleared before the refresh, so listeners that the refresh notifies do not find the mine
    // still being collected.
    mine->attemptingToCollect = false;
    mine->RefreshStatus();
    co_return;
  }
  const int32_t amount = answer.Value();
  // Called for zero too, because CreditYield itself ignores amounts that are not positive.
  CreditYield(*player, animator, *mine, amount, position);
  if (amount > 0) {
    // A tournament tower pays in points, which only rise over it.
    if (const auto shown = animator.Lock(); shown && !GameConsts::Tiles::Mines::IsGoldMine(mine->MineType()))
      shown->QuickRewardAnimationOnly(mine->CurrencySprite(), GameColors::CommonColorPalette::GOLD,
                                      std::to_string(amount), position);
    // The score rises for gold mines as well: an amount of 30 from one gives 30 gold, 30 score and
    // the collecting quest. A tower gives 30 score and both quests, but no gold.
    player->AddValueToOnlineScore(*league, amount);
    if (hooks.refreshTile) hooks.refreshTile();
    player->SideQuestManager().PlayerCollectedInPvP();
    if (!GameConsts::Tiles::Mines::IsGoldMine(mine->MineType()))
      player->SideQuestManager().PlayerScoredPointsInPvP(amount);
  }
  mine->attemptingToCollect = false;
}

}  // namespace velmora::MineCollection
