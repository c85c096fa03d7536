/*
 * Checks how heroes gain, refuse and lose statuses, and how battle rules judge a party. Statuses
 * reach a hero directly, through its artifacts, through injected rules, or from the place being
 * viewed and the current season, and the tests read them back as ids or as changed stats. Most
 * cases define plain statuses first, because rules, artifacts and kinds refer to them by id. The
 * last tests cover the modifiers' texts, healing, status filters and the requirements a party must
 * meet. Stats start at 100, so a percentage can be read straight from the result.
 */
#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/json/archive.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/battle/effects/battle_rules_system.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/battle/effects/place_battle_rules.h"
#include "game/battle/effects/potential_status.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/places/scenery_battle_status_mapping.h"
#include "game/data/stages/saga_difficulties_config_object.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/maps/areas/random_area_data.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/map_ids.h"
#include "game/maps/overworld/overworld_map_data.h"
#include "game/maps/overworld/overworld_static_tile_data.h"
#include "game/player/player.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/player_data.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

using HeroStatusesTest = HeroTest;

// Keeps the order of the statuses, so comparing the ids also checks where a new status was placed.
std::vector<int32_t> Ids(const Character::Statuses& statuses) {
  return Select(statuses, [](const auto& status) { return status->Id(); });
}

TEST_F(HeroStatusesTest, StatusesReplaceNegateAndClear) {
  auto ground = PlainStatus();
  // The Location origin is what lets mud stay below, although haste negates it and calm clears it.
  ground.origin = StatusOriginTypes::Location;
  const int32_t mud = DefineStatus(ground);
  const int32_t slow = DefineStatus(PlainStatus());
  auto negating = PlainStatus();
  negating.negatesStatuses = {slow, mud};
  const int32_t haste = DefineStatus(negating);
  auto clearing = PlainStatus();
  clearing.clearsStatuses = {haste, mud};
  const int32_t calm = DefineStatus(clearing);

  const auto hero = HeroBuilder().Build();
  const auto add = [&](int32_t id) {
    hero->AddCharacterBattleStatus(CharacterBattleStatus(id, 0));
    return Ids(hero->activeBattleStatueses);
  };
  add(slow);
  // Shortened by hand so that adding slow again shows a fresh duration of 2. The repeated status
  // replaces the old one in its place and does not stack.
  hero->activeBattleStatueses[0]->remainingDuration = 1;
  add(mud);
  EXPECT_EQ(add(slow), (std::vector{mud, slow}));
  EXPECT_EQ(hero->activeBattleStatueses[1]->remainingDuration, 2);
  // The first haste is used up in negating slow and is not added itself. The second finds nothing
  // to negate and goes in front of mud.
  EXPECT_EQ(add(haste), (std::vector{mud}));
  EXPECT_EQ(add(haste), (std::vector{haste, mud}));
  // Clearing differs from negating: calm removes haste and is still added in the same call.
  EXPECT_EQ(add(calm), (std::vector{calm, mud}));

  // With no statuses for the hero's position, those that came from the ground are dropped and the
  // others remain.
  hero->RefreshCharacterPositionBattleStatuses({});
  EXPECT_EQ(Ids(hero->activeBattleStatueses), (std::vector{calm}));
}

TEST_F(HeroStatusesTest, ImmunityComesFromTheKindOrFromAnEffect) {
  const int32_t poison = DefineStatus(PlainStatus());
  const auto warded = HeroBuilder().Build();
  // The first source of immunity is a modifier on a worn artifact; the second, below, is the list
  // in the hero's kind.
  warded->SetArtifactToPosition(DefineArtifact(ArtifactTypes::Ring, ObjectRarity::Rare,
                                               {{.type = StatModifierTypes::ImmuneToStatus, .status = poison}}),
                                ArtifactPositions::Finger);
  const auto undead = HeroBuilder().Kind([&](auto& kind) { kind.immunities = {poison}; }).Build();
  // A dynamic battle object needs no such list, since its type alone keeps the status away.
  const auto totem =
      HeroBuilder().Kind([](auto& kind) { kind.type = CharacterTypes::CharacterTypeDynamicBattleObject; }).Build();

  // Both ways in are tried, a status added directly and one given by a rule of the place, because
  // immunity must stop each of them.
  for (const auto& hero : {warded, undead, totem}) {
    hero->AddCharacterBattleStatus(CharacterBattleStatus(poison, 0));
    hero->InjectOverworldBattleRules(std::vector{BattleRule::CreateGeneralScenaryRule(poison)},
                                     PlayerOptions::Attacker);
    EXPECT_TRUE(hero->activeBattleStatueses.empty());
    EXPECT_TRUE(hero->ActiveOverworldStatuses().empty());
  }
}

TEST_F(HeroStatusesTest, RulesGiveStatusesBySidePositionAndClass) {
  const int32_t forDefenders = DefineStatus(PlainStatus());
  const int32_t forCentre = DefineStatus(PlainStatus());
  const int32_t never = DefineStatus(PlainStatus());
  // A rule gives its status only if side, class and position all fit. The hero defends and is of
  // class 4, so the attackers' rule and the class 1 rule give nothing, and a Party rule gives no
  // status even though it names one.
  const std::vector<BattleRule> rules = {
      {.statId = forDefenders, .playerOptions = PlayerOptions::Defender},
      {.statId = never, .playerOptions = PlayerOptions::Attacker},
      {.classId = 4, .statId = forCentre, .type = BattleRuleType::Class, .position = 2},
      {.classId = 1, .statId = never, .type = BattleRuleType::Class},
      {.statId = never, .type = BattleRuleType::Party}};
  const auto hero = HeroBuilder().InParty(0).Build();

  hero->InjectOverworldBattleRules(rules, PlayerOptions::Defender);
  EXPECT_EQ(Ids(hero->ActiveOverworldStatuses()), (std::vector{forDefenders}));
  // The rules are not injected again: moving from slot 0 to slot 2 is enough for the rule bound to
  // position 2 to take effect.
  hero->SetPosition(2);
  EXPECT_EQ(Ids(hero->ActiveOverworldStatuses()), (std::vector{forDefenders, forCentre}));
}

TEST_F(HeroStatusesTest, TheViewedPlaceGivesItsSceneryStatusAtTheDifficultysLevel) {
  auto chill = PlainStatus();
  chill.origin = StatusOriginTypes::BattleMap;
  // The penalty sits on the level added here, so agility falls only if the hero gets this level
  // and not the first.
  chill.levels.push_back({.effects = {StatEffect(CharacterStats::Agility, ModifyTypes::Add, -30)}});
  Get<SceneryBattleStatusMapping>().mapping = {{DefineStatus(chill), {BattleScenery::Ice}}};
  // Level 7 lies beyond the levels this status has. The hero gets the last one, which Level()
  // reports as 1 because levels count from zero.
  Get<SagaDifficultiesConfigObject>().economy[SagaDifficulty::Hard].sceneryStatusLevel = 7;
  const auto area = MakeRef<RandomAreaData>();
  area->baseMapId = MAP_ID_DEADLANDS;
  area->battleScenery = BattleScenery::Ice;
  StaticData().randomAreas = {area};
  const auto hero = HeroBuilder().InParty(0).Build();
  {
    // The viewed map leads to the area with the same base map, the area to its Ice scenery, and
    // the mapping from there to the status: 100 - 30 = 70 agility. The effect ends with this
    // scope, without a call to refresh the hero.
    const ScopedViewingContext campaign(
        {.location = OverworldLocation(MAP_ID_DEADLANDS), .difficulty = SagaDifficulty::Hard},
        PlayerViewingContextSource::CampaignsManager);
    EXPECT_EQ(hero->Agility(), 70);
    EXPECT_EQ(hero->GetExternalOverworldScenaryStatus(0)->Level(), 1);
    EXPECT_FALSE(hero->GetExternalOverworldScenaryStatus(1));
    // A character built from a copy of the data with these arguments does not take on the viewed
    // place's status and keeps 100.
    EXPECT_EQ(Character(DeepCopy(hero->Data()), false, {}, true).Agility(), 100);
  }
  EXPECT_EQ(hero->Agility(), 100);
}

TEST_F(HeroStatusesTest, AHerosOwnSceneryStatusSuppressesTheGeneralRule) {
  // Both statuses belong to the same scenery. Because one kind of hero has its own rule for status
  // 9 there, the general rule for 9 is left out and only the one for 7 remains, listed after the
  // hero's own.
  Get<SceneryBattleStatusMapping>().mapping = {{7, {BattleScenery::IronMines}}, {9, {BattleScenery::IronMines}}};
  const int32_t miner =
      HeroBuilder().Kind([](auto& kind) { kind.scenaryStatuses = {{BattleScenery::IronMines, 9, 1}}; }).BaseId();

  EXPECT_EQ(PlaceBattleRules::Instance().BattleRulesForScenary(BattleScenery::IronMines),
            (std::vector{BattleRule::CreateScenaryRule(miner, 9, 1), BattleRule::CreateGeneralScenaryRule(7)}));
}

TEST_F(HeroStatusesTest, ATileHasTheSceneryOfItsStructureGroundOrMapAndItsLeaguesRules) {
  // Returns the same map for every id, so the scenery of the map is whatever the test puts into
  // it.
  struct Maps : IMapService {
    Ref<OverworldMapData> LoadMapData(int32_t) override { return map; }
    void SetGeneratedMapData(Ref<OverworldMapData> generated) override { map = generated; }
    void PurgeGeneratedMaps() override { map = {}; }
    Ref<OverworldMapData> map = MakeRef<OverworldMapData>();
  };
  Replace<IMapService, Maps>().map->battleScenery = BattleScenery::Barracks;
  PlaceBattleRules& places = PlaceBattleRules::Instance();
  OverworldStaticTileData tile(1, 1, MAP_ID_MIDLAND_PITS, OverworldTerrainBaseType::Grass, 1);
  // Grass has no scenery of its own, so the map's is used. The steps below add water and then a
  // mine to the same tile: the ground overrides the map, and the structure overrides the ground.
  EXPECT_EQ(places.TileToScenery(&tile), BattleScenery::Barracks);
  tile.baseType = OverworldTerrainBaseType::WaterCanal;
  EXPECT_EQ(places.TileToScenery(&tile), BattleScenery::Ship);
  tile.tileStructure = OverworldObject::MineGold;
  EXPECT_EQ(places.TileToScenery(&tile), BattleScenery::Mines);

  const auto league = MakeRef<ArenaLeagueData>(ArenaTypes::MidlandPits);
  league->cycle = MakeRef<ArenaCycle>();
  // The rules come from the player's current league of the arena type and count only on that
  // arena's map. Moving the tile to another map is enough to lose them.
  league->cycle->leagueRules = {BattleRule::CreateClassRequirement(4)};
  LocalPlayer().Data().currLeagues = {league};
  EXPECT_THAT(places.BattleRulesForTile(&tile), testing::Contains(league->cycle->leagueRules[0]));
  tile.location.mapID = MAP_ID_OASIS;
  EXPECT_THAT(places.BattleRulesForTile(&tile), testing::Not(testing::Contains(league->cycle->leagueRules[0])));
}

TEST_F(HeroStatusesTest, ASeasonBoostsItsHeroesInItsOwnColour) {
  // Without a config there is no season and no boosted hero, so clearing that one field ends the
  // season for both queries.
  struct Seasons : ISeasonManager {
    Ref<Season> CurrentSeason() const override { return config ? MakeRef<Season>(config) : nullptr; }
    bool IsHeroSeasonBoosted(int32_t id) const override { return config && Contains(config->boostedHeroes, id); }
    Ref<PlayerConsumableItem> SeasonalBrewItem() const override { return {}; }
    Task<bool> Refresh() override { co_return true; }
    bool IsRefreshing() const override { return false; }
    SeasonalChallengesData& GetSeasonalChallengesData() const override {
      // Throws so that an unexpected use of the challenges fails the test instead of passing
      // unnoticed.
      throw std::logic_error("Heroes need no challenges");
    }
    void HandleChallengeProgressRewardCollected(int32_t) override {}
    Ref<SeasonConfig> config = MakeRef<SeasonConfig>();
  };
  const HeroBuilder favoured;
  Seasons& seasons = Replace<ISeasonManager, Seasons>();
  // The locator may still hold the season manager from before the replacement, and the heroes
  // would then not see this season.
  ProjectServicesLocator::ClearCache();
  seasons.config->boostedHeroes = {favoured.BaseId()};
  seasons.config->boostBattleStatusId =
      DefineStatus(PlainStatus({StatEffect(CharacterStats::Strength, ModifyTypes::Mult, 20)}));
  // Timestamps count in milliseconds, so the season ends one minute from now.
  seasons.config->endDate = ToTimestamp(clock.Now()) + 60'000;

  const auto hero = favoured.Build();
  // 100 strength with 20% added gives 120. The hero of another kind, checked below, stays at 100.
  EXPECT_EQ(hero->Attack(), 120);
  EXPECT_EQ(hero->GetBoostStatus()->StatusData().color, "#0000FFFF");
  EXPECT_EQ(HeroBuilder().Build()->Attack(), 100);

  seasons.config = {};
  // The test refreshes the stats after ending the season, before it expects the boost to be gone.
  hero->RefreshStats();
  EXPECT_EQ(hero->Attack(), 100);
}

TEST_F(HeroStatusesTest, AnArtifactGivesItsOwnerAStatus) {
  auto blessing = PlainStatus();
  // Five levels leave room above the expected one, so the result of 2 cannot come from a limit at
  // the last level.
  blessing.levels.resize(5);
  const auto hero = HeroBuilder().Build();
  hero->SetArtifactToPosition(
      DefineArtifact(ArtifactTypes::Amulet, ObjectRarity::Rare,
                     {{.type = StatModifierTypes::SetOwnerStatus, .power = 2.9f, .status = DefineStatus(blessing)}}),
      ArtifactPositions::Neck);
  hero->RefreshStats();

  ASSERT_EQ(hero->ActiveOverworldStatuses().size(), 1u);
  // The power 2.9 is cut to level 2 and not rounded to 3.
  EXPECT_EQ(hero->ActiveOverworldStatuses()[0]->Level(), 2);
  EXPECT_TRUE(hero->ActiveOverworldStatuses()[0]->IsEquippedArtifact());
}

TEST_F(HeroStatusesTest, ABoostEndsOnTimeExceptInBattle) {
  const auto hero = HeroBuilder().Build();
  hero->Data()->boostType = 58;
  // 60,000 milliseconds ahead, which BoostSecondsLeft reports as 60.
  hero->Data()->boostEndTime = ToTimestamp(TimeProvider().Now()) + 60'000;
  EXPECT_EQ(hero->BoostSecondsLeft(), 60);
  EXPECT_TRUE(hero->IsBoosted());

  Wait(61);
  EXPECT_FALSE(hero->IsBoosted());
  // The end time has passed, but a hero marked as boosted for the battle keeps the boost.
  hero->battleBoosted = true;
  EXPECT_TRUE(hero->IsBoosted());
}

TEST_F(HeroStatusesTest, ModifiersAreJudgedAndWorded) {
  using enum ModifyTypes;
  struct Case {
    StatModifier modifier;
    BuffOrNerf verdict;
    std::string value;
    std::string label;
  };
  const int32_t bad = DefineStatus(PlainStatus());
  // The verdict does not simply follow the sign: a cooldown of -1 is a buff, while a damage change
  // of -10 is a nerf. Giving the owner the bad status is a nerf, and immunity to that same status
  // is a buff. Mult values are shown with a percent sign, and the status level is shown counting
  // from one, so a power of 1 reads LV.2.
  const Case cases[] = {
      {StatEffect(CharacterStats::Defense, Add, 2), BuffOrNerf::Buff, "+2.00", "DEFENSE"},
      {AbilityEffect(AbilityType::BoostAlly, AbilityParamTypes::Damage, Mult, -10), BuffOrNerf::Nerf, "-10.00%",
       "DAMAGE (ASSIST)"},
      {AbilityEffect(AbilityType::Move, AbilityParamTypes::Cooldown, Add, -1), BuffOrNerf::Buff, "-1.00",
       "COOLDOWN (MOVE)"},
      {AbilityEffect(AbilityType::Move, AbilityParamTypes::Range, Add, 1), BuffOrNerf::Buff, "+1.00", "RANGE (MOVE)"},
      {{.type = StatModifierTypes::SetOwnerStatus, .power = 1, .status = bad}, BuffOrNerf::Nerf, "LV.2", "+TESTED"},
      {{.type = StatModifierTypes::ImmuneToStatus, .status = bad}, BuffOrNerf::Buff, "", "IMMUNE TO TESTED STATUS"},
      {{StatModifierTypes::SkipTurn}, BuffOrNerf::None, "", "CAN'T ACT"}};
  for (const Case& c : cases) {
    const auto [value, label] = c.modifier.GetDisplayValues(nullptr);
    EXPECT_EQ(std::tuple(c.modifier.BuffOrNerfEffect(), value, label), std::tuple(c.verdict, c.value, c.label));
  }
}

TEST_F(HeroStatusesTest, HealingOverTimeScalesWithHealthAndCanBeCountered) {
  const auto hero = HeroBuilder().Kind([](auto& kind) { kind.health = 400; }).Build();
  const StatModifier regeneration{StatModifierTypes::ChangeHealthPercent, 0.25f};
  // A quarter of 400 health gives 100.
  EXPECT_EQ(regeneration.GetPowerAffectedByOwner(hero.Get(), false), 100);

  // The counter of -50% is aimed at BoostAlly, and it halves this healing from 100 to 50.
  Afflict(*hero, {{StatModifierTypes::CounterAbility, -50, ModifyTypes::Mult, {AbilityType::BoostAlly}}});
  EXPECT_EQ(regeneration.GetPowerAffectedByOwner(hero.Get(), false), 50);
  EXPECT_EQ(regeneration.GetPowerAffectedByOwner(hero.Get(), true), 12);
}

TEST_F(HeroStatusesTest, AGlobalStatusNeedsAllItsFilters) {
  const auto force = HeroBuilder().Build();
  const auto applies = [&](std::vector<StatusFilter> filters) {
    return PotentialStatus{{}, std::move(filters)}.ShouldApplyStatus(*force);
  };
  EXPECT_TRUE(applies({}));
  // The order of the two numbers matters, since the same pair reversed is refused on the next
  // line.
  EXPECT_TRUE(applies({StatusFilter{{4, 3}}}));
  EXPECT_FALSE(applies({StatusFilter{{3, 4}}}));
  // An empty list of filters accepts the hero, but a list that contains an empty filter does not.
  EXPECT_FALSE(applies({StatusFilter{{4}}, StatusFilter{}}));
}

TEST_F(HeroStatusesTest, TheFirstUnmetRequirementIsWorded) {
  const std::vector party = {HeroBuilder().Level(9).InParty(0).Build(), HeroBuilder().Level(15, 2).InParty(1).Build(),
                             HeroBuilder().InParty(2).Build()};
  // The dead third hero still stands in the party but does not count towards its size, which is
  // why the text below says 2/3.
  party[2]->Kill();
  const int32_t first = party[0]->BaseId();
  const auto atSlot = [](BattleRule rule, int32_t position, bool mayBeEmpty = false) {
    rule.position = position;
    rule.allowMissingPosition = mayBeEmpty;
    return rule;
  };
  const auto anyHero = BattleRule::CreateHeroRequirement(0);
  const auto pirates = BattleRule::CreateFactionRequirement(CharacterFaction::Pirates);
  // The first hero is level 9 and rank 1, the second level 15 and rank 2. A level that is too low
  // is worded before a rank that is too low. Hero requirements each use up a hero in turn: anyHero
  // takes the first hero, so the rule that names this hero finds it gone. A faction rule without a
  // slot covers the whole party, while one with a slot asks only about that slot and fails on an
  // empty one unless that is allowed.
  const std::pair<std::vector<BattleRule>, std::string> cases[] = {
      {{anyHero, anyHero, BattleRule::CreateClassRequirement(4), BattleRule::CreatePartyRequirement(2, 9, 1)}, ""},
      {{BattleRule::CreatePartyRequirement(3)}, "Party size 2/3"},
      {{BattleRule::CreatePartyRequirement(2, 10, 2)}, "Minimum LV 10"},
      {{BattleRule::CreatePartyRequirement(2, 1, 2)}, "Minimum Rank 2"},
      {{BattleRule::CreateHeroRequirement(first, 10)}, "LV 10  Tester required"},
      {{anyHero, BattleRule::CreateHeroRequirement(first)}, " Tester required"},
      {{pirates}, "Only Pirates heroes required"},
      {{atSlot(pirates, 4)}, "Pirates hero required"},
      {{atSlot(pirates, 4, true)}, ""},
      {{{.characterId = first, .type = BattleRuleType::ExcludeHero, .isRequirement = true}}, "Tester is not allowed"}};
  for (const auto& [rules, text] : cases)
    EXPECT_EQ(BattleRulesSystem::ValidatePartyDisplayText(rules, party, PlayerOptions::Attacker), text);

  const std::vector threeHeroes = {BattleRule::CreatePartyRequirement(3)};
  // With the last argument true, the same party meets the size of three that it missed above.
  // Checked for a defender, the rule is met without it.
  EXPECT_EQ(BattleRulesSystem::ValidateParty(threeHeroes, party, PlayerOptions::Attacker, true)[0],
            RequirementStatus::OK);
  EXPECT_EQ(BattleRulesSystem::ValidateParty(threeHeroes, party, PlayerOptions::Defender)[0], RequirementStatus::OK);
  EXPECT_EQ(ExtractPreferredBattlePositionsFromPartyRule(threeHeroes), (std::vector{1, 2, 3}));

  const std::vector slotRules = {pirates, atSlot(BattleRule::CreateClassRequirement(5), 1)};
  // The rule for slot 1 wins over the general faction rule although it is listed later. Slot 0 has
  // no rule of its own and falls back to the faction.
  EXPECT_EQ(ToFactionOrClassCellLimitForPosition(slotRules, 1).type, BattleRuleType::Class);
  EXPECT_EQ(ToFactionOrClassCellLimitForPosition(slotRules, 0).type, BattleRuleType::Faction);
}

}  // namespace

}  // namespace velmora
