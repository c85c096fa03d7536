#include <gmock/gmock.h>

#include <set>

#include "app/game_setup.h"
#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "core/random/game_random.h"
#include "core/text/format.h"
#include "engine/animation/animator.h"
#include "engine/controls/slider.h"
#include "engine/driver/screen_reader.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/actions/hero_action.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/board/battle_hex.h"
#include "game/battle/board/battle_hex_map.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/battle/records/battle_data.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "journeys/battle_journey.h"
#include "journeys/late_game_driver.h"
#include "screens/battle_view/heroes/hero_battle_stats.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/map/tile_visuals.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/hero_animations.h"
#include "screens/ui/avatars/hero_widgets.h"

namespace velmora {
namespace {

// Battles of the shipped heroes, chosen for what they can do, fought by taps over the kingdom of a player well into
// the story, who commands auto battles and may retreat.
class BattleMovesJourney : public BattleJourney {
 protected:
  static constexpr int32_t PLAIN_BLOW = 10;

  BattleMovesJourney() : BattleJourney(LateGameDriverOptions()) {}
  void SetUp() override { Script("tap \"Continue\"\nwait KingdomScene/kingdomCanvas 20\nrun 1\n"); }

  // The acting abilities of a kind: those that are neither a way to move, nor passive, nor the general ones.
  static std::vector<Ref<Ability>> Acts(const Character& hero) {
    std::vector<Ref<Ability>> acts;
    for (const Ref<Ability>& ability : hero.Abilities()) {
      if (ability->IsMoveAbility() || ability->IsPassive() || Ability::IsGeneralAbility(ability->Id())) continue;
      if (ability->GetAbilityType() == AbilityType::Death) continue;
      acts.push_back(ability);
    }
    return acts;
  }

  // A hero kind whose one act is as asked.
  int32_t KindWhoseOneAct(const std::function<bool(const Ability&)>& is) {
    for (const Ref<CharacterBaseData>& kind : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
      if (kind->type != CharacterTypes::CharacterTypeHero) continue;
      const auto hero = MakeRef<Character>(kind->id, 10);
      const auto acts = Acts(*hero);
      if (acts.empty() || !is(*acts.front())) continue;
      // Besides it, at most the plain blow that every hero has at hand.
      if (acts.size() == 1 || (acts.size() == 2 && acts[1]->Id() == PLAIN_BLOW)) return kind->id;
    }
    return 0;
  }

  // Starts a battle over the home scene, and waits for its board.
  // Unless on a stored board, the board is laid at random.
  void Fight(const std::vector<int32_t>& ours, const std::vector<int32_t>& theirs, int32_t ourLevel = 30,
             int32_t theirLevel = 1, bool onStoredBoard = false) {
    const auto army = [](const std::vector<int32_t>& kinds, int32_t level) {
      const auto records = AutoBattleSystem::GenerateArmyCharacterData(kinds, level, 1, 0);
      for (const auto& record : records) record->serialId = record->positionIndex + 1;
      return MakeRef<Player>(records, false);
    };
    info = MakeRef<BattleInfo>(army(ours, ourLevel), army(theirs, theirLevel), nullptr, BattleScenery::Woods);
    if (onStoredBoard) {
      info->data = MakeRef<BattleData>(1, BattleScenery::Woods, BattleHexMap::MAP_WIDTH, BattleHexMap::MAP_HEIGHT);
      info->data->playerStartPositions = {{1, 8}, {3, 8}, {5, 8}};
      info->data->enemyStartPositions = {{1, 0}, {3, 0}, {5, 0}};
    }
    // The fight's own dice, whatever the late game's save drew before it.
    GameRandom::Seed(1);
    auto& orchestrator = driver.GetContainer().Resolve<IBattleOrchestrator>();
    orchestrator.PlayerPotentialBattle(info);
    orchestrator.StartBattle(true);
    Script("wait BattleScene/hud 20\n");
  }

  // A hex that the board offers the hero waiting for orders, with the ability it would use there.
  const BattleHex* Offered(const std::function<bool(const BattleHex&, const Ability&)>& wanted) {
    const HexMapVisuals& map = *Manager()->MapVisuals();
    for (const BattleHex* hex : Manager()->BattleInstance()->Map().AllHexes()) {
      const auto* abilities = map.Find(*hex);
      if (abilities && !abilities->empty() && Uncovered(*hex) && wanted(*hex, *abilities->front())) return hex;
    }
    return nullptr;
  }

  // Where a finger can reach the hex: not under the hero's card or the bars.
  bool Uncovered(const BattleHex& hex) {
    const auto sightings = engine::ScreenReader(driver.GetEngine()).Find(TileOf(hex));
    return !sightings.empty() && !sightings.front().coveredBy;
  }

  bool AreNeighbours(const BattleHex& a, const BattleHex& b) {
    for (const BattleHex* hex : Manager()->BattleInstance()->Map().GetNeighbors(a, true)) {
      if (hex == &b) return true;
    }
    return false;
  }

  Ref<BattleInfo> info;
};

bool IsArea(const Ability& ability) {
  return ability.RangeType() == AbilityRangeType::Area && ability.TargetOptions() == AbilityTargetOptions::EnemyHero;
}
bool IsHeal(const Ability& ability) {
  return ability.GetAbilityType() == AbilityType::BoostAlly && ability.Damage() < 0;
}
bool IsSummon(const Ability& ability) { return ability.GetAbilityType() == AbilityType::Spawn; }
bool IsMelee(const Ability& ability) {
  return ability.GetAbilityType() == AbilityType::Melee && ability.RangeType() == AbilityRangeType::Single;
}

TEST_F(BattleMovesJourney, AnAreaBlastAHealAndASummonAreEachOrderedByATapOnTheBoard) {
  const int32_t blaster = KindWhoseOneAct(IsArea);
  const int32_t healer = KindWhoseOneAct([](const Ability& a) { return IsHeal(a); }) ?: 106;
  const int32_t builder = 112;
  ASSERT_NE(blaster, 0);
  Fight({blaster, healer, builder}, {blaster, blaster, blaster}, 30, 30);
  // A wounded ally, for the healer to mend.
  const Ref<Character> wounded = info->localPlayerStartingArmy.front();
  wounded->SetCurrHealth(wounded->MaxHealth() / 3);
  bool blasted = false, healed = false, summoned = false;
  for (int turn = 0; turn < 40 && !(blasted && healed && summoned); ++turn) {
    if (!UntilOurTurn()) break;
    const Ref<Character> hero = Manager()->PlayerHeroToAct();
    const BattleHex* target = nullptr;
    if (hero->BaseId() == blaster && !blasted) {
      target =
          Offered([](const BattleHex& hex, const Ability& ability) { return hex.GetCharacter() && IsArea(ability); });
    } else if (hero->BaseId() == healer && !healed) {
      target = Offered([&](const BattleHex& hex, const Ability& ability) {
        return hex.GetCharacter() == wounded.Get() && IsHeal(ability);
      });
    } else if (hero->BaseId() == builder && !summoned) {
      target = Offered(
          [](const BattleHex& hex, const Ability& ability) { return !hex.GetCharacter() && IsSummon(ability); });
    }
    if (!target) {
      Script("tap \"DEFEND\"\n");
      continue;
    }
    const size_t figures = Manager()->Heroes()->Count();
    const int32_t health = wounded->CurrHealth();
    Character* struck = target->GetCharacter();
    const int32_t struckHealth = struck ? struck->CurrHealth() : 0;
    driver.Tap(TileOf(*target));
    driver.Run(0.8);
    if (hero->BaseId() == blaster && !blasted) {
      TakePicture(driver, "battle_area");
      UntilOurTurn();
      blasted = struck->CurrHealth() < struckHealth;
      EXPECT_TRUE(blasted);
    } else if (hero->BaseId() == healer && !healed) {
      TakePicture(driver, "battle_heal");
      UntilOurTurn();
      healed = wounded->CurrHealth() > health;
      EXPECT_TRUE(healed);
    } else {
      UntilOurTurn();
      TakePicture(driver, "battle_summon");
      summoned = Manager() && Manager()->Heroes()->Count() > figures;
      EXPECT_TRUE(summoned);
    }
  }
  EXPECT_TRUE(blasted && healed && summoned) << blasted << healed << summoned;
}

TEST_F(BattleMovesJourney, AHeldTapOnAnEnemyLetsThePlayerChooseTheSideToStrikeFrom) {
  const int32_t fighter = KindWhoseOneAct(IsMelee);
  ASSERT_NE(fighter, 0);
  Fight({fighter}, {fighter, fighter}, 30, 20);
  for (int turn = 0; turn < 20; ++turn) {
    ASSERT_TRUE(UntilOurTurn());
    const Ref<Character> hero = Manager()->PlayerHeroToAct();
    // An enemy to be reached by a walk, not one standing next to the hero already.
    const BattleHex* enemy = Offered([&](const BattleHex& hex, const Ability& ability) {
      return hex.GetCharacter() && IsMelee(ability) && !AreNeighbours(hex, *hero->mapPosition);
    });
    if (!enemy) {
      Script("tap \"DEFEND\"\n");
      continue;
    }
    Script(Format("hold {0} 0.7\n", TileOf(*enemy)));
    // The sides it may be struck from are lit; the last of them is the player's choice.
    const HexMapVisuals& map = *Manager()->MapVisuals();
    const BattleHex* side = nullptr;
    for (const BattleHex* hex : Manager()->BattleInstance()->Map().AllHexes()) {
      if (map.IsHexInRange(*hex) && AreNeighbours(*hex, *enemy)) side = hex;
    }
    ASSERT_NE(side, nullptr);
    TakePicture(driver, "battle_melee_sides");
    const int32_t health = enemy->GetCharacter()->CurrHealth();
    Character* struck = enemy->GetCharacter();
    driver.Tap(TileOf(*side));
    UntilOurTurn();
    EXPECT_EQ(hero->mapPosition.Get(), side);
    EXPECT_TRUE(!struck->IsAlive() || struck->CurrHealth() < health);
    return;
  }
  FAIL() << "no enemy came within a walk";
}

// A tap on an enemy that the hero cannot reach orders nothing: it only shows that enemy. A second tap on it, or a tap
// on an empty hex, gives the board back to the hero whose turn it is, with DEFEND.
TEST_F(BattleMovesJourney, ATapOnAnEnemyOutOfReachOnlyShowsItUntilTheNextTap) {
  const int32_t fighter = KindWhoseOneAct(IsMelee);
  ASSERT_NE(fighter, 0);
  Fight({fighter}, {fighter, fighter}, 30, 20);
  ASSERT_TRUE(UntilOurTurn());
  const Ref<Character> hero = Manager()->PlayerHeroToAct();
  const Ref<Battle>& battle = Manager()->BattleInstance();
  const HexMapVisuals& map = *Manager()->MapVisuals();
  const BattleHex* far = nullptr;
  const BattleHex* empty = nullptr;
  for (const BattleHex* hex : battle->Map().AllHexes()) {
    const auto* offered = map.Find(*hex);
    if ((offered && !offered->empty()) || !Uncovered(*hex)) continue;
    Character* standing = hex->GetCharacter();
    if (standing && !battle->IsPlayerHero(*standing)) far = hex;
    if (hex->IsAvailableForStanding()) empty = hex;
  }
  ASSERT_NE(far, nullptr) << "every enemy is within reach at the start";
  ASSERT_NE(empty, nullptr);
  const BattleHex* from = hero->mapPosition.Get();
  const int32_t action = battle->CurrAction();
  for (const BattleHex* back : {far, empty}) {
    driver.Tap(TileOf(*far));
    driver.Run(1);
    EXPECT_EQ(map.highlightedCharacter.Get(), far->GetCharacter());
    EXPECT_FALSE(driver.Sees("\"DEFEND\""));
    EXPECT_EQ(Manager()->PlayerHeroToAct(), hero);
    EXPECT_EQ(hero->mapPosition.Get(), from);
    EXPECT_EQ(battle->CurrAction(), action);
    driver.Tap(TileOf(*back));
    driver.Run(1);
    EXPECT_EQ(map.highlightedCharacter.Get(), hero.Get());
    EXPECT_TRUE(driver.Sees("\"DEFEND\""));
    EXPECT_EQ(battle->CurrAction(), action);
  }
  Script("tap \"DEFEND\"\n");
  driver.Run(1);
  EXPECT_GT(battle->CurrAction(), action);
}

TEST_F(BattleMovesJourney, AnAutoBattleRunsAtEverySpeedToItsEnd) {
  const int32_t blaster = KindWhoseOneAct(IsArea);
  Fight({blaster, blaster, blaster}, {blaster, blaster}, 30, 10);
  ASSERT_TRUE(UntilOurTurn());
  Script("tap \"AUTO\"\nwait autoBattleSpeedButton\nrun 1\n");
  // Each tap of the speed button goes on to the next speed, and round again.
  std::set<float> speeds;
  for (int tap = 0; tap < 3 && Manager(); ++tap) {
    speeds.insert(FrameLoop::Current().TimeScale());
    if (tap == 1) TakePicture(driver, "battle_auto_fast");
    for (int read = 0; read < 10 && ReadExplanation(); ++read) {
    }
    Script("tap autoBattleSpeedButton\nrun 1\n");
  }
  EXPECT_THAT(speeds, testing::ElementsAre(1.f, 1.5f));
  ASSERT_TRUE(ReadingUntilOver());
  EXPECT_NE(info->result, BattleInfoResult::NotSet);
  EXPECT_EQ(FrameLoop::Current().TimeScale(), 1);
}

// Seven enemies come in two waves. The first beaten, the title between the waves crosses it out, the board is laid
// anew for the second, and the battle is won only when both are beaten.
TEST_F(BattleMovesJourney, AnAutoBattleFightsBothWavesOfTheEnemy) {
  const int32_t blaster = KindWhoseOneAct(IsArea);
  const int32_t fighter = KindWhoseOneAct(IsMelee);
  Fight({blaster, blaster, blaster}, std::vector<int32_t>(7, fighter), 40, 1);
  ASSERT_EQ(info->enemyPlayerStartingArmiesCount, 2);
  ASSERT_TRUE(UntilOurTurn());
  const BattleManager* firstWave = Manager();
  Script("tap \"AUTO\"\n");
  ASSERT_TRUE(ReadingUntil("enemyWavesContainer", false, 120));
  ASSERT_TRUE(ReadingUntil("\"Victory\"", false, 30));
  TakePicture(driver, "battle_wave_won");
  EXPECT_EQ(info->RemainingEnemyArmies().size(), 1u);
  EXPECT_EQ(info->result, BattleInfoResult::Victory) << "as the wave's title says";
  // The board of the second wave, in a scene of its own.
  for (int frame = 0; frame < 60 * 10 && (Manager() == firstWave || !Manager()); ++frame) driver.Run(1.0 / 60);
  ASSERT_TRUE(Manager());
  EXPECT_EQ(info->result, BattleInfoResult::NotSet);
  EXPECT_EQ(Living(false).size(), 2u);
  ASSERT_TRUE(ReadingUntilOver());
  EXPECT_EQ(info->result, BattleInfoResult::Victory);
  EXPECT_TRUE(info->RemainingEnemyArmies().empty());
}

// A battle on a stored board leaves a record, which plays out on the board again to the same end.
TEST_F(BattleMovesJourney, TheRecordOfABattleOnAStoredBoardReplaysToTheSameEnd) {
  const int32_t blaster = KindWhoseOneAct(IsArea);
  const int32_t fighter = KindWhoseOneAct(IsMelee);
  Fight({blaster, blaster}, {fighter, fighter, fighter}, 20, 10, true);
  ASSERT_TRUE(UntilOurTurn());
  Script("tap \"AUTO\"\n");
  ASSERT_TRUE(ReadingUntilOver());
  ASSERT_NE(info->result, BattleInfoResult::NotSet);
  const Ref<BattleData> record = info->GetReplayData();
  ASSERT_TRUE(record);

  const auto replay = MakeRef<BattleInfo>(record, nullptr, BattleType::ReplayBattle);
  replay->playerBattleChoice = PlayerBattleChoice::ReplayBattle;
  auto& orchestrator = driver.GetContainer().Resolve<IBattleOrchestrator>();
  orchestrator.PlayerPotentialBattle(replay);
  orchestrator.StartBattle(true);
  Script("wait BattleScene/hud 20\nwait autoBattleIndicator\nrun 2\n");
  while (ReadExplanation()) {
  }
  TakePicture(driver, "battle_replay");
  ASSERT_TRUE(ReadingUntilOver());
  EXPECT_FALSE(replay->replayIssueFound);
  EXPECT_EQ(replay->result, info->result);
}

TEST_F(BattleMovesJourney, ARetreatAskedForAndConfirmedEndsTheBattle) {
  const int32_t fighter = KindWhoseOneAct(IsMelee);
  Fight({fighter}, {fighter, fighter, fighter}, 10, 30);
  ASSERT_TRUE(UntilOurTurn());
  Script("tap retreatButton\nwait \"RETREAT\"\n");
  TakePicture(driver, "battle_retreat");
  Script("tap \"RETREAT\"\ngone BattleScene/hud 20\n");
  EXPECT_EQ(info->result, BattleInfoResult::Retreat);
}

TEST_F(BattleMovesJourney, ARetreatDeclinedLeavesTheBoardToTheHeroWhoseTurnItIs) {
  const int32_t fighter = KindWhoseOneAct(IsMelee);
  Fight({fighter}, {fighter, fighter, fighter}, 10, 30);
  ASSERT_TRUE(UntilOurTurn());
  const Ref<Character> hero = Manager()->PlayerHeroToAct();
  Script("tap retreatButton\nwait \"RETREAT\"\ntap \"Stay\"\ngone \"RETREAT\"\n");
  const BattleHex* step = Offered([](const BattleHex& hex, const Ability&) { return !hex.GetCharacter(); });
  ASSERT_NE(step, nullptr);
  driver.Tap(TileOf(*step));
  driver.Run(2);
  EXPECT_EQ(hero->mapPosition.Get(), step);
  EXPECT_EQ(info->result, BattleInfoResult::NotSet);
}

// The figure of each hero on the board as the rules see it: standing while alive, down once dead, its bar at its
// health and its statuses on show.
void ExpectFiguresMatchTheRules(BattleManager& manager) {
  for (const Ref<Character>& hero : manager.BattleInstance()->AllLiveHeroes()) {
    SCOPED_TRACE(hero->DisplayName());
    const auto view = manager.Heroes()->Find(*hero);
    if (!hero->IsAlive()) {
      EXPECT_TRUE(!view || view->IsDying()) << "a dead hero still stands";
      continue;
    }
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->IsDying());
    const Animator& animator = *view->Animations()->AnimationParams()->Get<Animator>();
    EXPECT_NE(animator.StateTag(), "Dead") << animator.StateName();
    HeroBattleStats& stats = *view->BattleStats();
    const Slider& bar = *stats.Object().Find("healthBar")->Get<Slider>();
    EXPECT_TRUE(bar.Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(bar.MaxValue(), static_cast<float>(hero->MaxHealth()));
    EXPECT_FLOAT_EQ(bar.Value(), static_cast<float>(hero->CurrHealth()));
    std::vector<int32_t> lasting, shown;
    for (const Ref<CharacterBattleStatus>& status : hero->activeBattleStatueses) {
      if (status->remainingDuration > 0 && lasting.size() < stats.StatusSlots().size()) lasting.push_back(status->Id());
    }
    for (const auto& slot : stats.StatusSlots()) {
      if (slot->Object().IsActiveSelf()) shown.push_back(slot->Status()->Id());
    }
    EXPECT_EQ(shown, lasting);
  }
}

// Every hero of the roster and every enemy, in a battle of its own, plays each of its abilities once on the board, with
// a wounded twin beside it and three foes held where they stand. An ability is tapped where the board offers it first,
// after walks to bring it in; one that the board never offers first is ordered as a tap would order it, and named, for
// a player could never choose it, were it a hero's.
TEST_F(BattleMovesJourney, EveryHeroAndEnemyPlaysEachOfItsAbilitiesOnTheBoard) {
  const int32_t foe = KindWhoseOneAct(IsMelee);
  std::vector<std::string> untappable;
  for (const Ref<CharacterBaseData>& kind : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
    // The enemies' kinds too, whose art and effects are met on the same board.
    const bool isHero = kind->type == CharacterTypes::CharacterTypeHero;
    if (!isHero && kind->type != CharacterTypes::CharacterTypeEnemy) continue;
    SCOPED_TRACE(kind->displayName);
    Fight({kind->id, kind->id}, {foe, foe, foe}, 30, 30, true);
    const Ref<Character> subject = info->localPlayerStartingArmy.front();
    const Ref<Character> twin = info->localPlayerStartingArmy.back();
    // Shots and spells before blows, for a foe next to the hero holds them back; ways to move last.
    std::vector<Ref<Ability>> left;
    for (const int rank : {0, 1, 2}) {
      for (const Ref<Ability>& ability : subject->Abilities()) {
        if (ability->IsPassive() || ability->IsDeathAbility() || Ability::IsGeneralAbility(ability->Id())) continue;
        if (rank == (ability->IsMoveAbility() ? 2 : ability->GetAbilityType() == AbilityType::Melee ? 1 : 0))
          left.push_back(ability);
      }
    }
    int tries = 0;
    for (int turn = 0; turn < 40 && !left.empty(); ++turn) {
      ASSERT_TRUE(UntilOurTurn()) << left.front()->Name() << " not played before the battle ended";
      // The bars given time to run to their values.
      driver.Run(0.6);
      BattleManager& manager = *Manager();
      ExpectFiguresMatchTheRules(manager);
      if (manager.PlayerHeroToAct() != subject) {
        Script("tap \"DEFEND\"\n");
        continue;
      }
      // Whole again, but for the twin, and the foes held back; the board is asked again.
      for (const Ref<Character>& hero : manager.BattleInstance()->AllLiveHeroes()) {
        hero->SetCurrHealth(hero == twin ? hero->MaxHealth() / 3 : hero->MaxHealth());
        if (!manager.BattleInstance()->IsPlayerHero(*hero)) hero->ResetCooldown(1000);
        if (const auto view = manager.Heroes()->Find(*hero)) view->BattleStats()->ShowUpdate(false);
      }
      manager.MapVisuals()->SelectionChanged(subject);
      const BattleHex* tapped = nullptr;
      for (auto ability = left.begin(); ability != left.end() && !tapped; ++ability) {
        tapped = Offered([&](const BattleHex&, const Ability& first) { return &first == ability->Get(); });
        if (tapped) {
          SCOPED_TRACE((*ability)->Name());
          left.erase(ability);
          tries = 0;
          driver.Tap(TileOf(*tapped));
        }
      }
      if (!tapped && ++tries > 6) {
        // Still not offered first anywhere, after the walks that could have brought it in: ordered where it is
        // offered at all.
        const Ref<Ability> ability = left.front();
        for (BattleHex* hex : manager.BattleInstance()->Map().AllHexes()) {
          const auto* offered = manager.MapVisuals()->Find(*hex);
          if (!offered || std::ranges::find(*offered, ability) == offered->end()) continue;
          if (isHero) untappable.push_back(Format("{0}: {1}", kind->displayName, ability->Name()));
          left.erase(left.begin());
          tries = 0;
          manager.ActionRequested(
              MakeRef<HeroAction>(&manager.BattleInstance()->GetOwnerForHero(*subject), subject, hex, ability));
          tapped = hex;
          break;
        }
      }
      if (!tapped) {
        // Nothing left can be played from here: a step next to the nearest foe for a blow, else to two hexes
        // from it, near enough for a shot and not so near that a foe beside the hero holds it back.
        const int wanted = left.front()->GetAbilityType() == AbilityType::Melee ? 1 : 2;
        const BattleHex* step = nullptr;
        int best = 1000;
        for (const BattleHex* hex : manager.BattleInstance()->Map().AllHexes()) {
          const auto* offered = manager.MapVisuals()->Find(*hex);
          if (!offered || offered->empty() || !offered->front()->IsMoveAbility() || !Uncovered(*hex)) continue;
          int nearest = 1000;
          for (const Ref<Character>& foe : Living(false)) nearest = std::min(nearest, hex->Distance(*foe->mapPosition));
          if (std::abs(nearest - wanted) < best) best = std::abs(nearest - wanted), step = hex;
        }
        if (step) {
          driver.Tap(TileOf(*step));
        } else {
          Script("tap \"DEFEND\"\n");
        }
      }
      driver.Run(0.5);
    }
    EXPECT_THAT(left, testing::IsEmpty()) << left.front()->Name() << " was never offered";
    if (UntilOurTurn()) {
      driver.Run(0.6);
      ExpectFiguresMatchTheRules(*Manager());
    }
    TakePicture(driver, "roster_" + kind->charClass);
    // Its last act is played when it falls: the foes are let go at a hero on its last breath, and held again once it
    // has fallen, the twin kept whole meanwhile.
    if (std::ranges::any_of(subject->Abilities(), [](const Ref<Ability>& a) { return a->IsDeathAbility(); })) {
      subject->SetCurrHealth(1);
      for (const Ref<Character>& foe : Living(false)) foe->ResetCooldown(0);
      for (int frame = 0; frame < 60 * 120 && subject->IsAlive() && Manager(); ++frame) {
        twin->SetCurrHealth(twin->MaxHealth());
        if (Manager()->PlayerHeroToAct() && !Manager()->IsAnimating() && driver.Sees("\"DEFEND\"")) {
          Script("tap \"DEFEND\"\n");
        } else if (!ReadExplanation()) {
          driver.Run(1.0 / 60);
        }
      }
      EXPECT_FALSE(subject->IsAlive());
      for (const Ref<Character>& foe : Living(false)) foe->ResetCooldown(1000);
      twin->SetCurrHealth(twin->MaxHealth());
      ASSERT_TRUE(UntilOurTurn());
      Manager()->Heroes()->Find(*twin)->BattleStats()->ShowUpdate(false);
      driver.Run(0.6);
      ExpectFiguresMatchTheRules(*Manager());
      TakePicture(driver, "roster_fallen_" + kind->charClass);
    }
    Script("tap retreatButton\nwait \"RETREAT\"\ntap \"RETREAT\"\ngone BattleScene/hud 20\nrun 1\n");
  }
  // A kit's later ability is offered where the ones before it reach no foe. The one exception here: Evil Eye is for
  // foes above Pull the Strings' level, and these foes are of the hero's own.
  EXPECT_THAT(untappable, testing::ElementsAre("Zuzu Longmask: Evil Eye"));
}

// A new player whose party is worn out before the first stage's scouts loses to them, and comes home to the advice.
class DefeatJourney : public StageJourney {};

TEST_F(DefeatJourney, ALostStageEndsAtHomeWithTheAdviceOfTheDefeatPopup) {
  WalkToTheFirstScouts();
  for (const Ref<Character>& hero : Party().Party()) {
    if (hero) hero->SetCurrHealth(1);
  }
  Script("tap \"FIGHT\"\nwait BattleScene/hud 20\n");
  for (int turn = 0; turn < 30 && driver.GetContainer().Resolve<engine::SceneManager>().Find(BATTLE_SCENE); ++turn) {
    if (driver.Sees("\"DEFEND\"")) Script("tap \"DEFEND\"\n");
    driver.Run(1);
  }
  Script("wait \"Rank up your heroes\" 60\nwait \"EQUIP\"\n");
  TakePicture(driver, "defeat_after_stage");
  EXPECT_TRUE(driver.GetContainer().Resolve<engine::SceneManager>().Find(HOME_SCENE));
}

}  // namespace
}  // namespace velmora
