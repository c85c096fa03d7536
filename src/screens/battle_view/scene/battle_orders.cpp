/*
 * Turns taps on the battle map into hero actions. scene.playerHeroToAct is the hinge: while it is
 * null no order can be given. A press may start a wait that ends in precisionTarget, and the next
 * tap either cancels that wait, uses the target or gives a plain order. Tapped orders and the
 * defend button meet in ActionRequested, which offers the action to the battle and, once it is
 * taken, clears the selection and starts the sequence.
 */
#include "screens/battle_view/scene/battle_orders.h"

#include "core/async/waits.h"
#include "core/di/project_services_locator.h"
#include "game/battle/actions/hero_action.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/records/battle_action_data.h"
#include "game/battle/records/battle_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "screens/battle_view/card/battle_character_card.h"
#include "screens/battle_view/heroes/battle_queue_visuals.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/scene/battle_action_sequence.h"
#include "screens/battle_view/scene/battle_auto_play.h"
#include "screens/battle_view/scene/battle_scene_parts.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"

namespace velmora {
namespace {

constexpr char ENEMY_TURN[] = "Enemy's turn";
// The lesson's own words for the one order a scripted battle takes.
constexpr char TAP_THE_LIT_HEX[] = "Tap the lit hex";

}  // namespace

void BattleOrders::HeroSelected(Ref<Character> hero) {
  // Outside a running battle a chosen hero leaves the map and the card alone. A null hero still
  // goes on, so a selection can be cleared in any state.
  if (hero && scene.gameState != BattleSceneParts::GameState::Running) {
    scene.autoPlay->UpdateAutoBattlePanel();
    scene.OnLocalPlayerHeroSelectEvent(hero);
    return;
  }
  HexMapVisuals& map = *scene.hexMapVisuals;
  scene.battleQueueVisuals->UpdateQueue();
  if (!hero) {
    precisionTarget = nullptr;
    map.SelectionChanged(nullptr);
    scene.battleCharacterCard->HideCharacter();
    scene.skipButton->SetActive(false);
  } else {
    // A tap on the highlighted hero leads back to the one who awaits an order. If none does, hero
    // becomes null and the map and card stay as they are.
    if (hero == map.highlightedCharacter) hero = scene.playerHeroToAct;
    // Choosing the same hero again is skipped unless precisionTarget is set; then the selection is
    // made anew to leave the choice of a strike hex.
    if (hero && !(hero == map.highlightedCharacter && !precisionTarget)) {
      precisionTarget = nullptr;
      map.SelectionChanged(hero);
      if (!scene.isInLearning) {
        scene.battleCharacterCard->LoadCharacter(hero, scene.battleInstance->IsPlayerHero(*hero),
                                                 ProjectServicesLocator::TryLocate<ICharacterCardUIController>());
      }
      scene.skipButton->SetActive(hero == scene.playerHeroToAct && !scene.battleInfo->IsScripted());
    }
  }
  scene.autoPlay->UpdateAutoBattlePanel();
  scene.OnLocalPlayerHeroSelectEvent(hero);
}

void BattleOrders::ClearSelections() {
  // HeroSelected(nullptr) does not touch the hero to act, so it is cleared here.
  scene.playerHeroToAct = nullptr;
  HeroSelected(nullptr);
}

void BattleOrders::HexStartedClicking(BattleHex& hex) {
  if (scene.battleInfo->IsScripted() || precisionTarget || precisionPending) return;
  HexMapVisuals& map = *scene.hexMapVisuals;
  // The hold counts only while the hero to act is also the highlighted one, since the offered
  // abilities below are read from the map's current selection.
  if (!scene.playerHeroToAct || scene.playerHeroToAct != map.highlightedCharacter || !map.IsHexInRange(hex)) return;
  for (const Ref<Ability>& ability : *map.Find(hex)) {
    if (ability->GetAbilityType() != AbilityType::Melee) continue;
    precisionPending = true;
    precisionCoroutine = scene.host.StartRoutine(ShowPrecisionModeIfNeeded(&hex));
    return;
  }
}

Task<> BattleOrders::ShowPrecisionModeIfNeeded(BattleHex* hex) {
  // A tap that arrives after 0.2 seconds stops this wait and stays an ordinary one; after 0.5
  // seconds the hex becomes the target and the map shows where it can be struck from.
  co_await WaitSeconds(0.5);
  precisionPending = false;
  precisionTarget = hex;
  scene.hexMapVisuals->HighlightMeleeOptions(*hex);
}

void BattleOrders::HexClicked(BattleHex& hex) {
  // Stopped first, or the wait could end after this tap and set a target nobody is holding.
  if (precisionPending) {
    precisionCoroutine.Stop();
    precisionPending = false;
  }
  const Ref<Character>& hero = scene.playerHeroToAct;
  if (hero) {
    const auto* offered = scene.hexMapVisuals->Find(hex);
    if (offered && !offered->empty() && scene.hexMapVisuals->highlightedCharacter == hero) {
      Ref<HeroAction> order;
      if (precisionTarget) {
        // The held hex is the target and the tapped one the side it is struck from: hold B, then
        // tap A, and the blow lands on B from A.
        order = MakeRef<HeroAction>(scene.localPlayer, hero, precisionTarget, hero->MeleeAbility());
        order->meleeDirectionHex = &hex;
      } else {
        order = MakeRef<HeroAction>(scene.localPlayer, hero, &hex, offered->front());
        // A lesson's script names the hex that its blow is struck from.
        const BattleActionData* scripted = ScriptedOrder();
        if (scripted && order->ability->GetAbilityType() == AbilityType::Melee)
          order->meleeDirectionHex = ScriptedMeleeHex(*scripted);
      }
      // Cleared before the request, because a refused action returns without reaching
      // HeroSelected, which would otherwise clear it.
      precisionTarget = nullptr;
      ActionRequested(order);
      return;
    }
    if (!scene.battleInfo->IsScripted()) {
      Character* standing = hex.GetCharacter();
      // A hex with no order on it shows whoever stands there; an empty one falls back to the hero
      // to act.
      HeroSelected(standing ? RefTo(standing) : hero);
    } else {
      TellWhereTheOrderLies();
    }
  } else {
    TellItIsTheEnemysTurn();
  }
  precisionTarget = nullptr;
}

const BattleActionData* BattleOrders::ScriptedOrder() const {
  const BattleInfo& battleInfo = *scene.battleInfo;
  return battleInfo.IsScripted() && battleInfo.data ? battleInfo.data->CurrActionData() : nullptr;
}

// As the script's own blows are struck: a cell left at the origin, where it is not beside the target, leaves the
// choice to the battle.
BattleHex* BattleOrders::ScriptedMeleeHex(const BattleActionData& order) const {
  BattleHex* strikeHex = scene.battleInstance->Map().FindHex(order.meleeDir);
  BattleHex* target = scene.battleInstance->Map().FindHex(order.position);
  if (!strikeHex || !target) return nullptr;
  // A direction other than the origin is taken as it stands. The origin counts only at distance 1
  // from the target: at distance 3 the result is null.
  return order.meleeDir != OffsetCoord::ZERO || strikeHex->Distance(*target) == 1 ? strikeHex : nullptr;
}

void BattleOrders::HeroActing(const Ref<Character>& hero) {
  // Each change of acting hero allows one new answer; the same hero reported again does not.
  if (actingHero != hero) toldWhoseTurn = false;
  actingHero = hero;
}

void BattleOrders::TellItIsTheEnemysTurn() {
  if (scene.gameState != BattleSceneParts::GameState::Running || scene.isGameOver || toldWhoseTurn || !actingHero)
    return;
  if (scene.battleInstance->IsPlayerHero(*actingHero)) return;
  if (const auto view = scene.heroesManager->Find(*actingHero)) {
    view->FloatText(ENEMY_TURN, Color::WHITE);
    // Set only once the text was shown, so a hero without a view leaves the answer for a later
    // tap.
    toldWhoseTurn = true;
  }
}

void BattleOrders::TellWhereTheOrderLies() {
  if (scene.gameState != BattleSceneParts::GameState::Running || scene.isGameOver || toldWhereToTap ||
      !scene.playerHeroToAct)
    return;
  if (const auto view = scene.heroesManager->Find(*scene.playerHeroToAct)) {
    view->FloatText(TAP_THE_LIT_HEX, Color::WHITE);
    toldWhereToTap = true;
  }
}

void BattleOrders::SkipClicked() {
  if (scene.playerHeroToAct && !scene.isAnimating)
    ActionRequested(HeroAction::HeroDefendAction(*scene.localPlayer, scene.playerHeroToAct));
}

void BattleOrders::ActionRequested(Ref<HeroAction> action) {
  Battle& battle = *scene.battleInstance;
  // A refused order leaves the hero to act and the selection in place, so the player can try
  // another.
  if (!battle.AddHeroActionRequest(action)) {
    if (scene.battleInfo->IsScripted()) TellWhereTheOrderLies();
    return;
  }
  toldWhereToTap = false;
  if (const auto view = scene.heroesManager->Find(*action->hero)) view->SetReadyEffect(false);
  // Cleared before HeroSelected, whose panel update and select event then find no hero waiting.
  scene.playerHeroToAct = nullptr;
  HeroSelected(nullptr);
  if (BattleHex* target = action->targetHex.Get()) scene.hexMapVisuals->ActionAcceptedOnHex(*target);
  // What is played is the action the battle hands back, so player and hero are taken from it and
  // not from the request.
  const Ref<HeroAction> next = battle.NextAction();
  scene.sequence->PerformHeroAction(
      {.player = RefTo(&battle.GetOwnerForHero(*next->hero)), .hero = next->hero, .action = next});
  if (scene.isInLearning) analytics->ReportGenericEvent("TutorialBattleAction", {{"actionNo", battle.CurrAction()}});
}

}  // namespace velmora
