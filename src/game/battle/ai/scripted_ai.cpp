/*
 * Replays a recorded battle by turning the record's current order into a HeroAction.
 * GetNewPlayerActionsForHero first validates the order, then checks that it names the hero whose
 * turn it is, and only then has FindBestActionForHero look up the ability and the hexes. These
 * steps read the order through CurrentOrder, which gives null when there is no record.
 */
#include "game/battle/ai/scripted_ai.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/battle/actions/hero_action.h"
#include "game/battle/board/battle_hex_map.h"
#include "game/battle/engine/battle_player.h"
#include "game/battle/records/battle_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {

Ref<HeroAction> ScriptedAI::GetNewPlayerActionsForHero(const Ref<Character>& hero) {
  // Must come before IsOrderFor, which dereferences the order and indexes the hero list without
  // checks of its own.
  if (!ValidateData()) {
    VortisanLogger::LogError("Could not validate data for hero");
    return {};
  }
  // An order given to whoever's turn it is would let a record claim what another hero did.
  if (!IsOrderFor(*hero)) {
    VortisanLogger::LogError(Format("Replay: The order is not for {0}, whose turn it is", hero->Name()));
    return {};
  }
  return FindBestActionForHero(hero);
}

bool ScriptedAI::IsOrderFor(const Character& hero) const {
  const BattleActionData& order = *CurrentOrder();
  const auto& heroes = ControlledPlayer().heroes;
  // The index is a place within one side's list, so the side has to match as well. The hero is
  // compared by address, not by id or name.
  return order.isPlayerHero == ControlledPlayer().isLocalPlayer && heroes[order.heroIndex].Get() == &hero;
}

const BattleActionData* ScriptedAI::CurrentOrder() const { return data ? data->CurrActionData() : nullptr; }

bool ScriptedAI::ValidateData() const {
  const auto refuse = [](std::string_view reason) {
    VortisanLogger::LogError(reason);
    return false;
  };
  const BattleActionData* order = CurrentOrder();
  if (!order) return refuse("Replay: Could not get action data");
  const auto& heroes = ControlledPlayer().heroes;
  if (!HasIndex(heroes, order->heroIndex)) return refuse("Replay: Invalid hero index");
  const Character& hero = *heroes[order->heroIndex];
  // A general ability need not be among the hero's own, as it is later given by its id alone.
  if (hero.FindAbility(order->abilityId) || Ability::IsGeneralAbility(order->abilityId)) return true;
  return refuse(Format("Replay: Hero {0} does not have the ability id - {1}", hero.Name(), order->abilityId));
}

Ref<HeroAction> ScriptedAI::FindBestActionForHero(const Ref<Character>& hero) {
  const BattleActionData* order = CurrentOrder();
  if (!order) return {};
  // The hero's own ability comes first; the general one is tried only when the hero has none with
  // this id.
  const Ref<Ability> ability = hero->FindAbility(order->abilityId);
  if (!ability) {
    if (Ability::IsGeneralAbility(order->abilityId))
      return HeroAction::HeroStaticAction(ControlledPlayer(), hero, order->abilityId);
    VortisanLogger::LogError("Could not find a matching ability to play");
    return {};
  }

  BattleHex* target = map.FindHex(order->position);
  if (!target) return {};
  auto action = MakeRef<HeroAction>(&ControlledPlayer(), hero, target, ability);
  if (ability->GetAbilityType() != AbilityType::Melee) return action;

  // A script leaves the melee cell at the origin where the battle is to pick it.
  BattleHex* strikeHex = map.FindHex(order->meleeDir);
  if (!strikeHex) return {};
  // The origin is also a real cell, so it counts as the chosen one only when it touches the
  // target. With the target 1 away it is used; with the target 4 away the field is left unset.
  if (order->meleeDir != OffsetCoord::ZERO || strikeHex->Distance(*target) == 1) action->meleeDirectionHex = strikeHex;
  return action;
}

}  // namespace velmora
