/*
 * Plays an action as a coroutine on the scene's host: the board is read and lit, the battle's
 * state is changed in Resolve, and after that the figures act out what has already happened. What
 * one step learns is kept for the later ones in a PlayedAction that lives in the coroutine's
 * frame. The last step either starts the battle's next queued action or gives the clock back to
 * the turn loop, so a blow and its answer run as one chain. The scene's isAnimating flag and the
 * close-up's focus can outlast one action and reach the next in its chain.
 */
#include "screens/battle_view/scene/battle_action_sequence.h"

#include "core/text/format.h"
#include "game/battle/actions/hero_action.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/records/battle_special_event.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "screens/battle_view/heroes/battle_sequence_manager.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/scene/battle_orders.h"
#include "screens/battle_view/scene/battle_scene_parts.h"
#include "screens/battle_view/scene/battle_turn_loop.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_looks.h"
#include "screens/figures/hero_animations.h"
#include "screens/ui/dialogs/character_story_dialog.h"

namespace velmora {

// Built from args alone: members are initialised in the order they are declared, so args must stay
// first and action must stay ahead of hero and ability. The action, its hero and its ability must
// not be null.
struct BattleActionSequence::PlayedAction {
  BattleEventArgs args;
  Ref<HeroAction> action = args.action;
  Ref<Character> hero = action->hero;
  const Ability& ability = *action->ability;
  Weak<HeroVisuals> view;
  BattleHex* startHex = nullptr;
  BattleHex* targetHex = nullptr;
  Weak<SceneObject> targetObject;
  // The hexes lit for the action; the board keeps pointing at them until they are put out.
  std::vector<BattleHex*> area;
  // Worked out before the action is resolved, whereas result holds what the battle reported
  // afterwards.
  std::vector<Ref<Character>> affected;
  BattleEventArgs result;
};

BattleActionSequence::~BattleActionSequence() = default;

// The running state is checked here and not again inside the routine, so an action that has begun
// goes on even if its own blow ends the battle.
void BattleActionSequence::PerformHeroAction(BattleEventArgs args) {
  if (scene.gameState != BattleSceneParts::GameState::Running) return;
  scene.host.StartRoutine(PerformActionSequence(std::move(args)));
}

Task<> BattleActionSequence::PerformActionSequence(BattleEventArgs args) {
  PlayedAction played{.args = std::move(args)};
  co_await ReadyTheFigure(played);
  ShowTheArea(played);
  co_await NextFrame();

  // From here on the battle is ahead of the picture: positions and health are already those after
  // the action.
  Resolve(played);
  // The steps that follow draw on the board, so without it the routine ends.
  if (!scene.hexMapVisuals) co_return;
  co_await AnimateAbility(played);
  // Puts the lit hexes out while played, which owns the list the board points at, is still alive.
  scene.hexMapVisuals->HighlightHexesForAction(nullptr);
  co_await NextFrame();

  if (played.ability.GetAbilityType() == AbilityType::Spawn) co_await ShowSpawned(played);
  co_await ShowStatUpdates(played);
  // Drains the events until the battle has none left, so that they run before the next action or
  // the clock starts.
  while (const Ref<BattleSpecialEvent> event = scene.battleInstance->GetSpecialEventToRun())
    co_await HandleSpecialEvent(event);
  co_await HandBack(played);
}

// The acting figure, if it stands, puts out its readiness and comes to rest before it acts.
Task<> BattleActionSequence::ReadyTheFigure(PlayedAction& played) {
  // AnimateAbility only appends to this list, so the last action's targets must go first.
  attackAnimationTargets.clear();
  scene.skipButton->SetActive(false);
  // A dead hero gets no figure; the later steps test the view, and such an action shows little
  // more than its screen effect.
  played.view = played.hero->IsAlive() ? FigureToAct(played.hero) : nullptr;
  scene.orders->HeroActing(played.hero);
  // A Death ability does not wait for the figure to come to rest. The flag set here keeps auto
  // battle from giving an order in mid-action until HandBack clears it.
  if (played.ability.GetAbilityType() != AbilityType::Death && played.view) {
    scene.isAnimating = true;
    played.view->SetReadyEffect(false);
    co_await played.view->Animations()->WaitForIdleAnimation();
  }
}

void BattleActionSequence::ShowTheArea(PlayedAction& played) {
  // Read before the battle resolves the action, so that a walk begins where the hero stood even if
  // resolving moves him.
  played.startHex = played.hero->mapPosition.Get();
  played.targetHex = played.action->targetHex.Get();
  if (played.targetHex && played.startHex) {
    played.targetObject = &scene.hexMapVisuals->TileAt(*played.targetHex)->Object();
    played.area = scene.battleInstance->GetAbilityArea(*played.startHex, played.ability, *played.targetHex);
    scene.hexMapVisuals->HighlightHexesForAction(&played.area);
  }
}

void BattleActionSequence::Resolve(PlayedAction& played) {
  // Asked while the board is still as it was before the blow. Without a player or either hex the
  // list stays empty, which also rules out the close-up.
  if (played.startHex && played.targetHex && played.args.player) {
    played.affected = scene.battleInstance->AffectedCharacters(*played.args.player, *played.hero, played.ability,
                                                               *played.startHex, *played.targetHex);
  }
  // Must come before the ability is performed, while the heroes are still as the blow finds them.
  scene.battleSequenceManager->PrepareForSequence(played.args, played.affected);
  played.result = scene.battleInstance->PerformHeroAbility(played.action);
}

// The acting figure plays the ability, by its walk, its battle sequence or its blow, and then its screen effect.
Task<> BattleActionSequence::AnimateAbility(PlayedAction& played) {
  const Ref<HeroAction>& action = played.action;
  const Ability& ability = played.ability;
  BattleHex* targetHex = played.targetHex;
  HexMapVisuals& map = *scene.hexMapVisuals;
  // A move that lacks either hex matches none of the branches below and shows just its screen
  // effect.
  if (const Weak<HeroVisuals>& view = played.view) {
    view->HeroPerformedAction(*action, action->IsDerivedAction() ? 0 : played.hero->CooldownRemainingSeconds());
    const auto animations = view->Animations();
    if (ability.IsMoveAbility() && targetHex && played.startHex) {
      played.targetObject = &map.TileAt(*targetHex)->Object();
      // The figure takes the sorting row of its destination before it sets off, and keeps it on
      // arrival.
      view->SetSortingRow(targetHex->Row());
      // A move that ignores blocks heads straight for the target tile; another one passes the
      // hexes of its path in turn.
      if (ability.Range().ignoreBlocks) {
        co_await animations->StartApproachToTarget(std::vector{played.targetObject});
      } else {
        co_await animations->StartApproachToTarget(GetMovePath(*played.startHex, *targetHex));
      }
      // Puts the figure exactly on its tile, wherever the walk left it.
      if (const auto tile = map.TileAt(*targetHex)) view->Object().SetWorldPosition(tile->Object().WorldPosition());
    } else if (!ability.IsMoveAbility() && ShouldPerformBattleSequence(played.args, played.affected)) {
      scene.topBar->SetActive(false);
      co_await scene.battleSequenceManager->PerformActionSequance(action);
    } else if (!ability.IsMoveAbility()) {
      // These abilities aim at the heroes really struck, the rest at the target tile. A chain that
      // struck three heroes, one of whom no longer has a hex, gives two targets.
      if (ability.AnimationType() == AbilityAnimationType::OnEnemy || ability.RangeType() == AbilityRangeType::Chain) {
        for (const Ref<Character>& struck : played.result.affectedChars) {
          if (BattleHex* at = struck->mapPosition.Get()) attackAnimationTargets.push_back(&map.TileAt(*at)->Object());
        }
      } else if (played.targetObject) {
        attackAnimationTargets.push_back(played.targetObject);
      }
      co_await HeroAttackAnimation(action, attackAnimationTargets);
    }
    co_await PerformAbilityScreenEffect(static_cast<int32_t>(ability.BaseData().screenEffectId));
  } else {
    co_await PerformAbilityScreenEffect(static_cast<int32_t>(ability.BaseData().screenEffectId));
  }
}

// The heroes that a spawn brought in fade in on their hexes; a caster that the spawn takes away fades out.
Task<> BattleActionSequence::ShowSpawned(const PlayedAction& played) {
  const Ref<HeroAction>& action = played.action;
  const Weak<HeroVisuals>& view = played.view;
  // A spawn that brought nobody in keeps the caster as it is.
  const bool hasSpawned = !action->spawnedObjects.empty();
  // The caster standing first in the list is the sign that he leaves the board; nobody is loaded
  // then.
  const bool left = hasSpawned && action->spawnedObjects.front() == played.hero;
  if (hasSpawned && !left) {
    for (const Ref<Character>& spawned : action->spawnedObjects) {
      BattleHex* at = spawned->mapPosition.Get();
      if (!at) continue;
      const auto object = scene.hexMapVisuals->LoadTileContent(*at, *scene.heroesManager);
      if (!object) continue;
      const auto spawnedView = object->Get<HeroVisuals>();
      if (const auto params = spawnedView->Animations()->AnimationParams()) {
        // The fade is not awaited, so all the newcomers appear together and the single wait after
        // the loop serves them all.
        params->Object().GetOrAdd<RenderChilderenColor>()->FadeIn();
      }
      if (spawned->spawningMaster) {
        const bool cannibal = played.ability.Id() == Ability::SPAWN_ENEMY_CANNIBAL;
        spawnedView->Animations()->ToggleCannibal(cannibal);
        if (cannibal) spawnedView->Animations()->HeroRiseFromDeath();
      }
    }
    co_await WaitSeconds(1.5);
  } else if (left && view) {
    view->ShowBars(false);
    if (const auto params = view->Animations()->AnimationParams()) {
      co_await params->Object().GetOrAdd<RenderChilderenColor>()->FadeOut();
    }
    // Tested again because the figure may have been destroyed during the awaited fade.
    if (view) view->Object().Destroy();
  }
}

Task<> BattleActionSequence::ShowStatUpdates(const PlayedAction& played) {
  if (played.view) {
    // True when the hero now stands on the target hex: after a move from A to B he is on B, while
    // after a blow from A at B he is still on A and the flag is false.
    played.view->PresentStatsUpdatesIfAvailable(played.targetHex && played.hero->mapPosition.Get() == played.targetHex);
  }
  BattleSequenceManager& closeUps = *scene.battleSequenceManager;
  // With a close-up in focus, the close-up presents the changes and holds them for a second;
  // HandBack then calls this again with true.
  scene.heroesManager->ShowUpdates(!closeUps.Focus());
  if (closeUps.Focus()) {
    closeUps.PresentStatUpdates(true);
    co_await WaitSeconds(1);
  }
}

// The board is tidied and the clock goes on, after any action that the battle has queued behind this one.
Task<> BattleActionSequence::HandBack(const PlayedAction& played) {
  Battle& battle = *scene.battleInstance;
  battle.CleanAllDeadHeroes();
  scene.heroesManager->ShowUpdates(true);
  scene.orders->ClearPrecisionTarget();
  scene.hexMapVisuals->SelectionChanged(scene.playerHeroToAct);
  // Settles the focus before the next action starts, since ShouldPerformBattleSequence reads it to
  // decide how an answer is shown.
  EndSequenceFocus(played.result);

  // Both flags are needed: when a wave is beaten and another follows, HandleGameOver sets
  // isGameOver but leaves the state Running.
  if (const Ref<HeroAction> next = battle.NextAction();
      next && scene.gameState == BattleSceneParts::GameState::Running && !scene.isGameOver) {
    co_await WaitSeconds(0.1);
    PerformHeroAction({.player = RefTo(&battle.GetOwnerForHero(*next->hero)), .hero = next->hero, .action = next});
    co_return;
  }
  // Reached at the end of a chain; between its actions isAnimating is left untouched, so no order
  // slips in.
  scene.isAnimating = false;
  scene.orders->NoHeroActing();
  scene.host.StartRoutine(scene.turns->WaitForNextReadyPlayer(0.1f));
}

std::vector<Weak<SceneObject>> BattleActionSequence::GetMovePath(const BattleHex& start, const BattleHex& end) const {
  std::vector<Weak<SceneObject>> path;
  for (BattleHex* hex : scene.battleInstance->GetMovePath(start, end, false, false, true)) {
    path.push_back(&scene.hexMapVisuals->TileAt(*hex)->Object());
  }
  return path;
}

// Looks for the figure on the board first, and falls back on TryGetHeroVisuals when it is not
// found there.
Weak<HeroVisuals> BattleActionSequence::FigureToAct(const Ref<Character>& hero) {
  if (const auto view = scene.heroesManager->Find(*hero)) return view;
  // A living hero whose figure went astray still acts where it stands, so that what it does is seen.
  const auto view = scene.heroesManager->TryGetHeroVisuals(hero);
  const BattleHex* at = hero->mapPosition.Get();
  HexMapVisuals& map = *scene.hexMapVisuals;
  // A figure already under the board keeps its place. Another is given its new parent first and
  // its world position second, so that the change of parent cannot shift it.
  if (view && at && view->Object().Parent() != &map.Object()) {
    view->Object().SetParent(map.Object());
    view->Object().SetWorldPosition(map.TileAt(*at)->Object().WorldPosition());
    view->SetSortingRow(at->Row());
  }
  return view;
}

// Takes its arguments by value, so the running routine holds its own list of targets whatever
// becomes of the member it was copied from.
Task<> BattleActionSequence::HeroAttackAnimation(Ref<HeroAction> action, std::vector<Weak<SceneObject>> targets) {
  const auto view = scene.heroesManager->Find(*action->hero);
  if (!view) co_return;
  co_await view->Animations()->HeroAttackAnimation(std::move(action), std::move(targets), scene.hexMapVisuals);
}

bool BattleActionSequence::ShouldPerformBattleSequence(const BattleEventArgs& args,
                                                       const std::vector<Ref<Character>>& affected) const {
  const Ref<HeroAction>& action = args.action;
  // Exactly one hero must be affected: a blow that hits nobody or two heroes stays on the board.
  if (!scene.allowBattleSequence || affected.size() != 1 || scene.IsReplayChoice() || action->IsDerivedAction())
    return false;
  const Ref<Character>& target = affected.front();
  if (target == action->hero || target->IsDynamicBattleObject() || action->hero->IsDynamicBattleObject()) return false;
  const Battle& battle = *scene.battleInstance;
  const bool actedLocally = args.player.Get() == scene.localPlayer;
  const BattlePlayer& otherSide = actedLocally ? battle.EnemyPlayer() : battle.LocalPlayer();
  // AnimateAbility asks after the battle has resolved the blow, so a hero it killed no longer
  // counts. If the local side fells the last enemy, nobody is found and the close-up plays
  // whatever the roll was.
  bool otherSideStands = false;
  for (const Ref<Character>& hero : battle.AllLiveHeroes()) {
    if (hero->IsAlive() && &battle.GetOwnerForHero(*hero) == &otherSide) otherSideStands = true;
  }
  if (!otherSideStands) return true;
  const HeroActionResultType rolled = action->actionResult.resultType;
  if (actedLocally && !action->IsRetaliateAction() &&
      (rolled == HeroActionResultType::Miss || rolled == HeroActionResultType::Critical ||
       rolled == HeroActionResultType::Blocked)) {
    return true;
  }
  // An answer is played large if the focus is still on from the blow it answers. A local critical
  // that draws a retaliation keeps the focus in EndSequenceFocus, so this returns true for the
  // answer; after a plain hit on the board it returns false.
  return action->IsRetaliateAction() && scene.battleSequenceManager->Focus();
}

void BattleActionSequence::EndSequenceFocus(const BattleEventArgs& result) {
  // The focus outlives the action when a retaliation is to follow and the ability has no derived
  // one.
  const bool keep = result.willRelatliate && result.action && !result.action->ability->DerivedAbility();
  if (!keep) scene.battleSequenceManager->SetFocus(false);
  // A blow that decided the battle leaves the bar hidden, as the end of the battle put it away.
  if (!scene.isInLearning && !scene.isGameOver && !scene.battleSequenceManager->Focus()) scene.topBar->SetActive(true);
}

Task<> BattleActionSequence::PerformAbilityScreenEffect(int32_t screenEffectId) {
  // Effect 1 shakes with a strength of 1 and effect 2 with 3, and neither is awaited. Another id,
  // or a scene without a camera, just passes one frame.
  if ((screenEffectId == 1 || screenEffectId == 2) && scene.battleCamera) {
    scene.battleCamera->Shake(screenEffectId == 1 ? 1.f : 3.f, 20, 0.3f, 0.3f);
    co_return;
  }
  co_await NextFrame();
}

Task<> BattleActionSequence::HandleSpecialEvent(Ref<BattleSpecialEvent> event) {
  switch (event->type) {
    case SpecialEventType::FireWallEffect:
      co_await WaitSeconds(1);
      // Loaded additively, so the battle stays in place beneath it; the sequence goes on after a
      // fixed two seconds, not when the loading reports its end.
      scene.gameSceneManager->LoadScene("Initial Stage-FireWall", GameSceneLoadMode::Additive,
                                        LoadingCanvasMode::DontShow);
      co_await WaitSeconds(2);
      break;
    case SpecialEventType::Dialog: {
      const auto* dialog = dynamic_cast<const BattleSpecialEventDialog*>(event.Get());
      const auto story = characterStoryDialogViewModel.TryGet();
      // An event of another class, one without messages or a missing view model is skipped
      // quietly, and the sequence goes on.
      if (!dialog || dialog->messages.empty() || !story) break;
      // The speaker tells each line from the left; the battle does not wait for the player to read them.
      std::vector<CharacterStoryDialogViewModel::StoryState> lines;
      for (const std::string& message : dialog->messages) {
        lines.push_back(
            {.showDirection = ShowDirectionType::Left, .characterSaying = message, .characterId = dialog->characterId});
      }
      story->Init(std::move(lines));
      break;
    }
    // A new event type needs its own case above, as an unlisted one throws with its number in the
    // message.
    default:
      throw std::out_of_range(
          Format("Couldn't find handle for special event type: {0}", static_cast<int>(event->type)));
  }
}

}  // namespace velmora
