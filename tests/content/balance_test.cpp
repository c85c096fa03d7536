/*
 * Plays quick battles without a screen and checks who wins, to keep the shipped heroes, foes and
 * boards in proportion. Lists of character ids become armies of a given level, two armies become a
 * battle record, and the battle is run order by order until it ends, leaving its outcome in that
 * record. Some tests ask only that a fight ends, others count victories over repeated fights and
 * leave room for luck. The scripted intro battles are replayed from their recorded data instead.
 */
#include <cstdio>

#include "core/collections/list_functions.h"
#include "core/random/game_random.h"
#include "core/random/random_picks.h"
#include "core/text/format.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/records/battle_data.h"
#include "game/battle/scripted/scripted_battles.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/data/progression/character_progression_config.h"
#include "game/events/trials/ravezezo_definition_provider.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/custom_enemy_definition.h"
#include "game/player/player.h"
#include "support/shipped_game.h"

namespace velmora {
namespace {

using Ids = std::vector<int32_t>;
using testing::ElementsAre;

// No fight between equals comes near this many orders.
constexpr int32_t LONGEST_BATTLE = 1500;

// Gives the lowest rank whose highest level reaches `level`, so a level equal to a rank's maximum
// still belongs to that rank.
int32_t RankAt(int32_t level) {
  int32_t rank = 1;
  while (CharacterProgressionConfig::GetRankConfig(rank).maxLevel < level) ++rank;
  return rank;
}

Ref<Player> Army(const Ids& kinds, int32_t level) {
  const auto records = AutoBattleSystem::GenerateArmyCharacterData(kinds, level, RankAt(level), 0);
  // Serial ids follow the places in the army, counted from 1, and must be set before the player is
  // built from the records.
  for (const auto& record : records) record->serialId = record->positionIndex + 1;
  return MakeRef<Player>(records, false);
}

void PlayOut(const Ref<BattleInfo>& info) {
  const auto battle = MakeRef<Battle>();
  battle->PrepareForQuickBattle(info);
  // The action returns true once the battle is over. The limit turns a fight without end into a
  // failure, but the assertion leaves only this function: callers still go on to read the result.
  for (int32_t orders = 0; !battle->RunQuickBattleAction(); ++orders) ASSERT_LT(orders, LONGEST_BATTLE);
}

bool Wins(const Ids& ours, const Ids& theirs, int32_t level) {
  SCOPED_TRACE(Format("{0} against {1}", testing::PrintToString(ours), testing::PrintToString(theirs)));
  const auto info = MakeRef<BattleInfo>(Army(ours, level), Army(theirs, level), nullptr, BattleScenery::Village);
  PlayOut(info);
  EXPECT_NE(info->result, BattleInfoResult::Retreat);
  // Anything but a victory of the first army counts as not won.
  return info->result == BattleInfoResult::Victory;
}

// Each place is drawn on its own, so the same character may stand in a party more than once.
Ids Draw(const Ids& kinds, int32_t count) {
  Ids party(count);
  for (int32_t& kind : party) kind = RandomElement(kinds);
  return party;
}

Ids HeroesOf(ObjectRarity rarity) {
  return Select(Where(DataLoader::GetCharactersBaseData().charactersBase,
                      [&](const auto& kind) {
                        return kind->type == CharacterTypes::CharacterTypeHero && kind->charValue == rarity;
                      }),
                &CharacterBaseData::id);
}

using BalanceTest = ShippedGame;

TEST_F(BalanceTest, TheChampionsWinTheFirstIntroBattleAndFallInTheLast) {
  const auto play = [](const ScriptedBattleObject& script) {
    const auto info = MakeRef<BattleInfo>(script.GetBattleData(), nullptr, BattleType::Tutorial);
    PlayOut(info);
    EXPECT_FALSE(info->replayIssueFound);
    // Both indices must stand at the end of their lists: a battle that ended early would leave
    // recorded actions or values unused.
    EXPECT_EQ(info->data->actionsIndex, Count(info->data->actions));
    EXPECT_EQ(info->data->precalcIndex, Count(info->data->actionValueResults));
    return info;
  };
  EXPECT_EQ(play(IntroScriptedBattle())->result, BattleInfoResult::Victory);

  const auto last = play(IntroFinalScriptedBattle());
  EXPECT_FALSE(Exists(last->localPlayerStartingArmy, &Character::IsAlive));
  // Of the three enemies, exactly the middle one outlives the champions.
  EXPECT_THAT(Select(last->enemyPlayerStartingArmy, &Character::IsAlive), ElementsAre(false, true, false));
}

// Each fight has dice of its own, so that a change to one hero's kit or to the roster moves no other fight's rolls.
TEST_F(BalanceTest, BattlesBetweenAnyCharactersEnd) {
  const Ids everyone = Select(DataLoader::GetCharactersBaseData().charactersBase, &CharacterBaseData::id);
  int32_t fight = 0;
  for (int32_t round = 0; round < 150; ++round) {
    GameRandom::Seed(++fight);
    // Party sizes run from 1 to 5 and start over: round 4 fights with five a side, round 5 with
    // one. Who wins is ignored.
    const int32_t size = 1 + round % 5;
    Wins(Draw(everyone, size), Draw(everyone, size), GameRandom::NextIntInRange(1, 210));
  }
  // Healers, summoners and the hardy are the likeliest to outlast each other.
  for (int32_t stubborn : {106, 166, 162, 171, 122, 83, 142, 333, 353}) {
    GameRandom::Seed(++fight);
    Wins({stubborn, stubborn}, {stubborn, stubborn}, 60);
  }
}

TEST_F(BalanceTest, EachStartingHeroBeatsTheFirstRabbleAloneButNotItsBoss) {
  constexpr int32_t BANDIT = 300, WOLF = 302, GARRICK = 305, TRIES = 10;
  for (int32_t starter : {278, 279, 256}) {
    const auto victories = [&](int32_t foe) {
      int32_t count = 0;
      for (int32_t attempt = 0; attempt < TRIES; ++attempt) count += Wins({starter}, {foe}, 1);
      return count;
    };
    // The two weak foes are fought 10 times each, so a starter may lose 2 of the 20 fights;
    // against the boss one lucky win in 10 is allowed.
    EXPECT_GE(victories(BANDIT) + victories(WOLF), 2 * TRIES - 2) << starter;
    EXPECT_LE(victories(GARRICK), 1) << starter;
  }
}

TEST_F(BalanceTest, EveryBoardCanBeFoughtOnWithAllItsDefences) {
  for (const Ref<BattleData>& board : DataLoader::LoadBattleMaps().maps) {
    SCOPED_TRACE(board->internalName);
    const Ids walkers = {1, 5, 10, 20, 61};
    // The same five fight on both sides, and the map id picks the board. The outcome does not
    // matter, only that the battle ends there.
    const auto info = MakeRef<BattleInfo>(Army(walkers, 10), Army(walkers, 10), nullptr, board->scenery,
                                          BattleMapConfig{.mapId = board->mapId});
    info->battleLevel = 10;
    PlayOut(info);
  }
}

TEST_F(BalanceTest, ATrialStartsWithinReachOfNewHeroesAndEndsBeyondThem) {
  const Ids party = {278, 279, 256, 106, 100};
  for (const Ref<RavezezoDefinition>& trial : Get<RavezezoDefinitionProvider>().GetAll()) {
    const auto beats = [&](const RavezezoDefinition::LevelDefinition& level, int32_t partyLevel) {
      const auto& boss = *level.enemyArmy.waves.at(level.enemyArmy.mainWave);
      // Army() works out the rank from the level, so a boss with another rank in the data would be
      // fought here at the wrong strength.
      EXPECT_EQ(boss.rank, RankAt(boss.level));
      const auto info =
          MakeRef<BattleInfo>(Army(party, partyLevel), Army(boss.characterIds, boss.level), nullptr, trial->scenery);
      PlayOut(info);
      return info->result == BattleInfoResult::Victory;
    };
    EXPECT_TRUE(beats(trial->levelsDefinitions.front(), 10)) << trial->id;
    EXPECT_FALSE(beats(trial->levelsDefinitions.back(), 100)) << trial->id;
  }
}

class RarityBalanceTest : public ShippedGame, public testing::WithParamInterface<ObjectRarity> {};

// VELMORA_BALANCE_BATTLES asks for more battles a hero, and prints the win rates.
TEST_P(RarityBalanceTest, NoHeroIsUselessOrDominant) {
  const char* wanted = std::getenv("VELMORA_BALANCE_BATTLES");
  const int32_t battlesPerHero = wanted ? std::stoi(wanted) : 60;
  constexpr int32_t PARTY = 3;
  const Ids heroes = HeroesOf(GetParam());
  std::map<int32_t, std::vector<bool>> results;
  // Each round seats six heroes, so this many rounds give every hero the wanted battles on
  // average: 12 heroes at 60 battles make 120 rounds, or 720 seats.
  for (int32_t round = 0; round < battlesPerHero * Count(heroes) / (2 * PARTY); ++round) {
    const Ids six = RandomElements(heroes, 2 * PARTY);
    // Odd rounds are fought at level 8 and even ones at 60, so a hero's rate blends early and late
    // strength.
    const bool firstWins =
        Wins({six.begin(), six.begin() + PARTY}, {six.begin() + PARTY, six.end()}, round % 2 ? 8 : 60);
    // The first three places win with the first party, the rest when it does not: if firstWins is
    // false, place 4 gives false == false, a win.
    for (int32_t place = 0; place < Count(six); ++place) results[six[place]].push_back(firstWins == (place < PARTY));
  }
  for (const auto& [id, won] : results) {
    const double winRate = static_cast<double>(std::ranges::count(won, true)) / static_cast<double>(won.size());
    const std::string& name = DataLoader::GetCharactersBaseDataByID(id)->displayName;
    if (wanted) std::fputs(Format("{0,4} {1:f2} {2}\n", id, winRate, name).c_str(), stdout);
    // Rates from 0.23 to 0.77 pass, which for 60 battles means 14 to 46 wins.
    EXPECT_NEAR(winRate, 0.5, 0.27) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Content, RarityBalanceTest, testing::ValuesIn(OBJECT_RARITY_ORDER),
                         [](const auto& rarity) { return ToString(rarity.param); });

TEST_F(BalanceTest, RarerHeroesAreStronger) {
  // Rarities are compared two steps apart, where the gap should outweigh the luck of the draw; at
  // least 13 of 20 fights must be won.
  for (size_t step = 2; step < OBJECT_RARITY_ORDER.size(); ++step) {
    int32_t victories = 0;
    for (int32_t round = 0; round < 20; ++round)
      victories +=
          Wins(Draw(HeroesOf(OBJECT_RARITY_ORDER[step]), 3), Draw(HeroesOf(OBJECT_RARITY_ORDER[step - 2]), 3), 20);
    EXPECT_GT(victories, 12) << ToString(OBJECT_RARITY_ORDER[step]);
  }
}

}  // namespace
}  // namespace velmora
