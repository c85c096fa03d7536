#include "screens/battle_view/scene/battle_ending.h"

#include "core/async/frame_loop.h"
#include "core/di/project_services_locator.h"
#include "game/battle/ai/ai_player.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_names.h"
#include "screens/battle_view/card/battle_character_card.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/battle_view/map/placeable_battle_objects_manager.h"
#include "screens/battle_view/scene/battle_online_mine.h"
#include "screens/battle_view/scene/battle_scene_parts.h"
#include "screens/battle_view/scene/retreat_popup.h"
#include "screens/figures/hero_animations.h"
#include "screens/ui/animated_popups/animated_popup_service.h"
#include "screens/ui/stack/stack_collaborators.h"
#include "screens/ui/waves/disappearing_title.h"

namespace velmora {

using GameState = BattleSceneParts::GameState;

BattleEnding::BattleEnding(BattleSceneParts& scene) : scene(scene) {}
BattleEnding::~BattleEnding() = default;

void BattleEnding::HandleGameOver(const BattleEventArgs& args) {
  BattleInfo& battleInfo = *scene.battleInfo;
  scene.isGameOver = true;
  if (scene.IsReplayChoice() && battleInfo.result == BattleInfoResult::Retreat) {
    scene.host.StartRoutine(UnloadBattleScene());
    return;
  }
  scene.onlineMine->StopWatchingOnlineMine();
  if (scene.gameState != GameState::Running) return;
  // Nothing that was open for the running battle may act on a decided one.
  if (scene.retreatMessage) scene.retreatMessage->CloseIfShowing();
  scene.onlineMine->DismissAlert();
  scene.placeableObjects->HideAllRemainingObjects();
  for (const Ref<Character>& hero : args.player->heroes) {
    if (const auto view = scene.heroesManager->Find(*hero)) view->Animations()->HeroCelebrateAnimation();
  }
  const bool enemyWon = args.player.Get() == &scene.aiPlayer->ControlledPlayer();
  if (enemyWon) {
    scene.gameState = GameState::Lost;
    battleInfo.result = BattleInfoResult::Defeat;
    scene.audioManager->PlayDefeatMusic();
  } else if (battleInfo.RemainingEnemyArmies().empty()) {
    scene.gameState = GameState::Won;
    battleInfo.result = BattleInfoResult::Victory;
  } else {
    scene.enemyWavesContainer->Load(battleInfo);
    scene.host.After(1.5f, [this] { PrepareForNextWave(); });
  }
  scene.topBar->SetActive(false);
  scene.battleCharacterCard->HideCharacter();
  scene.autoBattleBottomContainer->SetActive(false);
  scene.skipButton->SetActive(false);
  scene.retreatButton->SetActive(false);
  if (scene.gameState != GameState::Running) {
    // A demo starts again where another battle would celebrate.
    if (!scene.isDemoBattle) {
      if (CelebratesVictory()) animatedPopupService->ForeseeBattleTransition();
      // The stage's map, shown again once the battle unloads, has its pictures made in the second before: made as
      // the victory's light began, they were taken in at one of its frames, 8 ms of it.
      scene.gameSceneManager->ForeseeUnderlying(BATTLE_SCENE);
    }
    scene.host.After(1, [this] { FinishedBattle(); });
  }
}

void BattleEnding::PrepareForNextWave() { RestartGame(false); }

void BattleEnding::RestartGame(bool isRetry) {
  scene.heroesManager->StopAllAnimations();
  if (scene.isDemoBattle) {
    scene.battleInfo->localPlayer->HealParty();
  } else if (isRetry) {
    localPlayerCharactersCopy.GiveBack(Player::Characters(scene.battleInfo->localPlayer->Party()));
  }
  scene.host.StopAllRoutines();
  const Ref<BattleInfo> info = scene.battleInfo;
  scene.host.SetActive(false);
  scene.battleOrchestrator->RestartBattle(isRetry, info, true);
}

void BattleEnding::FinishedBattle() {
  const BattleInfo& battleInfo = *scene.battleInfo;
  FrameLoop::Current().SetTimeScale(1);
  scene.battleOrchestrator->UpdateBattleResult(battleInfo.result);
  if (scene.isDemoBattle) {
    RestartGame(true);
    return;
  }
  if (battleInfo.result != BattleInfoResult::TimedOut) {
    scene.host.StartRoutine(UnloadBattleScene());
  } else if (battleInfo.localPlayer->IsAlive()) {
    ShowRetreatDialog();
  }
  scene.OnBattleEndEvent();
}

Task<> BattleEnding::UnloadBattleScene() {
  // The stage's map, hidden under the battle, is shown again as the battle unloads: its pictures are made before it
  // shows, where the map's first frame back was held for them. A battle decided has foreseen them already; one left
  // early foresees them here.
  scene.gameSceneManager->ForeseeUnderlying(BATTLE_SCENE);
  co_await PlayBattleVictoryTransitionIfNeeded();
  scene.gameSceneManager->UnloadScene(BATTLE_SCENE);
}

bool BattleEnding::CelebratesVictory() const {
  if (scene.battleInfo->result != BattleInfoResult::Victory) return false;
  // A replay that the local side lost in the record has nothing to celebrate.
  return !scene.IsReplayChoice() || scene.battleInfo->localPlayer->IsAlive();
}

Task<> BattleEnding::PlayBattleVictoryTransitionIfNeeded() {
  if (!CelebratesVictory()) co_return;
  co_await animatedPopupService->RaiseBattleTransition();
}

void BattleEnding::ShowRetreatDialog() {
  if (scene.IsReplayChoice()) {
    scene.battleInstance->SkipReplay(false);
    scene.host.StartRoutine(UnloadBattleScene());
    return;
  }
  const BattleInfoResult result = scene.battleInfo->result;
  // Once the battle is decided only a time-out still asks the player anything.
  if (result != BattleInfoResult::NotSet && result != BattleInfoResult::TimedOut) return;
  scene.retreatMessage->ShowPopup(
      result == BattleInfoResult::NotSet,
      [this](RetreatPopup::PlayerRetryChoices choice) { HandlePlayerRetreatChoice(static_cast<int>(choice)); }, result);
}

void BattleEnding::HandlePlayerRetreatChoice(int choice) {
  if (choice == static_cast<int>(RetreatPopup::PlayerRetryChoices::Leave)) {
    scene.host.StartRoutine(UnloadBattleScene());
    return;
  }
  PlayerRetreat();
}

void BattleEnding::PlayerRetreat() {
  BattleInfo& battleInfo = *scene.battleInfo;
  // The choice may come from a popup that outlived the battle's end; a decided battle stays decided, and is reported
  // once.
  if (scene.gameState != GameState::Running || battleInfo.result != BattleInfoResult::NotSet) return;
  scene.isGameOver = true;
  scene.gameState = GameState::Lost;
  battleInfo.LeaveEarly(BattleInfoResult::Retreat);
  FinishedBattle();
}

void BattleEnding::BackPressed() {
  IAlertDialogs& alertDialogs = *scene.alertDialogs;
  if (scene.battleInfo->IsScripted()) {
    if (notificationDialog) {
      notificationDialog->Dismiss(false);
      return;
    }
    notificationDialog = alertDialogs.LoadQuestion(IAlertDialogs::ADVISOR, "Are you sure you want to exit\nVelmora?",
                                                   "Yes", "Cancel", [this] { HandleBackButton(); });
    if (notificationDialog) notificationDialog->onDismissed.Add(&scene.host, [this] { notificationDialog = nullptr; });
    return;
  }
  // No stack hears the key in a battle: the explanation opened from the hero's card is closed here.
  if (const Weak<SceneObject>& open = scene.battleCharacterCard->Dialog(); open && open->IsActive()) {
    if (auto* dialogs = ProjectServicesLocator::TryLocate<IBattleAbilityDialogs>()) dialogs->BackPressed(*open);
    return;
  }
  if (scene.retreatMessage->IsDisplayedInStack()) {
    scene.retreatMessage->DismissRequested();
    return;
  }
  ShowRetreatDialog();
}

void BattleEnding::HandleBackButton() { quitter->GameQuit(); }

}  // namespace velmora
