/*
 * Settles a mine battle once it ends. An offline mine changes owner or loses its gold on the spot;
 * for an online one the attack is sent to the arena, whose answer comes through a callback.
 * Healing, analytics and a status refresh follow in both cases without waiting for that answer.
 */
#include "game/battle/flow/mine_battle_orchestrator.h"

#include "game/battle/battle_info.h"
#include "game/battle/flow/i_battle_arena.h"
#include "game/data/consts/energy_consts.h"
#include "game/heroes/character.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/services/notifications/i_player_notices.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void MineBattleOrchestrator::HandleBattleEvent(BattleInfoResult result, const Ref<BattleInfo>& battleInfo) {
  if (battleInfo->battleType != BattleType::MineBattle) return;
  const Ref<Mine> mine =
      localPlayerProvider->LocalPlayer()->GetOrCreatePlayerMine(battleInfo->EnemyOverworldLocation());
  // With online interactions off, the battle for an online mine is neither sent nor applied here.
  // Offline, a result other than Victory, Defeat or Retreat leaves owner and gold as they were.
  if (mine->IsOnlineMine()) {
    if (gameFlow->AllowOnlineInteractions()) OnlineReportsForOnlineMine(result, battleInfo, mine);
  } else if (result == BattleInfoResult::Victory) {
    mine->SetOwner(gameFlow->UserId(), true);
  } else if (result == BattleInfoResult::Defeat || result == BattleInfoResult::Retreat) {
    mine->ResetAvailableGold();
  }
  for (const Ref<Character>& hero : battleInfo->localPlayerStartingArmy) hero->FullHeal();
  analytics->ReportMineBattle(*mine);
  mine->RefreshStatus();
}

void MineBattleOrchestrator::OnlineReportsForOnlineMine(BattleInfoResult result, const Ref<BattleInfo>& battleInfo,
                                                        const Ref<Mine>& mine) {
  if (const auto league = arena->GetLeagueForMap(mine->Location().mapID)) {
    localPlayerProvider->LocalPlayer()->SideQuestManager().PlayerAttackedOnline(*league, *battleInfo);
  }
  const Player& enemy = *battleInfo->enemyPlayer;
  std::optional<EnergyUsageLog> energyLog;
  // Only an enemy without characters gets an energy log. The balance is passed as it stands, with
  // no cost taken off: with 7 left and a cost of 3, the log carries 7 and -3.
  if (enemy.AllCharacters().empty()) {
    energyLog = EnergyUsageLog::CreateFromCurrentAndChange(EnergyType::Tournament, TourneyEnergy().EnergyRemaining(),
                                                           -mine->attackEnergyCost, "Capture empty mine");
  }
  // The answer may come after this object is gone, hence the weak self; the mine is held by Ref
  // and lives as long as the callback.
  const auto onAnswer = [self = Weak<MineBattleOrchestrator>(this), result, mine](bool success) {
    if (!self) return;
    // A failed report of a defeat or retreat refunds nothing.
    if (!success && result == BattleInfoResult::Victory) self->RefundFailedCapture(*mine);
    mine->RefreshStatus();
  };
  arena->CreateMineMatch(enemy.userId.empty() ? mine->GetOwnerId() : enemy.userId, battleInfo, energyLog, onAnswer);
}

void MineBattleOrchestrator::RefundFailedCapture(const Mine& mine) {
  TourneyEnergy().AddEnergy(mine.attackEnergyCost);
  notices->QueueCharacterAlert(Character::SERGEANT_ID,
                               std::string("There was an error capturing this structure.\n") +
                                   GameConsts::Energy::TOURNEY_ENERGY_NAME + " energy has been restored.",
                               false);
}

IPlayerEnergyManager& MineBattleOrchestrator::TourneyEnergy() const {
  return energyManagers->GetEnergyManager(EnergyType::Tournament);
}

}  // namespace velmora
