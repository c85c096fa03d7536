/*
 * Lets a computer controller act for the local player, either by strategy or from a replay's
 * record, and keeps the auto battle controls in step with it. One pointer holds whichever
 * controller was made last, so PlayBack has to follow CreateController to take effect. ReadUnlock
 * has to run before ShowToggles, because the lock counts as open until it is read.
 */
#include "screens/battle_view/scene/battle_auto_play.h"

#include "game/battle/ai/ai_strategy_player.h"
#include "game/battle/ai/scripted_ai.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "screens/battle_view/card/battle_character_card.h"
#include "screens/battle_view/scene/battle_scene_parts.h"
#include "screens/battle_view/scene/battle_speed_scale.h"
#include "screens/battle_view/scene/battle_turn_loop.h"
#include "screens/ui/tooltips/tooltip_handler.h"

namespace velmora {

BattleAutoPlay::BattleAutoPlay(BattleSceneParts& scene) : scene(scene) {}
// Defined here because the unique_ptr needs AIPlayer as a complete type to delete it.
BattleAutoPlay::~BattleAutoPlay() = default;

void BattleAutoPlay::ReadUnlock() {
  IGameProgressManager& progress = *scene.progressManager;
  shouldAllowAutoBattle = progress.IsComplete(progress.AutoBattleUnlockStageId(), SagaDifficulty::Normal);
  if (!shouldAllowAutoBattle && scene.autoBattleButtonTooltip)
    scene.autoBattleButtonTooltip->toolTipText =
        unlockConditionsManager->LockedTooltipText(progress.AutoBattleUnlockStageId());
}

void BattleAutoPlay::CreateController() {
  playerAutoBattle = std::make_unique<AIStrategyPlayer>(*scene.localPlayer, *scene.battleInstance);
}

void BattleAutoPlay::ShowToggles(bool isReplay) {
  scene.autoBattleIndicator->SetActive(isReplay);
  scene.autoBattleButton->SetActive(!isReplay);
  scene.battleSpeedButton->SetActive(isReplay);
  if (!isReplay) scene.autoBattleButton->SetEnabled(shouldAllowAutoBattle);
  if (!isReplay && scene.autoBattleButtonTooltip) scene.autoBattleButtonTooltip->SetEnabled(!shouldAllowAutoBattle);
}

void BattleAutoPlay::PlayBack() {
  playerAutoBattle =
      std::make_unique<ScriptedAI>(*scene.localPlayer, scene.battleInfo->data, scene.battleInstance->Map());
  // Switched on after the controller is made, since the toggle's handler may use it at once.
  scene.autoBattleButton->SetToggleState(true);
}

void BattleAutoPlay::InitSpeeds() {
  scene.battleSpeedButton->InitBattleSpeed(*scene.battleInfo);
  scene.autoBattleSpeedButton->InitBattleSpeed(*scene.battleInfo);
}

void BattleAutoPlay::AutoBattlePlayerStateChanged(bool isOn) {
  UpdateAutoBattlePanel();
  // The panel is refreshed even when the toggle goes off. An order is given just when a hero waits
  // and nothing is playing; otherwise the toggle's state alone changes.
  if (!isOn || !scene.playerHeroToAct || scene.isAnimating || scene.gameState != BattleSceneParts::GameState::Running)
    return;
  scene.battleInfo->didUseAutoBattle = true;
  scene.turns->PlayAIAction(*playerAutoBattle, scene.playerHeroToAct);
}

void BattleAutoPlay::UpdateAutoBattlePanel() {
  const AutoBattleButton& toggle = *scene.autoBattleButton;
  // The panel gives way to an open character card, even with the toggle on.
  scene.autoBattleBottomContainer->SetActive(toggle.IsActive() && toggle.IsOn() &&
                                             !scene.battleCharacterCard->IsActive());
}

}  // namespace velmora
