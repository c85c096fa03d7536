/*
 * Turns the player's taps into orders and plays each action on screen. A tap on an offered hex
 * becomes a HeroAction; once the battle accepts it, PerformActionSequence lets the rules settle
 * the result, animates it and goes on to the next queued action, until none is left and the wait
 * for a ready hero begins again. `playerHeroToAct` is the hero whose order is awaited,
 * `precisionPending` and `precisionTarget` follow a long press that picks the side of a melee
 * blow, and `isAnimating` and `actingHero` last through a whole chain of actions.
 */
#include <cmath>

#include "core/di/project_services_locator.h"
#include "core/text/format.h"
#include "engine/render/camera.h"
#include "game/battle/actions/hero_action.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/records/battle_action_data.h"
#include "game/battle/records/battle_data.h"
#include "game/battle/records/battle_special_event.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "screens/battle_view/card/battle_character_card.h"
#include "screens/battle_view/heroes/battle_queue_visuals.h"
#include "screens/battle_view/heroes/battle_sequence_manager.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/map/placeable_battle_objects_manager.h"
#include "screens/battle_view/scene/battle_manager.h"
#include "screens/battle_view/scene/battle_speed_scale.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_looks.h"
#include "screens/figures/hero_animations.h"
#include "screens/figures/hero_effects.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/dialogs/character_story_dialog.h"

namespace velmora {
namespace {

constexpr char ENEMY_TURN[] = "Enemy's turn";
// The lesson's own words for the one order a scripted battle takes.
constexpr char TAP_THE_LIT_HEX[] = "Tap the lit hex";

}  // namespace

// Shows a hero on the board, the card and the skip button, or puts them away for null. Listeners
// are told on each path, even when the display stays as it was.
void BattleManager::HeroSelected(Ref<Character> hero) {
  // Outside a running battle a hero changes nothing on the board. Null still passes, so that a
  // selection can be cleared after the end.
  if (hero && gameState != GameState::Running) {
    UpdateAutoBattlePanel();
    OnLocalPlayerHeroSelectEvent(hero);
    return;
  }
  battleQueueVisuals->UpdateQueue();
  if (!hero) {
    precisionTarget = nullptr;
    hexMapVisuals->SelectionChanged(nullptr);
    battleCharacterCard->HideCharacter();
    skipButton->SetActive(false);
  } else {
    // Choosing the highlighted hero again leads back to the one whose turn it is. With A to act
    // and B highlighted, a tap on B selects A; with A highlighted, a tap on A reloads nothing,
    // unless a precision target is set, which is then dropped and A's usual options return.
    if (hero == hexMapVisuals->highlightedCharacter) hero = playerHeroToAct;
    if (hero && !(hero == hexMapVisuals->highlightedCharacter && !precisionTarget)) {
      precisionTarget = nullptr;
      hexMapVisuals->SelectionChanged(hero);
      if (!isInLearning) {
        battleCharacterCard->LoadCharacter(hero, battleInstance->IsPlayerHero(*hero),
                                           ProjectServicesLocator::TryLocate<ICharacterCardUIController>());
      }
      // Only the hero whose turn it is can skip, and a script leaves no such choice.
      skipButton->SetActive(hero == playerHeroToAct && !battleInfo->IsScripted());
    }
  }
  UpdateAutoBattlePanel();
  OnLocalPlayerHeroSelectEvent(hero);
}

void BattleManager::ClearSelections() {
  // HeroSelected does not touch this field, so it is cleared here first; otherwise the hero could
  // still be given orders.
  playerHeroToAct = nullptr;
  HeroSelected(nullptr);
}

// A press on a hex that the acting hero can strike in melee starts the timer of the precision
// mode. The hero must also be the highlighted one, since the range on show belongs to whoever is
// highlighted.
void BattleManager::HexStartedClicking(BattleHex& hex) {
  if (battleInfo->IsScripted() || precisionTarget || precisionPending) return;
  if (!playerHeroToAct || playerHeroToAct != hexMapVisuals->highlightedCharacter || !hexMapVisuals->IsHexInRange(hex))
    return;
  for (const Ref<Ability>& ability : *hexMapVisuals->Find(hex)) {
    if (ability->GetAbilityType() != AbilityType::Melee) continue;
    precisionPending = true;
    precisionCoroutine = StartRoutine(ShowPrecisionModeIfNeeded(&hex));
    // One timer is enough, even if the hex offers several melee abilities.
    return;
  }
}

// A click within the half second stops this routine and counts as a plain tap. Once it has run,
// the next click on an offered hex names the side from which the held target is struck.
Task<> BattleManager::ShowPrecisionModeIfNeeded(BattleHex* hex) {
  co_await WaitSeconds(0.5);
  precisionPending = false;
  precisionTarget = hex;
  hexMapVisuals->HighlightMeleeOptions(*hex);
}

// The tap is read in this order: an order if the acting hero is offered the hex, else a selection
// or a scripted hint, and with no hero to command a word on whose turn it is.
void BattleManager::HexClicked(BattleHex& hex) {
  if (precisionPending) {
    precisionCoroutine.Stop();
    precisionPending = false;
  }
  if (playerHeroToAct) {
    const auto* offered = hexMapVisuals->Find(hex);
    // While another hero is being looked at, the lit hexes are that hero's, so a tap on them must
    // not become an order.
    if (offered && !offered->empty() && hexMapVisuals->highlightedCharacter == playerHeroToAct) {
      Ref<HeroAction> order;
      if (precisionTarget) {
        // The target is the hex held before, and the tapped one gives the direction: hold on enemy
        // hex T, then tap S beside it, and the blow lands on T from S.
        order = MakeRef<HeroAction>(localPlayer, playerHeroToAct, precisionTarget, playerHeroToAct->MeleeAbility());
        order->meleeDirectionHex = &hex;
      } else {
        // A plain tap takes the first ability offered on the hex and normally leaves the melee
        // side open.
        order = MakeRef<HeroAction>(localPlayer, playerHeroToAct, &hex, offered->front());
        // A lesson's script names the hex that its blow is struck from.
        const BattleActionData* scripted = ScriptedOrder();
        if (scripted && order->ability->GetAbilityType() == AbilityType::Melee)
          order->meleeDirectionHex = ScriptedMeleeHex(*scripted);
      }
      // Dropped before the request, so that after a refused order the next tap is not taken for a
      // direction.
      precisionTarget = nullptr;
      ActionRequested(order);
      return;
    }
    if (!battleInfo->IsScripted()) {
      Character* standing = hex.GetCharacter();
      // A tap on an empty hex returns to the hero whose turn it is.
      HeroSelected(standing ? RefTo(standing) : playerHeroToAct);
    } else {
      TellWhereTheOrderLies();
    }
  } else {
    TellItIsTheEnemysTurn();
  }
  precisionTarget = nullptr;
}

// Null means that no script binds the order, or that the script has no action to give.
const BattleActionData* BattleManager::ScriptedOrder() const {
  return battleInfo->IsScripted() && battleInfo->data ? battleInfo->data->CurrActionData() : nullptr;
}

// As the script's own blows are struck: a cell left at the origin, where it is not beside the target, leaves the
// choice to the battle.
BattleHex* BattleManager::ScriptedMeleeHex(const BattleActionData& order) const {
  BattleHex* strikeHex = battleInstance->Map().FindHex(order.meleeDir);
  BattleHex* target = battleInstance->Map().FindHex(order.position);
  if (!strikeHex || !target) return nullptr;
  // With `meleeDir` at the origin and the target 3 hexes from it, the result is null; at distance
  // 1 the origin is taken as a real choice. Any other existing hex is returned without a look at
  // its distance.
  return order.meleeDir != OffsetCoord::ZERO || strikeHex->Distance(*target) == 1 ? strikeHex : nullptr;
}

void BattleManager::TellItIsTheEnemysTurn() {
  // Said once for each acting hero: PerformActionSequence resets the flag when another hero acts.
  // The flag is set only if a figure was there to carry the text, so a later tap can try again.
  if (gameState != GameState::Running || isGameOver || toldWhoseTurn || !actingHero) return;
  if (battleInstance->IsPlayerHero(*actingHero)) return;
  if (const auto view = heroesManager->Find(*actingHero)) {
    view->FloatText(ENEMY_TURN, Color::WHITE);
    toldWhoseTurn = true;
  }
}

void BattleManager::TellWhereTheOrderLies() {
  // An accepted order resets this flag, so the hint can come once for each order awaited.
  if (gameState != GameState::Running || isGameOver || toldWhereToTap || !playerHeroToAct) return;
  if (const auto view = heroesManager->Find(*playerHeroToAct)) {
    view->FloatText(TAP_THE_LIT_HEX, Color::WHITE);
    toldWhereToTap = true;
  }
}

void BattleManager::SkipClicked() {
  // Skipping is a defend order and takes the same way through the rules as any other.
  if (playerHeroToAct && !isAnimating) ActionRequested(HeroAction::HeroDefendAction(*localPlayer, playerHeroToAct));
}

// The battle judges the order before anything changes on screen, so after a refusal the hero stays
// ready and the player can choose again.
void BattleManager::ActionRequested(Ref<HeroAction> action) {
  if (!battleInstance->AddHeroActionRequest(action)) {
    if (battleInfo->IsScripted()) TellWhereTheOrderLies();
    return;
  }
  toldWhereToTap = false;
  if (const auto view = heroesManager->Find(*action->hero)) view->SetReadyEffect(false);
  // The hero is forgotten before the animation starts, so that a further tap cannot order it a
  // second time.
  playerHeroToAct = nullptr;
  HeroSelected(nullptr);
  if (BattleHex* target = action->targetHex.Get()) hexMapVisuals->ActionAcceptedOnHex(*target);
  // What is played is the battle's own next action, read back from it, and its owner is asked for
  // by the hero.
  const Ref<HeroAction> next = battleInstance->NextAction();
  PerformHeroAction(
      {.player = RefTo(&battleInstance->GetOwnerForHero(*next->hero)), .hero = next->hero, .action = next});
  if (isInLearning) analytics->ReportGenericEvent("TutorialBattleAction", {{"actionNo", battleInstance->CurrAction()}});
}

void BattleManager::PerformHeroAction(BattleEventArgs args) {
  // A battle that has been decided starts no further action.
  if (gameState != GameState::Running) return;
  StartRoutine(PerformActionSequence(std::move(args)));
}

// Turns the rules' path of hexes into the tile objects along which a figure can be walked.
std::vector<Weak<SceneObject>> BattleManager::GetMovePath(const BattleHex& start, const BattleHex& end) const {
  std::vector<Weak<SceneObject>> path;
  for (BattleHex* hex : battleInstance->GetMovePath(start, end, false, false, true)) {
    path.push_back(&hexMapVisuals->TileAt(*hex)->Object());
  }
  return path;
}

// Plays one action from its first highlight to the handover to the next. The arguments come by
// value because the routine outlives its caller at each wait; for the same reason `action` and
// `hero` are held as references of its own.
Task<> BattleManager::PerformActionSequence(BattleEventArgs args) {
  const Ref<HeroAction> action = args.action;
  const Ref<Character> hero = action->hero;
  const Ability& ability = *action->ability;
  attackAnimationTargets.clear();
  skipButton->SetActive(false);
  // A dead hero gets no figure. The action still runs through the rules, without the figure's
  // part.
  Weak<HeroVisuals> view = hero->IsAlive() ? FigureToAct(hero) : nullptr;
  if (actingHero != hero) toldWhoseTurn = false;
  actingHero = hero;
  if (ability.GetAbilityType() != AbilityType::Death && view) {
    isAnimating = true;
    view->SetReadyEffect(false);
    co_await view->Animations()->WaitForIdleAnimation();
  }
  BattleHex* startHex = hero->mapPosition.Get();
  BattleHex* targetHex = action->targetHex.Get();
  Weak<SceneObject> targetObject;
  std::vector<BattleHex*> area;
  if (targetHex && startHex) {
    targetObject = &hexMapVisuals->TileAt(*targetHex)->Object();
    area = battleInstance->GetAbilityArea(*startHex, ability, *targetHex);
    hexMapVisuals->HighlightHexesForAction(&area);
  }
  co_await NextFrame();

  std::vector<Ref<Character>> affected;
  // Asked before the ability is performed, while the heroes still stand where the action finds
  // them.
  if (startHex && targetHex && args.player) {
    affected = battleInstance->AffectedCharacters(*args.player, *hero, ability, *startHex, *targetHex);
  }
  battleSequenceManager->PrepareForSequence(args, affected);
  // The rules settle the whole outcome here, in one step; the animation that follows only shows
  // it.
  const BattleEventArgs result = battleInstance->PerformHeroAbility(action);
  if (!hexMapVisuals) co_return;
  co_await AnimateAbility(action, view, args, affected, result, startHex, targetObject);
  hexMapVisuals->HighlightHexesForAction(nullptr);
  co_await NextFrame();

  if (ability.GetAbilityType() == AbilityType::Spawn) co_await ShowSpawned(action, view);

  // The flag is true when the hero now stands on the target hex, as after a move.
  if (view) view->PresentStatsUpdatesIfAvailable(targetHex && hero->mapPosition.Get() == targetHex);
  heroesManager->ShowUpdates(!battleSequenceManager->Focus());
  if (battleSequenceManager->Focus()) {
    battleSequenceManager->PresentStatUpdates(true);
    // Leaves the player a second to read the changed values in the close view before the board
    // returns.
    co_await WaitSeconds(1);
  }

  // Events are played one after another until the battle has none left, and the turn does not go
  // on before that.
  while (const Ref<BattleSpecialEvent> event = battleInstance->GetSpecialEventToRun())
    co_await HandleSpecialEvent(event);

  // The dead are cleared only now, since the blow and the events had to be shown with them still
  // in place.
  battleInstance->CleanAllDeadHeroes();
  heroesManager->ShowUpdates(true);
  precisionTarget = nullptr;
  // Lights the options of the hero who awaits an order again, or clears the board if there is
  // none.
  hexMapVisuals->SelectionChanged(playerHeroToAct);
  EndSequenceFocus(result);

  // A follow-up action is played before the clock goes on. A blow and its answer make two
  // sequences 0.1 seconds apart, and `isAnimating` is not cleared between them, which keeps the
  // skip button's order out.
  if (const Ref<HeroAction> next = battleInstance->NextAction();
      next && gameState == GameState::Running && !isGameOver) {
    co_await WaitSeconds(0.1);
    PerformHeroAction(
        {.player = RefTo(&battleInstance->GetOwnerForHero(*next->hero)), .hero = next->hero, .action = next});
    co_return;
  }
  isAnimating = false;
  actingHero = nullptr;
  // Reached when nothing is queued or the battle is over; the wait for the next ready hero starts
  // after both marks are cleared.
  StartRoutine(WaitForNextReadyPlayer(0.1f));
}

// The acting figure plays the ability, by its walk, its battle sequence or its blow, and then its screen effect.
Task<> BattleManager::AnimateAbility(Ref<HeroAction> action, Weak<HeroVisuals> view, BattleEventArgs args,
                                     std::vector<Ref<Character>> affected, BattleEventArgs result, BattleHex* startHex,
                                     Weak<SceneObject> targetObject) {
  const Ref<Character> hero = action->hero;
  const Ability& ability = *action->ability;
  BattleHex* targetHex = action->targetHex.Get();
  if (view) {
    // A derived action shows no cooldown of its own, so zero is passed for it.
    view->HeroPerformedAction(*action, action->IsDerivedAction() ? 0 : hero->CooldownRemainingSeconds());
    const auto animations = view->Animations();
    if (ability.IsMoveAbility() && targetHex && startHex) {
      targetObject = &hexMapVisuals->TileAt(*targetHex)->Object();
      // The drawing row is that of the destination from the first step on.
      view->SetSortingRow(targetHex->Row());
      // A move that ignores blocks goes straight to the target tile, while any other is led hex by
      // hex along the path.
      if (ability.Range().ignoreBlocks) {
        co_await animations->StartApproachToTarget(std::vector{targetObject});
      } else {
        co_await animations->StartApproachToTarget(GetMovePath(*startHex, *targetHex));
      }
      // Ends the move exactly on the tile, wherever the approach left the figure.
      if (const auto tile = hexMapVisuals->TileAt(*targetHex))
        view->Object().SetWorldPosition(tile->Object().WorldPosition());
    } else if (!ability.IsMoveAbility() && ShouldPerformBattleSequence(args, affected)) {
      // EndSequenceFocus brings the bar back once the focus is gone, unless the battle is over or
      // a lesson runs.
      topBar->SetActive(false);
      co_await battleSequenceManager->PerformActionSequance(action);
    } else if (!ability.IsMoveAbility()) {
      if (ability.AnimationType() == AbilityAnimationType::OnEnemy || ability.RangeType() == AbilityRangeType::Chain) {
        // These abilities play on each hero that the result says was struck, not on the chosen
        // tile; a struck hero without a hex is left out. Other abilities aim at the target tile
        // alone.
        for (const Ref<Character>& struck : result.affectedChars) {
          if (BattleHex* at = struck->mapPosition.Get())
            attackAnimationTargets.push_back(&hexMapVisuals->TileAt(*at)->Object());
        }
      } else if (targetObject) {
        attackAnimationTargets.push_back(targetObject);
      }
      co_await HeroAttackAnimation(action, attackAnimationTargets);
    }
    co_await PerformAbilityScreenEffect(static_cast<int32_t>(ability.BaseData().screenEffectId));
  } else {
    // Without a figure there is nothing to animate, but the screen effect is still shown.
    co_await PerformAbilityScreenEffect(static_cast<int32_t>(ability.BaseData().screenEffectId));
  }
}

// The heroes that a spawn brought in fade in on their hexes; a caster that the spawn takes away fades out.
Task<> BattleManager::ShowSpawned(Ref<HeroAction> action, Weak<HeroVisuals> view) {
  const Ref<Character> hero = action->hero;
  const Ability& ability = *action->ability;
  // A spawn that brought nobody in keeps the caster as it is.
  const bool hasSpawned = !action->spawnedObjects.empty();
  // The caster standing first in the spawned list is the sign that the spawn takes it away.
  const bool left = hasSpawned && action->spawnedObjects.front() == hero;
  if (hasSpawned && !left) {
    for (const Ref<Character>& spawned : action->spawnedObjects) {
      BattleHex* at = spawned->mapPosition.Get();
      if (!at) continue;
      const auto object = hexMapVisuals->LoadTileContent(*at, *heroesManager);
      if (!object) continue;
      const auto spawnedView = object->Get<HeroVisuals>();
      if (const auto params = spawnedView->Animations()->AnimationParams()) {
        params->Object().GetOrAdd<RenderChilderenColor>()->FadeIn();
      }
      // The look is set both ways, so a hero spawned by a master through another ability has it
      // switched off.
      if (spawned->spawningMaster) {
        const bool cannibal = ability.Id() == Ability::SPAWN_ENEMY_CANNIBAL;
        spawnedView->Animations()->ToggleCannibal(cannibal);
        if (cannibal) spawnedView->Animations()->HeroRiseFromDeath();
      }
    }
    // The fades run side by side and are not awaited, so one wait serves however many heroes came.
    co_await WaitSeconds(1.5);
  } else if (left && view) {
    view->ShowBars(false);
    if (const auto params = view->Animations()->AnimationParams()) {
      co_await params->Object().GetOrAdd<RenderChilderenColor>()->FadeOut();
    }
    // Tested again, because the figure may have gone while the fade was awaited.
    if (view) view->Object().Destroy();
  }
}

Weak<HeroVisuals> BattleManager::FigureToAct(const Ref<Character>& hero) {
  if (const auto view = heroesManager->Find(*hero)) return view;
  // A living hero whose figure went astray still acts where it stands, so that what it does is seen.
  const auto view = heroesManager->TryGetHeroVisuals(hero);
  const BattleHex* at = hero->mapPosition.Get();
  // Only a figure that hangs elsewhere than on the map is moved, since one already there has its
  // place.
  if (view && at && view->Object().Parent() != &hexMapVisuals->Object()) {
    view->Object().SetParent(hexMapVisuals->Object());
    view->Object().SetWorldPosition(hexMapVisuals->TileAt(*at)->Object().WorldPosition());
    view->SetSortingRow(at->Row());
  }
  return view;
}

Task<> BattleManager::HeroAttackAnimation(Ref<HeroAction> action, std::vector<Weak<SceneObject>> targets) {
  // The figure is looked up afresh, and a hero without one simply has no blow to show.
  const auto view = heroesManager->Find(*action->hero);
  if (!view) co_return;
  co_await view->Animations()->HeroAttackAnimation(std::move(action), std::move(targets), hexMapVisuals);
}

// Decides whether a blow is shown close up. It needs exactly one target other than the actor, no
// battle object on either side, and neither a replay nor a derived action. Then a blow after which
// the other side has nobody standing is always shown.
bool BattleManager::ShouldPerformBattleSequence(const BattleEventArgs& args,
                                                const std::vector<Ref<Character>>& affected) const {
  const Ref<HeroAction>& action = args.action;
  if (!allowBattleSequence || affected.size() != 1 || IsReplayChoice() || action->IsDerivedAction()) return false;
  const Ref<Character>& target = affected.front();
  if (target == action->hero || target->IsDynamicBattleObject() || action->hero->IsDynamicBattleObject()) return false;
  const bool actedLocally = args.player.Get() == localPlayer;
  const BattlePlayer& otherSide = actedLocally ? battleInstance->EnemyPlayer() : battleInstance->LocalPlayer();
  bool otherSideStands = false;
  for (const Ref<Character>& hero : battleInstance->AllLiveHeroes()) {
    // The rules have already performed the blow, but the dead are not cleaned away yet, so life is
    // tested as well as presence in the list.
    if (hero->IsAlive() && &battleInstance->GetOwnerForHero(*hero) == &otherSide) otherSideStands = true;
  }
  if (!otherSideStands) return true;
  const HeroActionResultType rolled = action->actionResult.resultType;
  // The player's own critical is shown close up, whereas the same roll by the enemy is not while
  // the player's side still stands.
  if (actedLocally && !action->IsRetaliateAction() &&
      (rolled == HeroActionResultType::Miss || rolled == HeroActionResultType::Critical ||
       rolled == HeroActionResultType::Blocked)) {
    return true;
  }
  // An answering blow stays close up only if the blow before it left the focus on.
  return action->IsRetaliateAction() && battleSequenceManager->Focus();
}

void BattleManager::EndSequenceFocus(const BattleEventArgs& result) {
  // The focus is held for a coming retaliation, unless the ability has a derived one. It must be
  // settled first, as the top bar returns only without focus.
  const bool keep = result.willRelatliate && result.action && !result.action->ability->DerivedAbility();
  if (!keep) battleSequenceManager->SetFocus(false);
  // A blow that decided the battle leaves the bar hidden, as the end of the battle put it away.
  if (!isInLearning && !isGameOver && !battleSequenceManager->Focus()) topBar->SetActive(true);
}

// Effect 1 shakes with strength 1 and effect 2 with strength 3, and neither is waited for. Any
// other id, or a scene without a camera, passes one frame.
Task<> BattleManager::PerformAbilityScreenEffect(int32_t screenEffectId) {
  if ((screenEffectId == 1 || screenEffectId == 2) && battleCamera) {
    battleCamera->Shake(screenEffectId == 1 ? 1.f : 3.f, 20, 0.3f, 0.3f);
    co_return;
  }
  co_await NextFrame();
}

Task<> BattleManager::HandleSpecialEvent(Ref<BattleSpecialEvent> event) {
  switch (event->type) {
    case SpecialEventType::FireWallEffect:
      co_await WaitSeconds(1);
      // The scene is laid over the battle, which waits one second before the load and two after
      // asking for it.
      gameSceneManager->LoadScene("Initial Stage-FireWall", GameSceneLoadMode::Additive, LoadingCanvasMode::DontShow);
      co_await WaitSeconds(2);
      break;
    case SpecialEventType::Dialog: {
      const auto* dialog = dynamic_cast<const BattleSpecialEventDialog*>(event.Get());
      const auto story = characterStoryDialogViewModel.TryGet();
      // A dialog without lines, or with no view model to show it, is passed over and the turn goes
      // on.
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
    default:
      // A new event type needs its own case above, since an unknown one throws instead of being
      // skipped.
      throw std::out_of_range(
          Format("Couldn't find handle for special event type: {0}", static_cast<int>(event->type)));
  }
}

}  // namespace velmora
