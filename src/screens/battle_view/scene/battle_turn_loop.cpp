/*
 * Drives the battle from one turn to the next. WaitForNextReadyPlayer runs the cooldowns until
 * something is pending and then ends, so whatever deals with the pending status or order has to
 * start it again, as PerformSingleHeroStatus does. A ready hero goes through
 * HeroReadyToActHandler, either to the player's orders or to PlayAIAction, which serves the auto
 * battle and the enemy alike. All state but one flag lives in the shared scene parts, where
 * `playerHeroToAct` both names the hero awaiting an order and holds the clock.
 */
#include "screens/battle_view/scene/battle_turn_loop.h"

#include "core/async/waits.h"
#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "game/battle/actions/hero_action.h"
#include "game/battle/ai/ai_player.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/battle/effects/unknown_statuses.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "screens/battle_view/card/battle_character_card.h"
#include "screens/battle_view/heroes/battle_queue_visuals.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/battle_view/scene/battle_action_sequence.h"
#include "screens/battle_view/scene/battle_auto_play.h"
#include "screens/battle_view/scene/battle_ending.h"
#include "screens/battle_view/scene/battle_orders.h"
#include "screens/battle_view/scene/battle_scene_parts.h"
#include "screens/battle_view/scene/battle_speed_scale.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

// The player named in the event is the winner: a defeat passes the enemy controller's player, a
// victory the local one. Any other result lets the battle run.
void BattleTurnLoop::DecideAlreadyOver() {
  switch (scene.battleInfo->DecidedResult()) {
    case BattleInfoResult::Defeat:
      scene.ending->HandleGameOver({.player = RefTo(&scene.aiPlayer->ControlledPlayer())});
      break;
    case BattleInfoResult::Victory:
      scene.ending->HandleGameOver({.player = RefTo(scene.localPlayer)});
      break;
    default:
      break;
  }
}

Task<> BattleTurnLoop::WaitForNextReadyPlayer(float delay) {
  if (delay > 0) co_await WaitSeconds(delay);
  scene.battleQueueVisuals->UpdateQueue();
  Battle& battle = *scene.battleInstance;
  while (true) {
    // Checked again after each wait, since the battle may have ended while this routine was
    // suspended.
    if (scene.isGameOver) co_return;
    if (battle.NextStatusResult() || scene.playerHeroToAct || battle.NextAction() ||
        scene.gameState != BattleSceneParts::GameState::Running) {
      co_return;
    }
    // While the player reads an explanation over the board, an auto battle waits rather than fight on unseen.
    if (const Weak<SceneObject>& open = scene.battleCharacterCard->Dialog(); open && open->IsActive()) {
      // Going back to the top repeats every check, so a battle that ends while the dialog is open
      // still stops the clock.
      co_await NextFrame();
      continue;
    }
    battle.UpdateCooldownToNextCharacter();
    // A replay that runs out ends inside that call, and may take the scene with it.
    if (scene.isGameOver || !scene.heroesManager) co_return;
    scene.heroesManager->ShowUpdates(true);
    scene.battleQueueVisuals->UpdateQueue();
    co_await NextFrame();
  }
}

// A pending status goes before a pending action; with neither, nothing happens.
void BattleTurnLoop::HeroPreTurnStatuses(const BattleEventArgs& args) {
  if (scene.battleInstance->NextStatusResult()) {
    scene.host.StartRoutine(PerformSingleHeroStatus(args));
  } else if (const Ref<HeroAction> action = scene.battleInstance->NextAction()) {
    scene.orders->ActionRequested(action);
  }
}

// The event is taken by value because a coroutine can outlive the reference its caller holds.
Task<> BattleTurnLoop::PerformSingleHeroStatus(BattleEventArgs /*args*/) {
  co_await WaitSeconds(0.25);
  scene.battleInstance->PerformHeroStatusUpdate();
  // Shown twice: first the status's effect, while a hero it killed is still on the board, then the
  // board after the dead are removed.
  scene.heroesManager->ShowUpdates(true);
  scene.battleInstance->CleanAllDeadHeroes();
  scene.heroesManager->ShowUpdates(true);
  // The clock stopped for this status, so it is started again here. With the wait above, statuses
  // in a row are at least half a second apart.
  scene.host.StartRoutine(WaitForNextReadyPlayer(0.25f));
}

void BattleTurnLoop::HeroReadyToActHandler(const BattleEventArgs& args) {
  IPlayerViewingContextManager& contexts = *scene.playerViewingContextManager;
  // The flag limits the report to one for each turn loop, rather than one for each turn.
  if (contexts.CurrentContext().healthBehaviour == ContextHealthBehaviour::Heal && !didReportHealContext) {
    didReportHealContext = true;
    contexts.PrintStackToLog();
    VortisanLogger::LogReportedError("Unexpected context set to Heal during battle, see breadcrumbs");
  }
  const bool isLocalSide = args.player.Get() == scene.localPlayer;
  scene.skipButton->SetActive(isLocalSide);
  const auto view = scene.heroesManager->Find(*args.hero);
  if (view) view->PresentStatsUpdatesIfAvailable(true);
  scene.battleQueueVisuals->UpdateQueue();
  // A hero who may not act skips at once, without becoming `playerHeroToAct`. A scripted battle
  // makes no skip of its own here and goes on to the branches below.
  if (!args.hero->WillBeAllowedToAct() && !scene.battleInfo->IsScripted()) {
    scene.orders->ActionRequested(HeroAction::HeroSkipAction(*args.player, args.hero));
    return;
  }
  if (isLocalSide) {
    scene.playerHeroToAct = args.hero;
    // The player gives the order only if the switch is off and the hero does not control itself;
    // either one alone sends the turn to the auto battle.
    if (!scene.autoBattleButton->IsOn() && !args.hero->BattleIsAutoControlled()) {
      scene.orders->HeroSelected(args.hero);
      if (view) view->SetReadyEffect(true);
      ShowNewStatusIfExists();
      return;
    }
    scene.battleInfo->didUseAutoBattle = true;
    PlayAIAction(*scene.autoPlay->PlayerAutoBattle(), args.hero);
  } else {
    PlayAIAction(*scene.aiPlayer, args.hero);
  }
  ShowNewStatusIfExists();
}

void BattleTurnLoop::ShowNewStatusIfExists() {
  // One explanation at a time: the next waits until the player has read this one.
  const Weak<SceneObject>& open = scene.battleCharacterCard->Dialog();
  if (scene.isInLearning || (open && open->IsActive())) return;
  auto* players = ProjectServicesLocator::TryLocate<ILocalPlayerProvider>();
  const Ref<Player> player = players ? players->LocalPlayer() : Ref<Player>();
  if (!player) return;
  // Only the first unknown status is taken; others wait for a later turn, as each call opens at
  // most one dialog.
  const std::optional<BorneStatus> unknown = FirstStatusUnknownTo(*player, scene.battleInstance->AllLiveHeroes());
  if (!unknown) return;
  auto* dialogs = ProjectServicesLocator::TryLocate<IBattleAbilityDialogs>();
  if (!dialogs) return;
  const CharacterBattleStatus& status = *unknown->status;
  // The dialog gets a new status built from the id and level, not the object the hero bears.
  scene.battleCharacterCard->SetDialog(dialogs->LoadDialogWithStatus(
      unknown->hero, MakeRef<CharacterBattleStatus>(status.Id(), status.Level(), unknown->hero.Get())));
}

// `hero` is taken by value, so it stays valid when `playerHeroToAct`, which may refer to the same
// hero, is cleared. That clearing also matters to the clock, which will not run while the field is
// set.
void BattleTurnLoop::PlayAIAction(AIPlayer& controller, Ref<Character> hero) {
  scene.playerHeroToAct = nullptr;
  scene.orders->HeroSelected(nullptr);
  Battle& battle = *scene.battleInstance;
  const Ref<HeroAction> action = controller.GetNewPlayerActionsForHero(hero);
  // AddHeroActionRequest both tests and queues the order, and is not called for a null action.
  if (!action || !battle.AddHeroActionRequest(action)) {
    // A refused order would leave the clock waiting for ever. In a replay the battle stops playing the record and
    // skips to its end, as it has done already for an order it refused; otherwise the hero defends.
    if (scene.battleInfo->IsScripted()) {
      battle.SkipReplay(true);
      return;
    }
    const Ref<HeroAction> defend = HeroAction::HeroDefendAction(controller.ControlledPlayer(), hero);
    if (!battle.AddHeroActionRequest(defend)) {
      VortisanLogger::LogError("The battle refused even a defence");
      return;
    }
  }
  // Read back from the battle, so that the controller's own order and the substituted defence are
  // played by the same call.
  const Ref<HeroAction> next = battle.NextAction();
  scene.sequence->PerformHeroAction(
      {.player = RefTo(&controller.ControlledPlayer()), .hero = next->hero, .action = next});
}

}  // namespace velmora
