#pragma once

#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "support/test_game.h"

namespace velmora {

struct CharacterBaseData;

// The abilities and statuses of content/battle. Blows and shots do 20 damage, with accuracy 50 and critical chance 10.
namespace Skill {
enum : int32_t {
  MARCH = 0,
  WALK = 1,
  FLY = 3,
  SLASH = 11,
  ARROW = 31,
  BLAST = 40,
  MEND = 60,
  VANISH = 79,
  DEFEND = 100,
  SKIP = 101,
  INFERNO = 110,
  CORRUPT = 180,
  CLEAVE = 300,
  LANCE,
  BEAM,
  NOVA,
  CHAIN,
  BREATH,
  FLURRY,
  BITE,
  DEVOUR,
  SHOVE,
  REAP,
  SWOOP,
  SUMMON,
  BURST,
  BROOD,
  BANNER,
  BLESS,
  THIRST,
  VENOM,
  STUN,
  CHARM,
  MADDEN,
  DOOM,
  BLIGHT,
  HASTE,
  SNARE,
  CURE,
};
}  // namespace Skill

namespace Affliction {
enum : int32_t { PUPPET = 57, LIFE_LEECH = 67, POISONED = 70, STUNNED, BLIGHTED, RALLIED, SHIELDED, MAD, DOOMED };
}  // namespace Affliction

// Stages battles between heroes made to order. At level 1 each has 100 health, attack, defence and agility.
class BattleTest : public TestGame {
 protected:
  using Ids = std::vector<int32_t>;

  // The kind that is summoned and hatched.
  static constexpr int32_t IMP = 500;

  BattleTest();
  void SetUp() override;

  // "column,row", as the tests name a cell.
  static std::string Cell(const BattleHex& hex);

  // A new kind of hero. It walks unless its first ability is another way to move.
  CharacterBaseData& Kind(Ids abilities, Ids strategies = {1000, 1001, 1}, int32_t id = 0);
  // Between them they have every ability, and use every strategy.
  Ids DefineMotleyKinds();
  static Ref<Player> Army(const Ids& kinds, int32_t level = 1);
  // Five or fewer of these kinds on each side, on a generated board that is stored so that it can be replayed.
  static Ref<BattleInfo> RandomBattle(const Ids& kinds, int32_t minHeroes = 1);
  static void FightQuickly(const Ref<BattleInfo>& info);
  // Steps a record the way the battle scene does.
  static void WatchInScene(const Ref<BattleInfo>& info);
  static Ids HealthOfAll(const BattleInfo& info);

  struct Placement {
    OffsetCoord cell;
    Ids abilities = {Skill::SLASH};
    Ids strategies = {1000, 1001, 1};
  };
  // Starts `battle` on open ground with these heroes, who are then `ours` and `theirs`.
  void Stage(const std::vector<Placement>& local, const std::vector<Placement>& enemy,
             std::vector<HexData> terrain = {});
  BattleHex& At(OffsetCoord cell) const { return battle->Map().GetHexByCoord(cell); }
  // Makes it this hero's turn, ahead of everybody else.
  void TurnOf(const Ref<Character>& hero);
  // A plain hit unless other rolls are given; its status takes hold.
  Ref<HeroAction> Order(const Ref<Character>& hero, int32_t abilityId, OffsetCoord target,
                        HeroActionResultType rolls = HeroActionResultType::Standard) const;
  // Plays out the order with no luck in what follows from it, and returns the ids of the abilities performed.
  Ids Play(const Ref<HeroAction>& order);
  Ids Act(const Ref<Character>& hero, int32_t abilityId, OffsetCoord target) {
    return Play(Order(hero, abilityId, target));
  }
  static void Afflict(Character& hero, int32_t statusId);

  Ref<BattleInfo> info;
  Ref<Battle> battle;
  std::vector<Ref<Character>> ours;
  std::vector<Ref<Character>> theirs;

 private:
  int32_t nextKindId = 3000;
};

}  // namespace velmora
