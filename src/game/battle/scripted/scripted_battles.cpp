/*
 * Builds the fixed battles of the intro and the first tutorial as ordinary battle records. Each
 * script lists armies, start cells and orders, then the outcomes that the attacks take in the
 * order performed. Orders and outcomes are separate lists with different indices, so changing an
 * order can shift every outcome after it.
 */
#include "game/battle/scripted/scripted_battles.h"

#include "game/battle/records/battle_data.h"
#include "game/data/consts/battle_consts.h"
#include "game/data/heroes/character_data.h"

namespace velmora {

namespace {

constexpr bool PLAYER = true;
constexpr bool ENEMY = false;

using enum HeroActionResultType;

// Map id 0 marks the board as a stored one, not a generated one. The current engine version lets
// the script pass IsEngineVersionPlayable.
Ref<BattleData> NewScript(int32_t width, int32_t height) {
  auto script = MakeRef<BattleData>(0, BattleScenery::Ice, width, height);
  script->engineVersion = GameConsts::Battle::General::BATTLE_ENGINE_VERSION;
  return script;
}

Ref<CharacterData> Hero(int32_t baseId, int32_t level, int32_t rank) {
  return MakeRef<CharacterData>(baseId, level, rank, 0);
}

Ref<CharacterData> Champion(int32_t baseId) { return Hero(baseId, 210, 6); }

// The five champions of the intro, lined up on the last row.
Ref<BattleData> NewIntroScript(int32_t height) {
  Ref<BattleData> script = NewScript(5, height);
  script->playerHeroes = {Champion(166), Champion(111), Champion(131), Champion(109), Champion(105)};
  // One cell for each champion: the width of 5 has to match the five heroes above.
  for (int32_t col = 0; col < script->mapWidth; ++col) script->playerStartPositions.push_back({col, height - 1});
  return script;
}

// The value is a share of maximum health: 0.2 is a fifth and 1 is all of it.
ActionValueResult OfMaxHealth(float fraction) {
  return {.type = ActionValueType::PercentDamageFromMax, .percentDamage = fraction};
}

// Moves take no outcome, and retaliations take one of their own.
void AddOutcome(BattleData& script, HeroActionResultType result, const ActionValueResult& value) {
  // The two lists grow together, since one index serves both the roll and the wound of an attack.
  script.actionRandomResults.emplace_back(result);
  script.actionValueResults.push_back(value);
}

}  // namespace

// A new script class needs its own line here, or its name finds nothing.
Ref<ScriptedBattleObject> ScriptedBattleObject::Find(std::string_view name) {
  if (name == "IntroScriptedBattle") return MakeRef<IntroScriptedBattle>();
  if (name == "IntroFinalScriptedBattle") return MakeRef<IntroFinalScriptedBattle>();
  return {};
}

Ref<BattleData> IntroScriptedBattle::GetBattleData() const {
  Ref<BattleData> script = NewIntroScript(5);
  script->enemyHeroes = {Champion(24), Champion(65)};
  script->enemyStartPositions = {{1, 0}, {2, 0}};
  // An order gives side, hero index, ability, target cell and, for melee, the cell to strike from.
  // The first one moves hero 2 to {2, 2}, where the enemy then aims.
  script->actions = {
      {PLAYER, 2, 1, {2, 2}},
      {ENEMY, 0, 31, {2, 2}},
      {PLAYER, 2, 11, {1, 0}, {1, 1}},
      {PLAYER, 4, 40, {1, 0}},
  };
  // Four outcomes for four orders: the opening move takes none, and the third order takes two, its
  // own and the retaliation's.
  AddOutcome(*script, Standard, OfMaxHealth(0.2f));
  AddOutcome(*script, Standard, OfMaxHealth(0.4f));
  AddOutcome(*script, Miss, OfMaxHealth(0));  // the retaliation
  AddOutcome(*script, Standard, OfMaxHealth(1));
  return script;
}

Ref<BattleData> IntroFinalScriptedBattle::GetBattleData() const {
  Ref<BattleData> script = NewIntroScript(6);
  script->enemyHeroes = {Champion(24), Champion(900), Champion(65)};
  script->enemyStartPositions = {{1, 0}, {2, 0}, {3, 0}};
  // Index 8 is the last of the nine orders below; adding or removing an order means adjusting it.
  script->specialEvents = {MakeRef<BattleSpecialEvent>(8, SpecialEventType::FireWallEffect)};
  script->actions = {
      {PLAYER, 2, 1, {2, 3}},          {ENEMY, 2, 12, {2, 3}, {3, 2}}, {PLAYER, 1, 32, {3, 2}},
      {PLAYER, 3, 20, {1, 0}, {1, 1}}, {ENEMY, 1, 16, {2, 3}, {2, 2}}, {PLAYER, 0, 60, {2, 3}},
      {ENEMY, 0, 1, {3, 1}},           {PLAYER, 4, 40, {3, 1}},        {ENEMY, 0, 110, {2, 2}},
  };
  // Nine orders, less two moves, plus two retaliations, make nine outcomes.
  AddOutcome(*script, Standard, OfMaxHealth(0.3f));
  AddOutcome(*script, Standard, OfMaxHealth(0.6f));  // the retaliation
  AddOutcome(*script, Standard, OfMaxHealth(1));
  AddOutcome(*script, Standard, OfMaxHealth(0.4f));
  AddOutcome(*script, Miss, {});  // the retaliation
  AddOutcome(*script, Standard, OfMaxHealth(0.5f));
  // This order is aimed at {2, 3}, where the player's own hero 2 stands, hence the negative
  // damage.
  AddOutcome(*script, Standard, OfMaxHealth(-1));
  AddOutcome(*script, Standard, {.type = ActionValueType::FlatDamage, .flatDamage = 1500});
  AddOutcome(*script, Standard, OfMaxHealth(100));
  return script;
}

Ref<BattleData> BattleData::FirstBattle() {
  using enum TileType;
  Ref<BattleData> script = NewScript(7, 6);
  script->enemyHeroes = {Hero(64, 1, 1), Hero(901, 15, 1), Hero(64, 1, 1), Hero(900, 40, 18)};
  // The dragon waits a hex aside of the way down from the Frost Lord, so that its wings leave him in sight.
  script->enemyStartPositions = {{1, 0}, {4, 2}, {5, 0}, {3, 0}};
  script->playerHeroes = {Hero(20004, 40, 18), Hero(20001, 40, 18), Hero(20003, 40, 18)};
  script->playerStartPositions = {{1, 5}, {3, 5}, {5, 5}};
  script->specialHexes = {{2, 0, Stones}, {4, 0, Stones}, {6, 1, Trees}, {6, 2, Trees},
                          {6, 3, Stones}, {0, 3, Trees},  {0, 4, Trees}, {0, 5, Stones}};
  // heroIndex counts the heroes that a side still has. The enemy's closing 0 therefore means the
  // hero listed last, at {3, 0}, once the three before it have fallen.
  script->actions = {
      {PLAYER, 1, 0, {3, 3}},  {ENEMY, 2, 1, {5, 2}},          {PLAYER, 2, 12, {5, 2}}, {ENEMY, 1, 11, {3, 3}, {3, 2}},
      {PLAYER, 0, 60, {3, 3}}, {ENEMY, 0, 11, {1, 5}, {1, 4}}, {PLAYER, 1, 11, {3, 2}}, {ENEMY, 0, 40, {1, 5}},
      {ENEMY, 0, 40, {3, 3}},  {ENEMY, 0, 40, {5, 3}},         {ENEMY, 0, 79, {3, 0}},
  };
  // Sized from the orders, so they must be filled in first. Only the rolls are set here;
  // actionValueResults stays empty.
  script->actionRandomResults.assign(script->actions.size(), PrecalcRandomResults(HeroActionResultType::Standard));
  // These indices count outcomes, not orders. The two opening moves take none, so 0 belongs to the
  // third order, 1 to the fourth and 2 to the retaliation against it.
  script->actionRandomResults[2] = PrecalcRandomResults(Miss);
  script->actionRandomResults[6] = PrecalcRandomResults(Critical);
  return script;
}

}  // namespace velmora
