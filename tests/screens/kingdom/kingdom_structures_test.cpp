#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "core/text/enum.h"
#include "core/text/format.h"
#include "engine/controls/slider.h"
#include "engine/driver/screen_reader.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/data_loader.h"
#include "game/data/game_colors.h"
#include "game/data/game_static_data_container.h"
#include "game/heroes/character.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/player/energy/energy_data.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/saga/i_saga_progress_manager.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/story/stage_progress.h"
#include "game/progress/story/stars_flags.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/progress/unlocks/play_modes_manager.h"
#include "game/progress/unlocks/unlock_item_type.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/places/player_mine_data.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/session/game_flow.h"
#include "game/session/i_scene_navigation_service.h"
#include "game/session/scenes/scene_messages.h"
#include "game/session/signals/general_signals.h"
#include "game/tutorials/tutorial_type.h"
#include "journeys/saved_game.h"
#include "screens/kingdom/castle_screens.h"
#include "screens/kingdom/kingdom_hud.h"
#include "screens/kingdom/kingdom_structure.h"
#include "screens/kingdom/kingdom_structure_sprite_provider.h"
#include "screens/kingdom/kingdom_structure_view_models.h"
#include "screens/kingdom/level_up/castle_level_up.h"
#include "screens/ui/tables/benefits_assets_data.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/top_bar/top_panel.h"
#include "support/log_capture.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using Data = KingdomStructureSpriteDataObject;

// The entry of the highest level not above the one asked for wins, the last such in list order; below them all, the
// first entry's.
TEST(KingdomStructureSpriteProviderTest, TakesTheLastEntryAtOrBelowTheLevel) {
  const Data inOrder{
      .spriteByLevelCollection = {{KingdomStructureType::Castle, {{"one", 1}, {"three", 3}, {"five", 5}}}},
      .prefabByLevelCollection = {{KingdomStructureType::Castle, {{"five", 5}, {"one", 1}, {"three", 3}}}}};
  const KingdomStructureSpriteProvider provider(inOrder);
  const struct {
    int32_t level;
    std::string sprite;
  } cases[] = {{4, "three"}, {0, "one"}, {9, "five"}, {1, "one"}, {5, "five"}};
  for (const auto& each : cases) {
    EXPECT_EQ(provider.GetSpriteForKingdomStructure(KingdomStructureType::Castle, each.level), each.sprite)
        << each.level;
  }
  // Unsorted: at level 4 the 1 and the 3 qualify, and the 3 comes last.
  EXPECT_EQ(provider.GetTemplateForKingdomStructure(KingdomStructureType::Castle, 4), "three");
  // At level 0 nothing qualifies, so the first entry in the list stands.
  EXPECT_EQ(provider.GetTemplateForKingdomStructure(KingdomStructureType::Castle, 0), "five");
}

TEST(KingdomStructureSpriteProviderTest, ReportsAStructureWithoutPictures) {
  LogCapture log;
  const KingdomStructureSpriteProvider provider(Data{.spriteByLevelCollection = {{KingdomStructureType::Forge, {}}}});
  EXPECT_EQ(provider.GetSpriteForKingdomStructure(KingdomStructureType::Forge, 2), "");
  EXPECT_EQ(provider.GetTemplateForKingdomStructure(KingdomStructureType::Mine, 1), "");
  EXPECT_THAT(log.reports,
              testing::ElementsAre(testing::HasSubstr("Can not find sprite for kingdom structure Forge @ level 2"),
                                   testing::HasSubstr("Can not find prefab for kingdom structure Mine @ level 1")));
}

// A benefit's picture: a mine or camp level past either end takes the nearest picture, and an energy type or feature
// past the end of its list has none, at the plain scale, with a reported error.
TEST(BenefitsAssetsDataTest, ClampsPictureLevelsAndReportsAMissingPicture) {
  LogCapture log;
  const auto scaled = [](float x) { return BenefitsAssetsData::BenefitsAssetsDataItem{.scale = {x, x}}; };
  const BenefitsAssetsData pictures{.energyBenefits = {scaled(2)},
                                    .mineUpgradeBenefits = {scaled(1), scaled(2), scaled(3)},
                                    .expeditionUpgradeBenefits = {}};
  const std::vector<std::pair<int32_t, float>> levels = {{-1, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {10, 3}};
  for (const auto& [level, scale] : levels) {
    EXPECT_EQ(pictures.GetForMineUpgradeBenefit(level).scale.x, scale) << "level " << level;
  }
  EXPECT_EQ(pictures.GetForExpeditionUpgradeBenefit(4).scale.x, 1);
  EXPECT_EQ(pictures.GetForEnergyBenefit(EnergyType::World).scale.x, 2);
  const BenefitsAssetsData::BenefitsAssetsDataItem missing = pictures.GetForEnergyBenefit(EnergyType::Train);
  EXPECT_FALSE(missing.sprite);
  EXPECT_EQ(missing.scale.y, 1);
  EXPECT_FALSE(pictures.GetForFeatureBenefit(UnlockItemType::Forge).sprite);
  EXPECT_THAT(log.reports, testing::ElementsAre("TryGetIndex<BenefitsAssetsDataItem> out of bounds for index 3",
                                                "TryGetIndex<BenefitsAssetsDataItem> out of bounds for index 7"));
}

// The castle grows through its five pictures over its ten levels.
TEST(KingdomStructureSpriteProviderTest, ShipsACastlePictureForEveryLevel) {
  const KingdomStructureSpriteProvider provider;
  EXPECT_EQ(provider.GetSpriteForKingdomStructure(KingdomStructureType::Castle, 1), "kingdom/castle_1");
  EXPECT_EQ(provider.GetSpriteForKingdomStructure(KingdomStructureType::Castle, 11), "kingdom/castle_5");
  EXPECT_EQ(provider.GetTemplateForKingdomStructure(KingdomStructureType::Castle, 10), "kingdom/castle_level_5");
}

// A countdown bar stops at zero. The treasury's figures are its chest's milliseconds, which run negative once the chest
// is ready; a camp's remaining figure is progress, not time, and means nothing once its own seconds have run out.
TEST(KingdomProgressDataTest, ACountdownBarStopsAtZero) {
  const struct {
    KingdomStructureType type;
    KingdomProgressData data;
    int64_t shown;
  } cases[] = {
      {KingdomStructureType::Treasury, {.remaining = 90'500, .total = 3'600'000}, 90},
      {KingdomStructureType::Treasury, {.remaining = -4'000, .total = 3'600'000}, 0},
      {KingdomStructureType::Expedition, {.remaining = 40'000, .total = 90'000, .secondsLeft = 75}, 75},
      {KingdomStructureType::Expedition, {.remaining = 40'000, .total = 90'000, .secondsLeft = 0}, 0},
      {KingdomStructureType::Expedition, {.remaining = 40'000, .total = 90'000, .secondsLeft = -30}, 0},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(each.data.TimerSeconds(each.type), each.shown)
        << EnumName(each.type) << " " << each.data.remaining << " " << each.data.secondsLeft;
  }
}

class KingdomSceneTest : public ScreenTest {
 protected:
  // The scene asks the arena's server for its cycle, which does not answer that call yet.
  KingdomSceneTest() { driver.Allow("dedovo-event-initSession"); }
  KingdomSceneTest(int width, int height) : ScreenTest(DateTime::Now(), width, height) {
    driver.Allow("dedovo-event-initSession");
  }

  // The forest's mine, opened by its story stage, with the first hero guarding it and digging.
  Ref<Mine> OpenTheForestMine() {
    StartNewPlayer();
    const std::string opening =
        GetContainer().Resolve<IUnlockConditionsManager>().UnlockStageId(KingdomStructureMineType::Forest);
    GetContainer().Resolve<IGameProgressManager>().CompleteStage(
        {.stageID = opening, .starsFlags = StarsFlags::StageCompleted});
    const OverworldLocation at{11, 6, 2};
    const Ref<Mine> mine = Me().GetOrCreatePlayerMine(at);
    mine->SetOwner(GetContainer().Resolve<GameFlow>().UserId(), false);
    const Ref<Character> guard = Me().AllCharacters().front();
    Me().UpdateCharacterInfo(guard, 0, CharacterWorldStatus::Mining, at);
    mine->SetDefenders(Character::ToCharacterData(std::vector{guard}));
    mine->SetStatus(MineStatus::Working);
    // The castle's lesson and the mine's have been met on the way.
    PassLessons({TutorialType::KingdomCastle, TutorialType::GoldMine});
    return mine;
  }

  int32_t CountVisits(int32_t id) const {
    const std::vector<int32_t>& visited = Me().Data().visitedKingdomStructures;
    return static_cast<int32_t>(std::ranges::count(visited, id));
  }
};

TEST_F(KingdomSceneTest, ANewPlayersBuildingsAreLockedUntilTheirStagesAndTheTreasuryGlows) {
  StartNewPlayer();
  LoadScene("KingdomScene");
  driver.Run(1.5);
  TakePicture(driver, "kingdom_new");
  // The forge opens with a story stage and says which.
  EXPECT_TRUE(driver.Sees("forge/padlock"));
  EXPECT_TRUE(driver.Sees("forge/titleContainer/title"));
  driver.Tap("forge/button");
  driver.Wait("\"*TO UNLOCK*\"");
  EXPECT_EQ(CountVisits(static_cast<int32_t>(KingdomStructureType::Forge)), 0);
  // The treasury is never locked, and glows until it is visited.
  EXPECT_FALSE(driver.Sees("treasury_building/padlock"));
  EXPECT_TRUE(driver.Sees("treasury_building/glow"));
  EXPECT_FALSE(driver.Sees("castle/glow"));
  // The castle counts the missions that lead to its next level. It wears the picture of its level without the clouds
  // that its own screens show around it.
  driver.Wait("\"*/* Missions\"");
  EXPECT_FALSE(driver.Sees("castle/cloudLeft"));
  EXPECT_EQ(
      driver.GetEngine().Scenes().ActiveScene()->Root().Find("castle/button")->Get<Image>()->GetSprite()->Address(),
      "kingdom/castle_1");
}

// A locked building at the top of the view shows its bubble where the top bar leaves all of it in sight.
TEST_F(KingdomSceneTest, ALockedBuildingsBubbleStaysBelowTheTopBar) {
  StartNewPlayer();
  LoadScene("KingdomScene");
  driver.Run(1.5);
  driver.Tap("mine_tainted/button");
  driver.Wait("mine_tainted/tooltip");
  driver.Run(0.2);
  const SceneObject& root = driver.GetEngine().Scenes().ActiveScene()->Root();
  const Rect bubble = root.Find("mine_tainted/tooltip")->ScreenRect();
  const Rect bar = root.Find("topPanel")->Get<TopPanel>()->Strip()->ScreenRect();
  EXPECT_LT(bubble.Intersection(bar).Height(), 1.0f);
}

// A locked building at a side of the view shows its bubble where the side leaves all of its words in sight, its tail
// pointing at the building.
TEST_F(KingdomSceneTest, ALockedBuildingsBubbleStaysInsideTheSidesOfTheScreen) {
  StartNewPlayer();
  LoadScene("KingdomScene");
  driver.Run(1.5);
  const Rect screen = driver.GetEngine().GetViewport().ScreenRect();
  for (const char* mine : {"mine_midland", "mine_desert"}) {
    SCOPED_TRACE(mine);
    driver.Tap(std::string(mine) + "/button");
    driver.Wait(std::string(mine) + "/tooltip");
    driver.Run(0.2);
    const SceneObject& root = driver.GetEngine().Scenes().ActiveScene()->Root();
    const Rect bubble = root.Find(std::string(mine) + "/tooltip")->ScreenRect();
    EXPECT_GE(bubble.min.x, screen.min.x);
    EXPECT_LE(bubble.max.x, screen.max.x);
    // Moved in, it still points at its building.
    const float building = root.Find(std::string(mine) + "/button")->ScreenRect().Center().x;
    const float tail = root.Find(std::string(mine) + "/tooltip/tail")->ScreenRect().Center().x;
    EXPECT_LT(std::abs(tail - building), std::abs(bubble.Center().x - building) - 50);
  }
}

TEST_F(KingdomSceneTest, TappingABuildingRemembersTheVisitOnce) {
  StartNewPlayer();
  LoadScene("KingdomScene");
  driver.Run(1.5);
  driver.Tap("treasury_building/button");
  driver.Run(1.5);
  EXPECT_EQ(CountVisits(static_cast<int32_t>(KingdomStructureType::Treasury)), 1);
  EXPECT_FALSE(driver.Sees("treasury_building/glow"));
  driver.Back();
  driver.Run(0.5);
  driver.Tap("treasury_building/button");
  driver.Run(0.5);
  EXPECT_EQ(CountVisits(static_cast<int32_t>(KingdomStructureType::Treasury)), 1);
}

// Once visited, an empty treasury asks for a chest with its red mark, on the corner of its own picture.
TEST_F(KingdomSceneTest, ABuildingsRedMarkStandsOnItsPicture) {
  StartNewPlayer();
  LoadScene("KingdomScene");
  driver.Run(1.5);
  driver.Tap("treasury_building/button");
  driver.Run(1);
  driver.Back();
  driver.Wait("treasury_building/notification");
  const ScreenReader screen(driver.GetEngine());
  const Rect mark = screen.Find("treasury_building/notification").front().rect;
  const Rect building = screen.Find("treasury_building/button").front().rect;
  EXPECT_TRUE(building.Contains(mark.Center())) << driver.Look();
}

// The glow of a building not yet visited brightens and fades at one size, so that a window draws it from one picture;
// a visit puts it out and stops its clip.
TEST_F(KingdomSceneTest, AnUnvisitedBuildingsGlowPulsesAtOneSizeUntilItIsVisited) {
  StartNewPlayer();
  LoadScene("KingdomScene");
  driver.Run(1.5);
  const SceneObject& root = driver.GetEngine().Scenes().ActiveScene()->Root();
  const Weak<SceneObject> glow = root.Find("treasury_building/glow");
  const Weak<Animator> animator = root.Find("treasury_building/kingdomStructureNewIndication")->Get<Animator>();
  ASSERT_TRUE(glow && animator);
  EXPECT_TRUE(animator->IsEnabled());
  EXPECT_EQ(animator->StateName(), "Glow");
  const Vector2 size = glow->pose.scale;
  const float light = glow->pose.tint.a;
  driver.Run(0.4);
  EXPECT_NE(glow->pose.tint.a, light);
  EXPECT_EQ(glow->pose.scale, size);

  driver.Tap("treasury_building/button");
  driver.Run(1.5);
  EXPECT_FALSE(glow->IsActiveSelf());
  EXPECT_FALSE(animator->IsEnabled());
}

// At both window sizes.
class KingdomSceneLookTest : public KingdomSceneTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  KingdomSceneLookTest() : KingdomSceneTest(GetParam().first, GetParam().second) {}
};

// A camp's countdown is read on the land, which is drawn smaller than the screens: it stands on its bar whole and at
// the look's smallest size or above, where its hours, minutes and seconds in full were written far below it.
TEST_P(KingdomSceneLookTest, AnExpeditionsCountdownIsReadOnItsBarAtTheLooksSmallestSize) {
  StartNewPlayer();
  const auto [woods, explorer] = SendAnExplorerToTheWoods();
  LoadScene("KingdomScene");
  driver.Run(1.5);
  // Once looked at, the camp shows its bar instead of its glow.
  driver.Drag("kingdomScroll", {0, 400});
  driver.Tap("expedition_haunted_woods/button");
  driver.Wait(Format("\"{0} Lv.*\"", woods->Data().name));
  driver.Back();
  driver.Wait("expedition_haunted_woods/progressBar/progressBarTimerVisuals", 3);
  driver.Run(1);
  TakePicture(driver, "kingdom_expedition_countdown_" + std::to_string(GetParam().first));
  const auto shown =
      engine::ScreenReader(driver.GetEngine()).Find("expedition_haunted_woods/progressBar/progressBarTimerVisuals");
  ASSERT_EQ(shown.size(), 1u);
  const Text& countdown = *shown[0].object->Get<Text>();
  ASSERT_FALSE(countdown.GetText().empty());
  const TextFit fit = countdown.Fit();
  const float onScreen = fit.fontSize * shown[0].rect.Width() / shown[0].object->Size().x;
  EXPECT_GE(onScreen, 22) << countdown.GetText();
  EXPECT_FALSE(fit.overflows) << countdown.GetText();
}

// The land fills the window at either shape, up to the top bar, however far the player zooms out and wherever he
// drags it, where a window taller than the phone's showed bands of night above and below it.
TEST_P(KingdomSceneLookTest, TheLandCoversTheScreenUnderTheTopBarZoomedOutAndDraggedToItsEdges) {
  StartNewPlayer();
  LoadScene("KingdomScene");
  driver.Run(1.5);
  const SceneObject& root = driver.GetEngine().Scenes().ActiveScene()->Root();
  const Rect screen = driver.GetEngine().GetViewport().ScreenRect();
  const float barFoot = root.Find("topPanel")->Get<TopPanel>()->Strip()->ScreenRect().min.y;
  ASSERT_LT(barFoot, screen.max.y);
  const auto expectCovered = [&](const char* when) {
    const Rect land = root.Find("land")->ScreenRect();
    EXPECT_LE(land.min.x, screen.min.x + 0.5f) << when;
    EXPECT_LE(land.min.y, screen.min.y + 0.5f) << when;
    EXPECT_GE(land.max.x, screen.max.x - 0.5f) << when;
    EXPECT_GE(land.max.y, barFoot - 0.5f) << when;
  };
  expectCovered("at the start");
  driver.Wheel("kingdomScroll", -20);
  driver.Run(2);
  expectCovered("zoomed out");
  for (const Vector2 way : {Vector2{0, 3000}, Vector2{0, -3000}, Vector2{3000, 0}, Vector2{-3000, 0}}) {
    driver.Drag("kingdomScroll", way);
    driver.Run(1.5);
    expectCovered("dragged");
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, KingdomSceneLookTest, testing::Values(std::pair{750, 1334}, std::pair{720, 1600}),
                         [](const auto& info) { return std::to_string(info.param.first); });

TEST_F(KingdomSceneTest, AnExpeditionExploredToItsEndIsCollectedFromItsBubble) {
  StartNewPlayer();
  const auto [woods, explorer] = SendAnExplorerToTheWoods();
  ASSERT_GE(explorer->Power(), woods->RequiredPower());
  LoadScene("KingdomScene");
  driver.Run(1.5);
  EXPECT_FALSE(driver.Sees("expedition_haunted_woods/collectButton"));

  driver.Skip(TimeSpan::FromDays(7));
  driver.Run(1.5);
  ASSERT_TRUE(woods->HasFinishedExploring());
  const int64_t gold = Me().Gold();
  driver.Drag("kingdomScroll", {0, 400});     // the camp stands at the top of the view
  driver.Gone("NotificationBanner/Row", 10);  // the scout's report, sent while the game was away
  // A camp that has just opened glows until it is first looked at, and only then offers its bubble. A tap on it
  // opens the army screen at the camp's own party, as its camp on the map does.
  driver.Tap("expedition_haunted_woods/button");
  driver.Wait(Format("\"{0} Lv.*\"", woods->Data().name));
  EXPECT_TRUE(driver.Sees(Format("\"{0}\"", explorer->DisplayName())));
  TakePicture(driver, "kingdom_expedition_tapped");
  driver.Back();
  driver.Wait("expedition_haunted_woods/collectButton", 3);
  TakePicture(driver, "kingdom_expedition_done");
  driver.Tap("expedition_haunted_woods/collectButton");
  driver.Wait("\"Tap to collect\"");
  TakePicture(driver, "kingdom_expedition_collected");
  for (int i = 0; i < 10 && driver.Sees("\"Tap to collect\""); ++i) {
    driver.Tap("\"Tap to collect\"");
    driver.Run(1);
  }
  EXPECT_GT(Me().Gold(), gold);
  EXPECT_FALSE(woods->DidCompleteExplore()) << "the exploring starts again";
  EXPECT_EQ(explorer->Status(), CharacterWorldStatus::Exploring) << "the explorers stay on";
}

// The forest's mine opens with a story stage. Its guards dig while the player is away, and the kingdom's mine hands
// out what they dug.
TEST_F(KingdomSceneTest, AMinesGoldIsCollectedFromItsBubble) {
  const Ref<Mine> mine = OpenTheForestMine();
  const Ref<Character> guard = Me().AllCharacters().front();
  mine->MineData()->savedCurrencyToCollect = 60;
  LoadScene("KingdomScene");
  driver.Run(1.5);
  // A building that has just opened glows until it is first looked at. A tap enters the mine: the army screen at its
  // guards, as its mine on the map does.
  driver.Tap("mine_forest/button");
  driver.Wait(Format("\"*{0} Lv.*\"", mine->DisplayName()));
  EXPECT_TRUE(driver.Sees(Format("\"{0}\"", guard->DisplayName())));
  TakePicture(driver, "kingdom_mine_tapped");
  driver.Back();
  driver.Wait("mine_forest/collectButton", 3);
  TakePicture(driver, "kingdom_mine_to_collect");
  const int64_t gold = Me().Gold();
  driver.Tap("mine_forest/collectButton");
  driver.Run(2);
  EXPECT_GE(Me().Gold(), gold + 60);
  EXPECT_FALSE(driver.Sees("mine_forest/collectButton"));
}

// A mine raised past what its guards can hold stops digging at once: back in the kingdom its guards sleep and its
// red mark asks for stronger ones, where it dug on at the new level until something else looked at it again.
TEST_F(KingdomSceneTest, AMineRaisedPastItsGuardsPowerStopsAndSaysSoWithItsRedMark) {
  const Ref<Mine> mine = OpenTheForestMine();
  Me().AddGold(100000, "test");
  LoadScene("KingdomScene");
  driver.Run(1.5);
  driver.Tap("mine_forest/button");
  driver.Wait("\"Gold Mine Lv. 1\"");
  driver.Back();
  driver.Tap("mine_forest/collectButton");
  driver.Run(2);
  ASSERT_TRUE(mine->IsPartyValid());
  driver.Tap("mine_forest/button");
  driver.Wait("\"Gold Mine Lv. 1\"");
  driver.Tap("PartyMgmtPanel/upgradeButton");
  driver.Wait("\"Upgrade Gold Mine\"");
  driver.Tap("upgradeMineDialog/window/purchaseBG/upgradeButton");
  driver.Wait("\"Gold Mine Lv. 2\"");
  ASSERT_FALSE(mine->IsPartyValid()) << "the first hero cannot hold the second level";
  EXPECT_EQ(mine->Status(), MineStatus::NotWorking);
  while (driver.Sees("PartyMgmtPanel/upgradeButton") || driver.Sees("\"Upgrade Gold Mine\"")) {
    driver.Back();
    driver.Run(1);
  }
  driver.Wait("mine_forest/notification");
  const SceneObject& root = driver.GetEngine().Scenes().Find("KingdomScene")->Root();
  const KingdomStructureCharactersContainer& heroes =
      *root.Find("mine_forest/charactersContainer")->Get<KingdomStructureCharactersContainer>();
  ASSERT_EQ(heroes.Members().size(), 1u);
  EXPECT_EQ(heroes.Members().front()->Find("activity")->Get<Image>()->GetSprite()->Address(), "icons/symbols/sleep");
}

// A guard who stops digging keeps his figure and changes only the sign beside it; another guard is a new figure.
TEST_F(KingdomSceneTest, TheHeroesAtABuildingChangeTheirSignWithoutBeingMadeAnew) {
  const Ref<Mine> mine = OpenTheForestMine();
  LoadScene("KingdomScene");
  driver.Run(1.5);
  const SceneObject& root = driver.GetEngine().Scenes().ActiveScene()->Root();
  const KingdomStructureCharactersContainer& heroes =
      *root.Find("mine_forest/charactersContainer")->Get<KingdomStructureCharactersContainer>();
  ASSERT_EQ(heroes.Members().size(), 1u);
  const Weak<SceneObject> digging = heroes.Members().front();
  const auto sign = [&] { return digging->Find("activity")->Get<Image>()->GetSprite()->Address(); };
  EXPECT_NE(sign(), "icons/symbols/sleep") << "the mine works";

  mine->SetStatus(MineStatus::NotWorking);
  driver.Run(1.2);
  ASSERT_EQ(heroes.Members().size(), 1u);
  EXPECT_EQ(heroes.Members().front().Get(), digging.Get());
  EXPECT_EQ(sign(), "icons/symbols/sleep");

  Me().CollectReward(*PlayerReward::PlayerRewardHero(Me().AllCharacters().front()->BaseId(), 1, 1), "test");
  const Ref<Character> another = Me().AllCharacters().back();
  ASSERT_NE(another, Me().AllCharacters().front());
  mine->SetDefenders(Character::ToCharacterData(std::vector{Me().AllCharacters().front(), another}));
  driver.Run(1.2);
  EXPECT_EQ(heroes.Members().size(), 2u);
  EXPECT_NE(heroes.Members().front().Get(), digging.Get());
}

// The altars and the pillars are asked for on the project's bus: the altars open on their choice of altar and the
// pillars on their four pillars, each time.
TEST_F(KingdomSceneTest, TheAltarsAndThePillarsAnswerTheirBuildings) {
  StartNewPlayer();
  LoadScene("KingdomScene");
  driver.Run(1.5);
  IProjectContextSignalBus& bus = GetContainer().Resolve<IProjectContextSignalBus>();
  for (int i = 0; i < 2; ++i) {
    bus.Fire(AltarOpenSignal{});
    driver.Wait("\"Rank Up Altar\"");
    driver.Tap("altarSelection/closeButton");
    driver.Gone("\"Rank Up Altar\"");
    bus.Fire(PillarsOfPowerOpenSignal{});
    driver.Wait("\"Pillars of Power\"");
    driver.Tap("pillarsOfPower/closeButton");
    driver.Gone("\"Pillars of Power\"");
  }
}

// The plaques of the buildings keep part of their size when the land is zoomed out, so that they stay readable: half
// of (1 / zoom + 1 / the largest zoom).
TEST_F(KingdomSceneTest, ThePlaquesGrowAsTheLandIsZoomedOut) {
  StartNewPlayer();
  LoadScene("KingdomScene");
  driver.Run(1.5);
  const SceneObject& plaque = *driver.GetEngine().Scenes().ActiveScene()->Root().Find("forge/titleContainer");
  EXPECT_NEAR(plaque.Scale().x, 0.5f * (1 / 0.6f + 1), 0.001f) << "at the zoom the kingdom opens with";
  driver.Wheel("kingdomScroll", 10);
  driver.Run(3);
  EXPECT_NEAR(plaque.Scale().x, 1, 0.01f) << "at the largest zoom";
}

// A player of a long game: five hundred heroes.
TEST_F(KingdomSceneTest, ALatePlayersKingdomShowsItsBuildings) {
  StartFromSampleSave(500);
  LoadScene("KingdomScene");
  driver.Run(2);
  TakePicture(driver, "kingdom_late");
  EXPECT_FALSE(driver.Sees("treasury_building/padlock"));
  EXPECT_TRUE(driver.Sees("\"*/* Missions\""));
}

// The diamond mine's crystals glint while a pack of daily diamonds pays, and rest again once it has ended.
TEST_F(KingdomSceneTest, TheDiamondMinesCrystalsGlintWhileAPackPays) {
  StartNewPlayer();
  LoadScene("KingdomScene");
  driver.Run(1.5);
  const auto mine = driver.GetEngine().Scenes().FindFirst<KingdomStructureDailyDiamonds>();
  ASSERT_TRUE(mine);
  EXPECT_FALSE(mine->IsStructureAnimationActive());
  EXPECT_FALSE(driver.Sees("diamond_mine/glints"));

  Me().AddRewardsPack(PlayerRewardsPackData::CreatePack(GameConsts::DailyDiamonds::BASIC_PACK_SERIAL_ID, 0));
  driver.Run(1.5);
  EXPECT_TRUE(mine->IsStructureAnimationActive());
  EXPECT_TRUE(driver.Sees("diamond_mine/glints"));
  driver.Run(0.35);
  TakePicture(driver, "kingdom_diamond_mine_glinting");

  // Its last day collected, the pack has ended.
  const Ref<PlayerRewardsPackData> pack = Me().GetRewardPack(GameConsts::DailyDiamonds::BASIC_PACK_ID);
  for (size_t i = 0; i + 1 < pack->tiers.size(); ++i) pack->tiers[i]->didCollect = true;
  pack->nextUnlock = 0;
  Me().CollectRewardPack(GameConsts::DailyDiamonds::BASIC_PACK_ID);
  driver.Run(1.5);
  EXPECT_FALSE(mine->IsStructureAnimationActive());
  EXPECT_FALSE(driver.Sees("diamond_mine/glints"));
}

// Each mine and expedition wears the emblem of the only people who may work there.
TEST_F(KingdomSceneTest, ABuildingsEmblemIsThatOfTheHeroesItTakes) {
  StartNewPlayer();
  LoadScene("KingdomScene");
  driver.Run(1.5);
  using namespace GameConsts::Tiles::Mines;
  const auto& factions = PrefabeStoreManager::Instance().characterFactions;
  for (const auto& [mine, location] :
       {std::pair{"mine_forest", MINE_LOCATION_E1}, std::pair{"mine_midland", MINE_LOCATION_E2},
        std::pair{"mine_desert", MINE_LOCATION_E3}, std::pair{"mine_tainted", MINE_LOCATION_GE1}}) {
    const auto faction = GetFactionForMine(location);
    ASSERT_TRUE(faction) << mine;
    const auto icon = driver.GetEngine().Scenes().ActiveScene()->Root().Find(std::string(mine) + "/factionIcon");
    ASSERT_TRUE(icon) << mine;
    EXPECT_EQ(icon->Get<Image>()->GetSprite()->Address(), factions.at(static_cast<size_t>(*faction)).sprite->Address())
        << mine;
  }
  for (const auto& [camp, mapId] : {std::pair{"expedition_haunted_woods", 6}, std::pair{"expedition_pirates_cove", 12},
                                    std::pair{"expedition_deadlands", 23}, std::pair{"expedition_goblin_watch", 24},
                                    std::pair{"expedition_archipelago", 11}}) {
    const Ref<Expedition> expedition = Me().GetExpeditionManager().GetExpedition(mapId);
    ASSERT_TRUE(expedition) << camp;
    const auto icon = driver.GetEngine().Scenes().ActiveScene()->Root().Find(std::string(camp) + "/factionIcon");
    ASSERT_TRUE(icon) << camp;
    EXPECT_EQ(icon->Get<Image>()->GetSprite()->Address(),
              factions.at(static_cast<size_t>(expedition->PositionLimit().second)).sprite->Address())
        << camp;
  }
}

// The arena's building and its row in the play modes list are one place: opening either counts as a visit.
TEST_F(KingdomSceneTest, OpeningTheArenaFromThePlayModesListClearsItsBuildingsGlow) {
  StartFromSampleSave(500);
  const auto arena = static_cast<int32_t>(KingdomStructureType::DedOvoArena);
  std::erase(Me().Data().visitedKingdomStructures, arena);
  std::erase(Me().Data().visitedPlayModes, PlayModeType::DedOvoArena);
  GetContainer().Resolve<ISagaProgressManager>().HandleStageCompletion(
      EpisodeType::Story, GetContainer().Resolve<IGameProgressManager>().DedOvoArenaUnlockStageId(),
      SagaDifficulty::Normal, StarsFlags::StageCompleted, {});
  LoadScene("KingdomScene");
  driver.Run(2);
  ASSERT_FALSE(driver.Sees("arena/padlock"));
  EXPECT_TRUE(driver.Sees("arena/glow"));
  GetContainer().Resolve<IPlayModesManager>().MarkAsVisited(PlayModeType::DedOvoArena, true);
  driver.Run(0.5);
  EXPECT_EQ(CountVisits(arena), 1);
  EXPECT_FALSE(driver.Sees("arena/glow"));
  // Another mode leaves the building as it is.
  std::erase(Me().Data().visitedKingdomStructures, arena);
  GetContainer().Resolve<IPlayModesManager>().MarkAsVisited(PlayModeType::Challenges, true);
  EXPECT_EQ(CountVisits(arena), 0);
  // And the other way: a tap on the building takes the new mark off the arena's row in the list.
  std::erase(Me().Data().visitedPlayModes, PlayModeType::DedOvoArena);
  driver.Tap("arena/button");
  driver.Run(0.5);
  EXPECT_TRUE(GetContainer().Resolve<IPlayModesManager>().DidVisitPlaymode(PlayModeType::DedOvoArena));
  EXPECT_EQ(CountVisits(arena), 1);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

class CastleScreensTest : public ScreenTest {
 protected:
  explicit CastleScreensTest(DateTime now = DateTime::Now()) : ScreenTest(now) {
    driver.Allow("dedovo-event-initSession");
  }

  // The colour of the fill of the castle screen's missions bar, without its opacity.
  Color MissionsBarFill() const {
    for (const auto& scene : driver.GetEngine().Scenes().Scenes()) {
      if (const Weak<CastleOverviewScreen> screen = scene->Root().GetInChildren<CastleOverviewScreen>()) {
        const Weak<Slider> bar = screen->Object().GetInChildren<Slider>();
        if (!bar || !bar->Fill()) break;
        const Color tint = bar->Fill()->Tint();
        return {tint.r, tint.g, tint.b, 1};
      }
    }
    ADD_FAILURE() << "no castle screen with a missions bar";
    return {};
  }
};

// The player whom the prologue leaves, back an hour after the save, when the session's offer still stands.
class CastleReadyScreensTest : public CastleScreensTest {
 protected:
  CastleReadyScreensTest() : CastleScreensTest(HourAfterSaving(ReadSavedGame("castle_ready.json"))) {}
};

// Before its missions are done the castle shows their progress, and its upgrade cannot be bought.
TEST_F(CastleScreensTest, TheCastleListsItsMissionsAndLeadsToItsUpgrade) {
  StartNewPlayer();
  LoadScene("KingdomScene");
  driver.Run(1.5);
  driver.Tap("castle/button");
  driver.Wait("\"Progress: */*\"");
  driver.Wait("\"Castle Level \"");
  driver.Run(0.5);
  EXPECT_TRUE(driver.Sees("\"/10\""));
  EXPECT_TRUE(driver.Sees("\"NEXT LEVEL\""));
  EXPECT_EQ(MissionsBarFill(), GameColors::CommonColorPalette::IN_PROGRESS_GOLD);
  TakePicture(driver, "castle_overview");
  driver.Tap("\"NEXT LEVEL\"");
  driver.Wait("\"Upgrade to Level 2\"");
  driver.Wait("\"Complete all missions\"");
  driver.Wait("\"World Energy Cap\"");
  driver.Wait("\"* > *\"");
  driver.Run(0.5);
  TakePicture(driver, "castle_upgrade");
  const int32_t level = Me().Data().kingdomData.kingdomLevel;
  driver.Tap("castleUpgrade/upgradeCastleButton");
  driver.Run(0.5);
  EXPECT_EQ(Me().Data().kingdomData.kingdomLevel, level);
}

// With the missions done but the gold short, the merchant offers the rest for diamonds: the castle screens close at
// once, and the castle rises only when the offer is taken, paid in full.
TEST_F(CastleReadyScreensTest, ShortOfGoldTheCastleRisesOnceTheMissingGoldIsBought) {
  StartFromSave(ReadSavedGame("castle_ready.json"));
  Me().AddDiamonds(100);
  LoadScene("KingdomScene");
  driver.Run(1.5);
  CloseTheSessionOffer();
  const auto askForTheUpgrade = [this] {
    driver.Tap("castle/button");
    driver.Wait("\"LEVEL UP\"");
    EXPECT_EQ(MissionsBarFill(), GameColors::CommonColorPalette::READY_GREEN);
    driver.Tap("\"LEVEL UP\"");
    driver.Wait("\"Upgrade to Level 2\"");
    driver.Wait("\"1,500\"");
    driver.Tap("castleUpgrade/upgradeCastleButton");
    driver.Wait("\"My lord, buy missing gold?\"");
    EXPECT_FALSE(driver.Sees("\"Upgrade to Level 2\""));
    EXPECT_FALSE(driver.Sees("\"LEVEL UP\""));
  };
  askForTheUpgrade();
  driver.Tap("\"Back\"");
  driver.Run(0.5);
  EXPECT_EQ(Me().Data().kingdomData.kingdomLevel, 1);
  EXPECT_EQ(Me().Diamonds(), 100);

  const auto goldSpent = Me().Data().goldSpent;
  askForTheUpgrade();
  driver.Tap("alert/DiamondsButton");
  driver.Wait("\"Castle Level 2\"");
  EXPECT_EQ(Me().Data().kingdomData.kingdomLevel, 2);
  EXPECT_EQ(Me().Diamonds(), 99);
  EXPECT_EQ(Me().Data().goldSpent - goldSpent, 1500);
}

// A mission for stages of a harder difficulty leads there: the kingdom has no stage to open, so the story map opens on
// that difficulty.
TEST_F(CastleScreensTest, AMissionForHardStagesOpensTheStoryOnHard) {
  StartNewPlayer();
  Me().Data().kingdomData.kingdomLevel = 6;
  LoadScene("KingdomScene");
  driver.Run(1.5);
  driver.Tap("castle/button");
  driver.Wait("\"Complete 20 stages at Hard difficulty*\"");
  auto& castle =
      driver.GetEngine().Scenes().Find("KingdomScene")->GetContainer().Resolve<CastleOverviewScreenViewModel>();
  const auto row = std::ranges::find_if(castle.allMissionModels, [](const auto& model) {
    return model->missionDescription.starts_with("Complete 20 stages at Hard difficulty");
  });
  ASSERT_NE(row, castle.allMissionModels.end());
  ASSERT_EQ(GetContainer().Resolve<ISagaDifficultyHolder>().Difficulty(), SagaDifficulty::Normal);
  (*row)->OnGoButtonClicked();
  driver.Wait("HomeScene/homeCanvas");
  EXPECT_EQ(GetContainer().Resolve<ISagaDifficultyHolder>().Difficulty(), SagaDifficulty::Hard);
}

// The castle's picture hides a joke for whoever taps it six times, and again at twelve.
TEST_F(CastleScreensTest, TheSixthTapOnTheCastlePictureTellsAJoke) {
  StartNewPlayer();
  LoadScene("KingdomScene");
  driver.Run(1.5);
  driver.Tap("castle/button");
  driver.Wait("\"Progress: */*\"");
  driver.Run(0.5);
  for (int i = 0; i < 5; ++i) driver.Tap("castleDoor");
  driver.Run(0.5);
  EXPECT_FALSE(driver.Sees("\"OK!\""));
  driver.Tap("castleDoor");
  driver.Wait("\"OK!\"");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

class KingdomHudTest : public ScreenTest {
 protected:
  KingdomHudTest() { driver.Allow("dedovo-event-initSession"); }
};

// Another scene may ask for the castle overview; the input is used once.
TEST_F(KingdomHudTest, OpensTheScreenThatTheInputAsksForOnce) {
  StartNewPlayer();
  auto& message = GetContainer().Resolve<KingdomSceneMessage>();
  message.input = KingdomSceneInputDto{.screenToShow = KingdomScreenToShow::CastleOverview,
                                       .structureToFocus = KingdomStructureType::Castle};
  LoadScene("KingdomScene");
  driver.Wait("\"Progress: */*\"");
  EXPECT_FALSE(message.input.has_value());
}

// A request to bring a building into view moves the land towards the building of that type, as far as its edges let
// it: the castle's lesson asks for the castle, and the diamond mine stands near the edge beside it.
TEST_F(KingdomHudTest, AFocusRequestBringsTheBuildingOfItsTypeIntoView) {
  StartNewPlayer();
  LoadScene("KingdomScene");
  driver.Run(1);
  const SceneObject& root = driver.GetEngine().Scenes().ActiveScene()->Root();
  const Vector2 middle = driver.GetEngine().GetViewport().ScreenRect().Center();
  auto& signals = driver.GetEngine().Scenes().ActiveScene()->GetContainer().Resolve<ISceneContextSignalBus>();
  // How far each of the two buildings stands from the middle of the screen once the view has gone to `type`.
  const auto focusOn = [&](KingdomStructureType type) {
    signals.Fire(RequestFocusOnKingdomStructureSignal{type});
    driver.Run(1);
    const auto offCentre = [&](const char* building) {
      return (root.Find(building)->ScreenRect().Center() - middle).Magnitude();
    };
    return std::pair{offCentre("castle/button"), offCentre("diamond_mine/button")};
  };
  const auto [castleAtTheCastle, mineAtTheCastle] = focusOn(KingdomStructureType::Castle);
  const auto [castleAtTheMine, mineAtTheMine] = focusOn(KingdomStructureType::DailyDiamonds);
  EXPECT_LT(castleAtTheCastle, castleAtTheMine);
  EXPECT_LT(mineAtTheMine, mineAtTheCastle);
}

// Before the play modes open, the play button leads back to the story's map.
TEST_F(KingdomHudTest, ThePlayButtonLeadsANewPlayerHome) {
  StartNewPlayer();
  LoadScene("KingdomScene");
  driver.Run(1);
  driver.Tap("\"Play\"");
  driver.Wait("\"World Map\"");
}

// A season that the player unlocks during a run shows as soon as the kingdom is shown again, not after a restart.
TEST_F(KingdomHudTest, ASeasonUnlockedDuringTheRunShowsWhenTheKingdomIsShownAgain) {
  StartNewPlayer();
  LoadScene("KingdomScene");
  driver.Run(1);
  ISeasonManager& seasons = GetContainer().Resolve<ISeasonManager>();
  ASSERT_FALSE(seasons.HasActiveSeason()) << "seasons wait for their stage";
  EXPECT_FALSE(driver.Sees("seasonBubble"));

  WinStoryUpTo(DataLoader::GamesStaticData().SeasonUnlockStage());
  driver.Run(1);
  ASSERT_FALSE(seasons.HasActiveSeason()) << "nothing has asked for the season since the stage was won";

  LoadScene("KingdomScene");
  driver.Run(1);
  EXPECT_TRUE(seasons.HasActiveSeason());
  EXPECT_TRUE(driver.Sees("seasonBubble"));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

class CastleLevelUpTest : public ScreenTest {
 protected:
  CastleLevelUpTest() { driver.Allow("dedovo-event-initSession"); }
  Container& Kingdom() const {
    return GetContainer().Resolve<engine::SceneManager>().Find("KingdomScene")->GetContainer();
  }
};

// The castle shows itself at its new level until a tap; a second presentation waits for the first, and then the
// features of the level follow with the word that both were shown.
TEST_F(CastleLevelUpTest, PresentsTheNewLevelThenItsFeatures) {
  StartNewPlayer();
  (void)GetContainer().Resolve<ISceneNavigationService>().LoadScene({.sceneId = "KingdomScene"});
  driver.Run(1);
  auto& presentation = Kingdom().Resolve<ICastleLevelUpAnimationUIController>();
  EXPECT_TRUE(presentation.IsAnimationFinished());
  Task<> first = presentation.Show(3);
  Task<> second = presentation.Show(4);
  driver.Wait("\"Castle Level 3\"");
  driver.Run(0.6);
  TakePicture(driver, "castle_level_up");
  // The castle stands among its clouds here, at its new level.
  EXPECT_TRUE(driver.Sees("castleObjectContainer/cloudLeft"));
  EXPECT_FALSE(presentation.IsAnimationFinished());
  driver.Tap("\"Hurray!\"");
  driver.Wait("\"Castle Level 4\"");
  EXPECT_TRUE(first.IsDone());
  driver.Tap("\"Hurray!\"");
  driver.Gone("\"Castle Level 4\"");
  driver.Run(0.5);
  EXPECT_TRUE(second.IsDone());
  EXPECT_TRUE(presentation.IsAnimationFinished());

  struct Listener : Tracked {
    int32_t shown = -1;
    void OnShown(const KingdomLevelUpgradeAnimationsShownSignal& signal) { shown = signal.upgradedLevel; }
  } listener;
  GetContainer().Resolve<IProjectContextSignalBus>().Subscribe<KingdomLevelUpgradeAnimationsShownSignal>(
      &listener, &Listener::OnShown);
  const int32_t level = Me().Data().kingdomData.kingdomLevel;
  Task<> upgrade = Kingdom().Resolve<CastleUpgradeScreenViewModel>().PresentUpgrade();
  driver.Wait(Format("\"Castle Level {0}\"", level));
  driver.Tap("\"Hurray!\"");
  driver.Run(1);
  EXPECT_EQ(listener.shown, level);
}

}  // namespace
}  // namespace velmora
