#pragma once

#include <string_view>
#include "game/battle/effects/character_battle_status.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/game_static_data_container.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/player/player.h"
#include "support/hero_builder.h"
#include "support/test_game.h"

namespace velmora {

// A test game whose progression has round numbers and changes no stat. Every level takes 100 experience and gives an
// upgrade point, every fifth also a hero point. A rank spans ten levels (the last all the rest) and gives 2 upgrade
// points and a hero point; an ascension gives 3 upgrade points.
class HeroTest : public TestGame {
 protected:
  HeroTest();

  // Starts a new game when there is none yet.
  Player& LocalPlayer();
  Player& StartNewGame();
  // Builds a hero and adds it to the local player's roster.
  Ref<Character> Recruit(const HeroBuilder& builder);
  GameEconomyDataObject& Economy() { return *StaticData().gameEconomyDataObject; }
  void Wait(int32_t seconds) { clock.Advance(TimeSpan::FromSeconds(seconds)); }
  // Claims the reported errors that contain `text`, and counts them.
  int Reports(std::string_view text);

  // 10 damage, with ten levels of damage and of cooldown to buy.
  static AbilityBaseData Upgradable(AbilityType type);
  // Gives the hero a new battle status with these effects.
  static void Afflict(Character& hero, std::vector<StatModifier> effects);
};

}  // namespace velmora
