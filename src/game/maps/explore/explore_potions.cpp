/*
 * Maps an item id to a healing or revival of the whole party and returns the matching alert text.
 */
#include "game/maps/explore/explore_potions.h"

#include "game/data/consts/battle_consts.h"
#include "game/player/configuration/game_configuration.h"
#include "game/player/player.h"

namespace velmora::ExplorePotions {

std::string Drink(Player& player, const HealingConfiguration& healing, int32_t itemId) {
  // One percent feeds both the healing and its text, so the two cannot differ.
  const auto healBy = [&player](float percent) {
    player.PartialHealParty(percent);
    return GameConsts::Healing::HealingAlertText(percent);
  };
  switch (itemId) {
    case 1:
      return healBy(healing.smallHpHealPercent);
    case 2:
      return healBy(healing.mediumHpHealPercent);
    case 3:
      return healBy(healing.bigHpHealPercent);
    case 9:
      // Revival comes first, so that the healing after it also reaches those just brought back.
      player.ReviveParty(healing.fullReviveHpHealPercent);
      player.PartialHealParty(healing.fullReviveHpHealPercent);
      return "Full Revive";
    case 10:
      player.ReviveParty(healing.reviveHpHealPercent);
      return "Revive";
    default:
      return "Heal";
  }
}

}  // namespace velmora::ExplorePotions
