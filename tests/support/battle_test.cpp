/*
 * Builds the ground that battle tests stand on and runs battles three ways: without stopping, step
 * by step as the scene does, or one order at a time. The constructor swaps the game's ability and
 * hero data for the test content, Kind adds made-to-order heroes to it, and Army turns kinds into
 * a player. Stage then puts two armies into a BattleInfo, starts the shared `battle` and fills
 * `ours` and `theirs`, so Order, Play and TurnOf only work after it.
 */
#include "support/battle_test.h"

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/random/random_picks.h"
#include "core/text/format.h"
#include "game/battle/ai/scripted_ai.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_data.h"
#include "game/data/heroes/characters_ai_schemes.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "platform/files.h"

namespace velmora {

namespace {

template <class Record>
std::vector<Ref<Record>> Load(const char* file) {
  // The file has to exist and match the records exactly, because the JSON is read in strict mode.
  return FromJson<std::vector<Ref<Record>>>(*Files::Read(TestGame::ContentDir() / "battle" / file), JsonMode::Strict)
      .Value();
}

Ref<BattleData> Board(std::vector<OffsetCoord> local, std::vector<OffsetCoord> enemy, std::vector<HexData> terrain) {
  auto board = MakeRef<BattleData>(1, BattleScenery::Woods, BattleHexMap::MAP_WIDTH, BattleHexMap::MAP_HEIGHT);
  board->playerStartPositions = std::move(local);
  board->enemyStartPositions = std::move(enemy);
  board->specialHexes = std::move(terrain);
  return board;
}

}  // namespace

std::string BattleTest::Cell(const BattleHex& hex) { return Format("{0},{1}", hex.Col(), hex.Row()); }

BattleTest::BattleTest() {
  StaticData().abilitiesBaseData->abilitiesBase = Load<AbilityBaseData>("abilities.json");
  auto& statuses = StaticData().battleStatusesData->allStatuses;
  // Kept in a variable because both ends of the inserted range must come from one vector. These
  // statuses go in front of the ones already loaded, whereas the abilities above replace the whole
  // list.
  const auto ownStatuses = Load<CharacterBattleStatusData>("statuses.json");
  statuses.insert(statuses.begin(), ownStatuses.begin(), ownStatuses.end());
  // An empty catalogue has to stand here before the first Kind, which copies the previous
  // catalogue's list.
  StaticData().charactersBaseData = MakeRef<CharactersBaseData>();
  Kind({Skill::SLASH}, {1001, 11}, IMP).health = 20;
  StaticData().charactersAISchemes->aiSchemes.front()->actions = {1000, 1001, 1};
}

void BattleTest::SetUp() {
  TestGame::SetUp();
  Get<IPlayerViewingContextManager>().PushContext(PlayerViewingContext::DEFAULT_DONT_HEAL,
                                                  PlayerViewingContextSource::BattleManager);
}

// Ids up to FLY (3) count as ways to move. {SLASH} starts with 11, so it becomes {WALK, SLASH},
// while {FLY, BITE} stays as it is. An empty list gets WALK alone, and is tested first because
// front() needs an element.
CharacterBaseData& BattleTest::Kind(Ids abilities, Ids strategies, int32_t id) {
  if (abilities.empty() || abilities.front() > Skill::FLY) abilities.insert(abilities.begin(), Skill::WALK);
  const auto kind = MakeRef<CharacterBaseData>();
  // An explicit id does not advance the counter, so after the imp (500) the first kind without one
  // is still 3000.
  kind->id = id != 0 ? id : nextKindId++;
  kind->displayName = "Hero " + std::to_string(kind->id);
  kind->classId = 3;
  kind->health = kind->agility = 100;
  kind->power = kind->defense = 100;
  kind->baseXpMultiplier = 1;
  kind->shouldDisableArtifacts = true;
  kind->abilities = std::move(abilities);
  // There are at least four weights, and the ones that resize adds are zero, so the first ability
  // carries the whole weight.
  kind->abilityUpgradeWeights.resize(std::max<size_t>(kind->abilities.size(), 4));
  kind->abilityUpgradeWeights.front() = 1;
  // The scheme pushed below has the kind's own id, which is why ids must not repeat.
  kind->aiOptions = {{.scheme = kind->id}};
  StaticData().charactersAISchemes->aiSchemes.push_back(
      MakeRef<CharactersAIScheme>("", kind->id, std::move(strategies)));

  // The catalogue indexes itself on first use, so it is replaced rather than changed.
  const auto catalogue = MakeRef<CharactersBaseData>();
  catalogue->charactersBase = StaticData().charactersBaseData->charactersBase;
  catalogue->charactersBase.push_back(kind);
  StaticData().charactersBaseData = catalogue;
  // The catalogues share the record, so a caller may go on changing it through this reference,
  // even after further kinds are added.
  return *kind;
}

BattleTest::Ids BattleTest::DefineMotleyKinds() {
  using namespace Skill;
  const Ids brawler = {1000, 1001, 1};
  const Ids hunter = {1003, 1004, 1001, 1};
  const Ids archer = {12, 1000, 1002, 1001, 7, 6, 1};
  const std::vector<std::pair<Ids, Ids>> recipes = {
      {{SLASH, BANNER}, brawler},
      {{CLEAVE, BURST}, {1005, 11}},
      {{LANCE, BROOD}, brawler},
      {{NOVA}, {1001, 8, 1}},
      {{FLURRY}, {5, 1001, 1}},
      {{FLY, BITE}, hunter},
      {{DEVOUR}, brawler},
      {{SHOVE}, brawler},
      {{REAP}, brawler},
      {{FLY, SWOOP}, hunter},
      {{CORRUPT}, brawler},
      {{STUN}, brawler},
      {{SLASH, ARROW}, archer},
      {{SLASH, BLAST}, archer},
      {{SLASH, BEAM}, archer},
      {{SLASH, CHAIN}, archer},
      {{SLASH, BREATH}, archer},
      {{SLASH, INFERNO}, archer},
      {{SLASH, VENOM}, {9, 1002, 1001, 6, 1}},
      {{SLASH, CHARM}, archer},
      {{SLASH, MADDEN}, archer},
      {{SLASH, DOOM}, archer},
      {{SLASH, BLIGHT}, archer},
      {{SLASH, SNARE}, archer},
      {{SLASH, MEND}, {1000, 2001, 1001, 3, 1}},
      {{SLASH, CURE}, {1001, 2001, 1}},
      {{SLASH, BLESS}, {1001, 2000, 1}},
      {{SLASH, THIRST, HASTE}, {1001, 2000, 1, 2}},
      {{SLASH, SUMMON}, {1001, 3001, 1, 4, 10}},
  };
  const Ids classes = {1, 3, 4, 5};
  Ids kinds;
  for (const auto& [abilities, strategies] : recipes) {
    CharacterBaseData& kind = Kind(abilities, strategies);
    // Before the push, the size is this recipe's index, so reordering the recipes changes their
    // traits. Index 5 gets class 3 and agility 110; index 4 gets class 1, agility 100 and the
    // immunity. Classes and immunity both go round in fours, so the immune kinds are exactly those
    // of class 1.
    kind.classId = classes[kinds.size() % classes.size()];
    kind.agility = 90 + 10 * (Count(kinds) % 3);
    if (kinds.size() % 4 == 0) kind.abilityDamageImmunities = {AbilityDamageType::Corruption};
    kinds.push_back(kind.id);
  }
  return kinds;
}

Ref<Player> BattleTest::Army(const Ids& kinds, int32_t level) {
  const auto records = AutoBattleSystem::GenerateArmyCharacterData(kinds, level, 1, 0);
  // Serial ids follow position, so position 0 gets 1 in either army, and an id alone does not tell
  // the sides apart.
  for (const auto& record : records) record->serialId = record->positionIndex + 1;
  return MakeRef<Player>(records, false);
}

// The board has five starting cells a side, so `minHeroes` must not exceed 5, and `kinds` must not
// be empty. A kind can turn up more than once in a party.
Ref<BattleInfo> BattleTest::RandomBattle(const Ids& kinds, int32_t minHeroes) {
  const auto randomArmy = [&] {
    Ids party(GameRandom::NextIntInRange(minHeroes, 5));
    for (int32_t& kind : party) kind = RandomElement(kinds);
    return Army(party, GameRandom::NextIntInRange(1, 10));
  };
  // Drawn in a statement of its own because C++ leaves the order of evaluating arguments open;
  // this way the local army always takes its random numbers first.
  const Ref<Player> local = randomArmy();
  auto info = MakeRef<BattleInfo>(local, randomArmy(), nullptr, BattleScenery::Woods);
  info->data = Board({{0, 8}, {1, 8}, {3, 8}, {5, 8}, {6, 8}}, {{0, 0}, {1, 0}, {3, 0}, {5, 0}, {6, 0}}, {});
  // The random terrain is rolled once here and its unusual hexes are stored in the record, so each
  // battle fought from this record gets the same ground.
  const BattleHexMap generated(BattleMapConfig(), {});
  for (const BattleHex* hex : generated.AllHexes()) {
    if (hex->Type() != TileType::Standard) info->data->specialHexes.emplace_back(hex->Col(), hex->Row(), hex->Type());
  }
  return info;
}

void BattleTest::FightQuickly(const Ref<BattleInfo>& info) {
  const auto engine = MakeRef<Battle>();
  engine->PrepareForQuickBattle(info);
  while (!engine->RunQuickBattleAction()) {
  }
}

void BattleTest::WatchInScene(const Ref<BattleInfo>& info) {
  Battle engine;
  engine.StartBattle(info);
  // The handler only queues what the AI chooses; the loop below performs it. It refers to `engine`
  // and `info`, which both outlive the loop.
  engine.onHeroReadyToAct.Add([&](const BattleEventArgs& args) {
    engine.AddHeroActionRequest(
        ScriptedAI(*args.player, info->data, engine.Map()).GetNewPlayerActionsForHero(args.hero));
  });
  while (info->result == BattleInfoResult::NotSet) {
    if (engine.NextStatusResult()) {
      engine.PerformHeroStatusUpdate();
    } else if (engine.NextAction()) {
      engine.PerformHeroAbility(engine.NextAction());
    } else {
      engine.UpdateCooldownToNextCharacter();
      // Nothing was performed, only time moved on, so there are no dead to clear.
      continue;
    }
    engine.CleanAllDeadHeroes();
  }
}

BattleTest::Ids BattleTest::HealthOfAll(const BattleInfo& info) {
  // Local heroes come first, then enemies, so the results of two runs can be compared index by
  // index.
  Ids health = Select(info.localPlayerStartingArmy, &Character::CurrHealth);
  AddRange(health, Select(info.enemyPlayerStartingArmy, &Character::CurrHealth));
  return health;
}

void BattleTest::Stage(const std::vector<Placement>& local, const std::vector<Placement>& enemy,
                       std::vector<HexData> terrain) {
  const auto kindOf = [&](const Placement& hero) { return Kind(hero.abilities, hero.strategies).id; };
  // Built ahead of the enemy army so that local kinds are numbered first. Each placement gets a
  // new kind, even when two are alike.
  const Ref<Player> localArmy = Army(Select(local, kindOf));
  info = MakeRef<BattleInfo>(localArmy, Army(Select(enemy, kindOf)), nullptr, BattleScenery::Woods);
  info->data = Board(Select(local, &Placement::cell), Select(enemy, &Placement::cell), std::move(terrain));
  ours = info->localPlayerStartingArmy;
  theirs = info->enemyPlayerStartingArmy;
  Battle::RestartGame();
  // Fetched after the restart, so that `battle` is not left over from an earlier Stage.
  battle = Battle::Instance();
  battle->StartBattle(info);
}

void BattleTest::TurnOf(const Ref<Character>& hero) {
  for (const Ref<Character>& other : battle->AllLiveHeroes()) {
    if (other->CanActNow()) other->ResetCooldown(1);
  }
  // This must follow the loop, which may have set this hero's own cooldown to 1 as well.
  hero->ResetCooldown(0);
  battle->UpdateCooldownToNextCharacter();
}

Ref<HeroAction> BattleTest::Order(const Ref<Character>& hero, int32_t abilityId, OffsetCoord target,
                                  HeroActionResultType rolls) const {
  const Ref<Ability> own = hero->FindAbility(abilityId);
  // A hero without the ability gets one made on the spot, so a test can order what its kind was
  // not given.
  auto order = MakeRef<HeroAction>(&battle->GetOwnerForHero(*hero), hero, &At(target),
                                   own ? own : MakeRef<Ability>(abilityId, *hero));
  order->randomOdds = PrecalcRandomResults(rolls);
  // Comes after the line above, which overwrites all the odds. A roll of 0 lets the status take
  // hold.
  order->randomOdds.effectSuccess = 0;
  return order;
}

BattleTest::Ids BattleTest::Play(const Ref<HeroAction>& order) {
  TurnOf(order->hero);
  EXPECT_TRUE(battle->AddHeroActionRequest(order)) << order->ability->Name();
  Ids performed;
  while (const Ref<HeroAction> action = battle->NextAction()) {
    // Follow-up actions may arrive without rolls and get standard ones; rolls already worked out,
    // such as those an order brings, are kept.
    if (!action->randomOdds.didCalculate) action->randomOdds = PrecalcRandomResults(HeroActionResultType::Standard);
    performed.push_back(action->ability->Id());
    battle->PerformHeroAbility(action);
    battle->CleanAllDeadHeroes();
  }
  return performed;
}

void BattleTest::Afflict(Character& hero, int32_t statusId) {
  hero.AddCharacterBattleStatus(CharacterBattleStatus(statusId, 0, &hero));
}

}  // namespace velmora
