#pragma once

#include <optional>
#include <vector>

#include "core/di/container.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/session/game_flow.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The army screen's tests: heroes to fill it with and a mine of the player's whose places they can take.
class ArmyTest : public ScreenTest {
 protected:
  using ScreenTest::ScreenTest;

  // Heroes of other kinds than the starting one, into the reserves.
  std::vector<Ref<Character>> Recruit(int count, std::optional<CharacterFaction> faction = std::nullopt) {
    std::vector<Ref<Character>> added;
    for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
      if (std::ssize(added) == count) break;
      if (data->type != CharacterTypes::CharacterTypeHero || data->id == STARTING_HERO) continue;
      if (faction && data->faction != *faction) continue;
      const Ref<Character> hero = Character::CreateWithBaseInitials(data->id);
      if (Me().AddCharacterToPlayer(hero, -1, true, true)) added.push_back(hero);
    }
    return added;
  }

  // The kingdom's forest mine, the player's and working: its five places take heroes of the forest's faction only.
  static OverworldLocation ForestMine() { return {11, 6, 2}; }
  static CharacterFaction ForestFaction() { return *GameConsts::Tiles::Mines::GetFactionForMine(ForestMine()); }
  Ref<Mine> OwnForestMine() {
    const Ref<Mine> mine = Me().GetOrCreatePlayerMine(ForestMine());
    mine->SetOwner(GetContainer().Resolve<GameFlow>().UserId(), false);
    mine->SetStatus(MineStatus::Working);
    return mine;
  }
};

}  // namespace
}  // namespace velmora
