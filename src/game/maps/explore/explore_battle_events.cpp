/*
 * Turns the end of a battle into changes to the run. One listener books a victory's battle and
 * loot in the shared progress; the other puts the local player back on the overworld, clears and
 * records beaten enemies, and then fires the signal by which the explore state manager judges
 * goals and defeat.
 */
#include "game/maps/explore/explore_battle_events.h"

#include "core/collections/list_functions.h"
#include "core/signals/signal_bus.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/battle_info.h"
#include "game/heroes/character.h"
#include "game/maps/explore/context_player_provider.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/explore_signals.h"
#include "game/maps/explore/i_explore_screens.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/player/player.h"
#include "game/save/player_states.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

constexpr int32_t TIP_SPEAKER_ID = 1001;

}  // namespace

void PlayerExploreBattleEndedListener::HandleBattleEvent(BattleInfoResult result, const Ref<BattleInfo>& battleInfo) {
  if (result != BattleInfoResult::Victory) return;
  progress->battleInfos.push_back(battleInfo);
  for (const Ref<PlayerReward>& reward : battleInfo->RewardsPerBattle()) progress->playerInventory.AddReward(reward);
}

void ExploreBattleOrchestrator::HandleBattleEvent(BattleInfoResult result, const Ref<BattleInfo>& battleInfo) {
  // Done for every result, so a lost or abandoned battle also ends the battle state.
  localPlayerProvider->LocalPlayer()->SetPlayerState(PlayerStates::Overworld);
  if (result == BattleInfoResult::Victory) {
    RemoveBeatenEnemies(*battleInfo);
    RememberEnemies(*battleInfo);
  }
  if (const std::string tip = AutoBattleSystem::GetBattleFeedback(*battleInfo); !tip.empty())
    tips->ShowTip(TIP_SPEAKER_ID, tip);
  // Fired last, so that whoever hears it finds the beaten enemies gone and the met ones noted.
  signalBus->Fire(ExploreBattleCompletedSignal{result, battleInfo});
}

void ExploreBattleOrchestrator::RemoveBeatenEnemies(const BattleInfo& battleInfo) {
  const Ref<OverworldMap>& map = exploreSceneMessage->input->map;
  // A run without a map, or a battle of another type, leaves tiles and enemy statuses as they are.
  if (!map || !IsContainedIn(battleInfo.battleType, BattleType::Standard, BattleType::Tutorial)) return;
  map->CleanCharactersForLocation(battleInfo.EnemyOverworldLocation());
  for (const Ref<Character>& fallen : battleInfo.enemyPlayerLosses) fallen->SetStatus(CharacterWorldStatus::Init);
  battleInfo.enemyPlayer->UpdateCharactersData();
}

void ExploreBattleOrchestrator::RememberEnemies(const BattleInfo& battleInfo) {
  // Goes through the starting army, so the fallen count too; three enemies of one kind leave three
  // entries in metCharacters.
  for (const Ref<Character>& enemy : battleInfo.enemyPlayerStartingArmy) {
    progress->metCharacters.push_back(enemy->Data());
    contextPlayerProvider->ContextPlayer()->AddKnownCharacter(*enemy, 1, false);
  }
}

}  // namespace velmora
