#include "core/collections/list_functions.h"
#include "game/battle/ai/ai_player.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "screens/battle_view/card/battle_character_card.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/battle_view/map/placeable_battle_objects_manager.h"
#include "screens/battle_view/scene/battle_manager.h"
#include "screens/battle_view/scene/retreat_popup.h"
#include "screens/figures/hero_animations.h"
#include "screens/ui/animated_popups/animated_popup_service.h"
#include "screens/ui/waves/disappearing_title.h"

#include "core/async/frame_loop.h"
#include "core/log/vortisan_logger.h"

namespace velmora {

void BattleManager::HandleGameOver(const BattleEventArgs& args) {
  isGameOver = true;
  if (IsReplayChoice() && battleInfo->result == BattleInfoResult::Retreat) {
    StartRoutine(UnloadBattleScene());
    return;
  }
  StopWatchingOnlineMine();
  if (gameState != GameState::Running) return;
  // Nothing that was open for the running battle may act on a decided one.
  if (retreatMessage) retreatMessage->CloseIfShowing();
  if (const auto open = std::exchange(alertDialog, nullptr)) open->Dismiss(false);
  placeableObjects->HideAllRemainingObjects();
  for (const Ref<Character>& hero : args.player->heroes) {
    if (const auto view = heroesManager->Find(*hero)) view->Animations()->HeroCelebrateAnimation();
  }
  const bool enemyWon = args.player.Get() == &aiPlayer->ControlledPlayer();
  if (enemyWon) {
    gameState = GameState::Lost;
    battleInfo->result = BattleInfoResult::Defeat;
    audioManager->PlayDefeatMusic();
  } else if (battleInfo->RemainingEnemyArmies().empty()) {
    gameState = GameState::Won;
    battleInfo->result = BattleInfoResult::Victory;
  } else {
    enemyWavesContainer->Load(*battleInfo);
    After(1.5f, [this] { PrepareForNextWave(); });
  }
  topBar->SetActive(false);
  battleCharacterCard->HideCharacter();
  autoBattleBottomContainer->SetActive(false);
  skipButton->SetActive(false);
  retreatButton->SetActive(false);
  if (gameState != GameState::Running) {
    // A demo starts again where another battle would celebrate.
    if (!isDemoBattle && CelebratesVictory()) animatedPopupService->ForeseeBattleTransition();
    After(1, [this] { FinishedBattle(); });
  }
}

void BattleManager::PrepareForNextWave() { RestartGame(false); }

void BattleManager::RestartGame(bool isRetry) {
  heroesManager->StopAllAnimations();
  if (isDemoBattle) {
    battleInfo->localPlayer->HealParty();
  } else if (isRetry) {
    const auto party = Player::Characters(battleInfo->localPlayer->Party());
    for (size_t i = 0; i < party.size() && i < localPlayerCharactersCopy.size(); ++i) {
      if (party[i]) party[i]->SetCurrHealth(localPlayerCharactersCopy[i]);
    }
  }
  StopAllRoutines();
  const Ref<BattleInfo> info = battleInfo;
  SetActive(false);
  battleOrchestrator->RestartBattle(isRetry, info, true);
}

void BattleManager::FinishedBattle() {
  FrameLoop::Current().SetTimeScale(1);
  battleOrchestrator->UpdateBattleResult(battleInfo->result);
  if (isDemoBattle) {
    RestartGame(true);
    return;
  }
  if (battleInfo->result != BattleInfoResult::TimedOut) {
    StartRoutine(UnloadBattleScene());
  } else if (Count(Player::Characters(battleInfo->localPlayer->Party()), &Character::IsAlive) > 0) {
    ShowRetreatDialog();
  }
  OnBattleEndEvent();
}

Task<> BattleManager::UnloadBattleScene() {
  // The stage's map, hidden under the battle, is shown again as the battle unloads: its pictures are made while the
  // victory's light plays, where the map's first frame back was held for them.
  gameSceneManager->ForeseeUnderlying(BATTLE_SCENE);
  co_await PlayBattleVictoryTransitionIfNeeded();
  gameSceneManager->UnloadScene(BATTLE_SCENE);
}

bool BattleManager::CelebratesVictory() const {
  if (battleInfo->result != BattleInfoResult::Victory) return false;
  // A replay that the local side lost in the record has nothing to celebrate.
  return !IsReplayChoice() || Count(Player::Characters(battleInfo->localPlayer->Party()), &Character::IsAlive) > 0;
}

Task<> BattleManager::PlayBattleVictoryTransitionIfNeeded() {
  if (!CelebratesVictory()) co_return;
  co_await animatedPopupService->RaiseBattleTransition();
}

void BattleManager::ShowRetreatDialog() {
  if (IsReplayChoice()) {
    battleInstance->SkipReplay(false);
    StartRoutine(UnloadBattleScene());
    return;
  }
  // Once the battle is decided only a time-out still asks the player anything.
  if (battleInfo->result != BattleInfoResult::NotSet && battleInfo->result != BattleInfoResult::TimedOut) return;
  retreatMessage->ShowPopup(
      battleInfo->result == BattleInfoResult::NotSet,
      [this](RetreatPopup::PlayerRetryChoices choice) { HandlePlayerRetreatChoice(static_cast<int>(choice)); },
      battleInfo->result);
}

void BattleManager::HandlePlayerRetreatChoice(int choice) {
  if (choice == static_cast<int>(RetreatPopup::PlayerRetryChoices::Leave)) {
    StartRoutine(UnloadBattleScene());
    return;
  }
  PlayerRetreat();
}

void BattleManager::PlayerRetreat() {
  // The choice may come from a popup that outlived the battle's end; a decided battle stays decided, and is reported
  // once.
  if (gameState != GameState::Running || battleInfo->result != BattleInfoResult::NotSet) return;
  isGameOver = true;
  gameState = GameState::Lost;
  battleInfo->result = BattleInfoResult::Retreat;
  battleInfo->localPlayer->Data().currentEventLocation = OverworldLocation::Zero;
  FinishedBattle();
}

}  // namespace velmora
