#include <gmock/gmock.h>

#include <functional>

#include "core/di/container.h"
#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/driver/screen_reader.h"
#include "engine/render/material.h"
#include "engine/render/offscreen.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "engine/tiles/tile_layer.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/campaigns/campaign.h"
#include "game/campaigns/map/campaign_map_data.h"
#include "game/campaigns/random_area.h"
#include "game/campaigns/strategies/character_filtered_counter.h"
#include "game/data/enums/character_faction.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/maps/areas/random_area_data.h"
#include "game/maps/areas/random_area_special_level.h"
#include "game/maps/pictures/explore_tile_art.h"
#include "game/player/player.h"
#include "game/progress/quests/quest_data.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/save/places/detached_random_area.h"
#include "game/save/places/player_campaign_progress.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/save/player_data.h"
#include "game/save/quests/player_daily_data.h"
#include "screens/campaigns/campaign_map_background_manager.h"
#include "screens/campaigns/campaign_map_visuals.h"
#include "screens/campaigns/campaign_widgets.h"
#include "screens/campaigns/campaigns_screens.h"
#include "screens/campaigns/campaigns_view_model.h"
#include "screens/heroes/card/character_card.h"
#include "screens/party/party_mgmt_manager.h"
#include "screens/ui/avatars/figure_loaders.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/backgrounds/panel_backgrounds.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/tooltips/tooltip_handler.h"
#include "screens/ui/tooltips/tooltip_screen_space.h"
#include "support/campaign_stages.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

constexpr int32_t HAUNTED_WOODS = 6;

class CampaignsTest : public ScreenTest {
 protected:
  explicit CampaignsTest(int width = 750, int height = 1334) : ScreenTest(DateTime::Now(), width, height) {}
  void SetUp() override {
    StartNewPlayer();
    LoadScene("KingdomScene");
    area = Me().RandomAreasManager().FindArea(HAUNTED_WOODS);
    area->progress->campaignProgress->state = CampaignProgressState::Available;
  }
  Container& Scene() const { return driver.GetEngine().Scenes().ActiveScene()->GetContainer(); }
  CampaignsViewModel& ViewModel() const { return Scene().Resolve<CampaignsViewModel>(); }
  PlayerCampaignProgress& Progress() const { return *area->progress->campaignProgress; }
  void OpenArea() {
    Scene().Resolve<ICampaignsUIController>().ShowAreaCampaigns(HAUNTED_WOODS, std::nullopt, true);
    driver.Run(1);
  }
  CampaignsManager& Manager() const { return *driver.GetEngine().Scenes().FindFirst<CampaignsManager>(); }
  // The first level laid out, as a first pick of Normal leaves it.
  void OpenLevel() { CampaignStages::OpenLevel(Me(), *area, 0, GetContainer().Resolve<IRewardDataContainer>()); }

  CampaignMapVisuals& Map() const { return *driver.GetEngine().Scenes().FindFirst<CampaignMapVisuals>(); }
  CampaignExtras::Extras& ExtrasOf(OffsetCoord location) const { return Map().HexVisualsForLocation(location)->extras; }
  // The first hex of the level, other than those left out, that is in sight and still to be played.
  Ref<CampaignMapHexData> OpenHex(const std::vector<OffsetCoord>& leftOut) const {
    for (const Ref<CampaignMapHexData>& hex : ViewModel().Campaign()->HexMap()->hexes) {
      const bool playable = hex->state == CampaignHexState::Locked || hex->state == CampaignHexState::Available;
      if (hex->isVisible && playable && std::ranges::count(leftOut, hex->location) == 0) return hex;
    }
    return nullptr;
  }
  // Draws the map again, as any change of the campaign does.
  void Redraw() {
    driver.GetEngine().Scenes().FindFirst<CampaignVisuals>()->Refresh();
    driver.Run(0.5);
  }

  Ref<RandomArea> area;
};

class CampaignPicturesTest : public CampaignsTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  CampaignPicturesTest() : CampaignsTest(GetParam().first, GetParam().second) {}
  std::string Name(const std::string& name) const { return Format("{0}_{1}", name, GetParam().first); }
};

// Start with no difficulty ticked asks for -1; neither that nor an index past the scales is stored or plays a level.
TEST_F(CampaignsTest, ADifficultyOutsideTheScalesChangesNothing) {
  OpenArea();
  driver.Wait("\"Choose Difficulty\"");
  for (const int32_t outside : {-1, 4}) {
    Manager().HandleDifficultySelected(outside);
    driver.Run(0.5);
    EXPECT_FALSE(Progress().didSelectDifficulty) << outside;
    EXPECT_EQ(Progress().mapLevel, 0) << outside;
    EXPECT_TRUE(driver.Sees("\"Choose Difficulty\"")) << outside;
  }
  driver.Tap("\"Start!\"");
  driver.Gone("\"Choose Difficulty\"");
  EXPECT_TRUE(Progress().didSelectDifficulty);
  EXPECT_EQ(Progress().selectedDifficulty, 0);
  EXPECT_EQ(Progress().mapLevel, 1);
  ASSERT_TRUE(Progress().hexMap);
  driver.Wait("\"Level 1 - Normal\"");
  TakePicture(driver, "campaign_map");
}

// The bar of the five levels stands at the level being played; once the level's barrel is taken no step is current and
// the bar falls back below the first step rather than filling up.
TEST_F(CampaignsTest, TheMilestonesBarStandsAtTheCurrentLevelOrBelowTheFirst) {
  OpenLevel();
  OpenArea();
  driver.Wait("\"Level 1 - Normal\"");
  const auto& bar = *driver.GetEngine().Scenes().FindFirst<MilestonesSliderView>();
  const std::tuple<int32_t, bool, float> rows[] = {{3, false, 2}, {5, true, 0}, {10, false, 4}, {10, true, 0}};
  for (const auto& [mapLevel, collected, expected] : rows) {
    Progress().mapLevel = mapLevel;
    Progress().didCollectCampaignLevelReward = collected;
    Redraw();
    EXPECT_EQ(bar.SliderProgress(), expected) << mapLevel << (collected ? " collected" : "");
  }
}

// A tile's stage is that tile's: looking at another tile, or at another campaign, leaves no stage behind.
TEST_F(CampaignsTest, AStageBelongsToTheTileItWasMadeFor) {
  OpenLevel();
  const Ref<Campaign> campaign = area->GetCampaign();
  const CampaignMapData& map = *campaign->HexMap();
  const Ref<CampaignMapHexData> start = campaign->GetHex(map.start);
  const Ref<CampaignMapHexData> other = campaign->GetHex(map.goal);
  CampaignsViewModel& viewModel = ViewModel();

  viewModel.SetCurrentCampaign(area, campaign, start);
  viewModel.GenerateStageDataIfPossible();
  const Ref<StageData> stage = viewModel.StageData();
  ASSERT_TRUE(stage);
  viewModel.SetCurrentCampaign(area, campaign, start);
  EXPECT_EQ(viewModel.StageData(), stage) << "the same tile keeps its stage";
  viewModel.SetCurrentCampaign(area, campaign, nullptr);
  EXPECT_EQ(viewModel.Tile(), start) << "a refresh without a tile keeps the tile of the campaign";
  EXPECT_EQ(viewModel.StageData(), stage);

  viewModel.SetCurrentCampaign(area, campaign, other);
  EXPECT_FALSE(viewModel.StageData()) << "another tile starts without a stage";
  viewModel.SetCurrentCampaign(area, campaign, start);
  EXPECT_FALSE(viewModel.StageData()) << "coming back does not bring the other tile's stage";

  const Ref<RandomArea> pirates = Me().RandomAreasManager().FindArea(12);
  viewModel.SetCurrentCampaign(pirates, pirates->GetCampaign(), nullptr);
  EXPECT_FALSE(viewModel.Tile()) << "a tile of another map is not kept";
}

// The top bar's count of heroes follows the campaign on show: one that asks for no faction counts every living hero
// under the campaign's own label, whatever the campaign before it asked.
TEST_F(CampaignsTest, ACampaignWithoutAFactionRuleCountsEveryHeroUnderItsLabel) {
  OpenLevel();
  auto& counter = Scene().Resolve<CharacterFilteredCounter>();
  counter.SetMatchData(
      {.healthLabel = "G_Campaign", .forceFaction = true, .characterFaction = CharacterFaction::Pirates});
  OpenArea();
  driver.Wait("\"Level 1 - Normal\"");
  EXPECT_FALSE(counter.MatchData().forceFaction);
  EXPECT_EQ(counter.MatchData().healthLabel, "Campaigns");
}

// Each area's map stands on its own land, and the ground under the hexes grows with the map within its bounds.
TEST_F(CampaignsTest, TheMapStandsOnItsAreasLandSizedToTheMap) {
  OpenLevel();
  OpenArea();
  driver.Wait("\"Level 1 - Normal\"");
  auto& scenes = driver.GetEngine().Scenes();
  const auto background = scenes.FindFirst<CampaignMapBackgroundManager>();
  const auto map = scenes.FindFirst<CampaignMapVisuals>();
  ASSERT_TRUE(background && map);
  const auto ground = map->Object().Find("groundContent");
  const auto groundImage = map->Object().Find("groundImage");
  ASSERT_TRUE(ground && groundImage);
  const auto sprite = [&] { return groundImage->Get<Image>()->GetSprite()->Address(); };
  EXPECT_EQ(sprite(), "campaigns/backgrounds/woods_ground");
  EXPECT_FLOAT_EQ(ground->Size().y, background->HeightForContent(map->Object().Size().y));

  for (const auto& [content, height] : {std::pair{900.f, 1440.f}, {1200.f, 1600.f}, {2000.f, 2016.f}})
    EXPECT_FLOAT_EQ(background->HeightForContent(content), height) << content;

  background->Init(12);
  EXPECT_EQ(sprite(), "campaigns/backgrounds/cove_ground");
  background->Init(999);
  EXPECT_EQ(sprite(), "campaigns/backgrounds/cove_ground") << "an unknown land keeps the pictures it has";
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("No background data found for mapId: 999"));
}

// The local party stands on the hex that it is playing by its own heroes, as another member's party does, and the
// campaign's button beside the level shows what the level asks for.
TEST_P(CampaignPicturesTest, TheLocalPartyStandsOnItsHexByItsHeroesUntilTheHexIsDone) {
  OpenLevel();
  const Ref<CampaignMapHexData> start = area->GetCampaign()->GetHex(area->GetCampaign()->HexMap()->start);
  start->state = CampaignHexState::InProgress;
  OpenArea();
  driver.Wait("\"Level 1 - Normal\"");
  driver.Wait("hexesRoot/Party");
  const std::vector<int32_t> party = ViewModel().PartyOnTheMap();
  ASSERT_FALSE(party.empty());
  std::vector<int32_t> standing;
  for (const auto& hero :
       ExtrasOf(start->location).at(CampaignExtraType::Party)->GetAllInChildren<AddressableHeroLoader>())
    standing.push_back(hero->characterId);
  EXPECT_EQ(standing, party);
  const auto button = driver.GetEngine().Scenes().FindFirst<CampaignButton>();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->Object().Find("icon")->Get<Image>()->GetSprite()->Address(),
            RewardUtils::RewardToSprite(*ViewModel().Campaign()->data->goalReward));
  driver.Run(1);
  TakePicture(driver, Name("campaign_own_party"));

  start->state = CampaignHexState::Done;
  Redraw();
  EXPECT_FALSE(ExtrasOf(start->location).contains(CampaignExtraType::Party));
}

// Another player's party on a hex is named under it, and the name runs past the hex's edge into the clouds of the hexes
// around: it is drawn over them, where under them the clouds would cut it.
TEST_F(CampaignsTest, AnotherPlayersNameOnAHexIsDrawnOverTheCloudsAroundIt) {
  OpenLevel();
  const Ref<CampaignMapHexData> start = area->GetCampaign()->GetHex(area->GetCampaign()->HexMap()->start);
  start->state = CampaignHexState::InProgress;
  start->userId = "rival";
  GetContainer().Resolve<ArenaManager>().GetPlayer("rival")->name = "Bob Str\u00f6m";
  OpenArea();
  driver.Wait("\"Bob Str\u00f6m\"");
  const Weak<SceneObject> label = ExtrasOf(start->location).at(CampaignExtraType::Label);
  ASSERT_TRUE(label);
  // The map's parts in the order that they are drawn.
  std::vector<const SceneObject*> drawn;
  const std::function<void(const SceneObject&)> walk = [&](const SceneObject& object) {
    drawn.push_back(&object);
    for (const Weak<SceneObject>& child : object.Children()) walk(*child);
  };
  walk(Map().Object());
  const auto at = [&](const SceneObject* object) { return std::ranges::find(drawn, object) - drawn.begin(); };
  EXPECT_GT(at(label.Get()), at(Map().Object().Find("cloudsTileMap").Get()));
}

// A blocked hex carries an obstacle of its area's land; a land without obstacles of its own borrows the first, and
// that is logged.
TEST_P(CampaignPicturesTest, ABlockedHexCarriesAnObstacleOfItsLand) {
  OpenLevel();
  const Ref<Campaign> campaign = area->GetCampaign();
  std::vector<OffsetCoord> blocked;
  for (const Ref<CampaignMapHexData>& hex : campaign->HexMap()->hexes) {
    if (hex->location == campaign->HexMap()->start || hex->location == campaign->HexMap()->goal) continue;
    hex->state = CampaignHexState::Blocked;
    hex->isVisible = true;
    blocked.push_back(hex->location);
  }
  ASSERT_FALSE(blocked.empty());
  OpenArea();
  driver.Wait("\"Level 1 - Normal\"");
  driver.Run(1);
  const auto layer = Map().Object().Find("baseTileMap")->Get<engine::TileLayer>();
  const std::vector<std::string>& woods = Map().BlockingFor(HAUNTED_WOODS).blockingObjects;
  for (const OffsetCoord& location : blocked) {
    const engine::Tile* obstacle = layer->GetTile(Map().HexVisualsForLocation(location)->Position(), 1);
    ASSERT_TRUE(obstacle && obstacle->sprite);
    EXPECT_THAT(woods, testing::Contains(obstacle->sprite->Address()));
  }
  for (const std::string& obstacle : woods) EXPECT_THAT(obstacle, testing::EndsWith("@Haunted"));
  TakePicture(driver, Name("campaign_blocked_hexes"));

  EXPECT_EQ(&Map().BlockingFor(999), &Map().BlockingFor(0));
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Couldn't find blocking object for map 999, default to first"));
}

// The Haunted Woods lie in their own dusk: dark mossy ground strewn with leaves, graves and mist between dead trees,
// under a night sky, where the map stood on a bright flat meadow.
class HauntedWoodsLookTest : public CampaignPicturesTest {};

TEST_P(HauntedWoodsLookTest, TheHauntedWoodsLieInTheirDuskAroundTheHexes) {
  OpenLevel();
  OpenArea();
  driver.Wait("\"Level 1 - Normal\"");
  driver.Run(1);
  engine::Offscreen picture(driver.GetEngine());
  picture.Draw();
  const std::vector<engine::Sighting> frame = engine::ScreenReader(driver.GetEngine()).Find("mapFrame");
  ASSERT_FALSE(frame.empty());
  // Counted from the screen's foot, in the game's units.
  const Rect rect = frame.front().rect;
  const engine::Viewport& viewport = driver.GetEngine().GetViewport();
  // The ground between the woods at the sides and the hexes in the middle, where no hex stands.
  std::vector<Rect> hexes;
  for (const Ref<CampaignMapHexData>& hex : ViewModel().Campaign()->HexMap()->hexes) {
    for (const engine::Sighting& seen :
         engine::ScreenReader(driver.GetEngine())
             .Find(Format("hexesRoot/hex_{0}_{1}", hex->location.col, hex->location.row)))
      hexes.push_back(seen.rect);
  }
  float light = 0;
  int samples = 0;
  for (const float across : {0.2f, 0.26f, 0.74f, 0.8f}) {
    for (float up = 0.1f; up < 0.9f; up += 0.05f) {
      const Vector2 point{rect.min.x + across * rect.Width(), rect.min.y + up * rect.Height()};
      if (std::ranges::any_of(hexes, [&](const Rect& hex) { return hex.Contains(point); })) continue;
      const Vector2 at = viewport.ScreenToPixels().Point(point);
      const Color seen = picture.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
      light += 0.3f * seen.r + 0.59f * seen.g + 0.11f * seen.b;
      ++samples;
    }
  }
  ASSERT_GE(samples, 20);
  EXPECT_LT(light / static_cast<float>(samples), 0.42f);
  TakePicture(driver, Format("campaign_haunted_woods_{0}x{1}", GetParam().first, GetParam().second));
}

// The first level is a map to cross, not a handful of hexes: its rows, from the start's at the foot to the goal's at
// the top, reach over half the frame's height, and more than a few hexes lie on the way, at every window.
TEST_P(HauntedWoodsLookTest, TheFirstLevelSpreadsItsHexesOverTheFrame) {
  OpenLevel();
  OpenArea();
  driver.Wait("\"Level 1 - Normal\"");
  driver.Run(1);
  const engine::ScreenReader reader(driver.GetEngine());
  const std::vector<engine::Sighting> frame = reader.Find("mapFrame");
  ASSERT_FALSE(frame.empty());
  Rect hexes;
  int32_t count = 0;
  for (const Ref<CampaignMapHexData>& hex : ViewModel().Campaign()->HexMap()->hexes) {
    const std::vector<engine::Sighting> seen =
        reader.Find(Format("hexesRoot/hex_{0}_{1}", hex->location.col, hex->location.row));
    if (seen.empty()) continue;
    const Rect& at = seen.front().rect;
    hexes = count++ == 0 ? at : hexes.Including(at.min).Including(at.max);
  }
  EXPECT_GE(count, 8);
  EXPECT_GT(hexes.Height(), frame.front().rect.Height() * 0.52f);
  EXPECT_TRUE(frame.front().rect.Contains(hexes.Center()));
}

// A hex still to be played shows a special level's structure instead of its reward, and nothing for a level with a
// boss; the goal holds the orbs of a hero whom the player has, or else the hero to find. A hex once done shows none.
TEST_P(CampaignPicturesTest, AHexShowsTheStructureOfItsSpecialLevelAndTheGoalTheHeroItHolds) {
  OpenLevel();
  OpenArea();
  driver.Wait("\"Level 1 - Normal\"");
  // The campaign as the screen holds it, with the level's definition that it made on opening.
  const Ref<Campaign> campaign = ViewModel().Campaign();
  ASSERT_TRUE(campaign && campaign->data);
  CampaignData& data = *campaign->data;
  const OffsetCoord goal = campaign->HexMap()->goal;
  const Ref<CampaignMapHexData> village = OpenHex({goal});
  ASSERT_TRUE(village);
  const Ref<CampaignMapHexData> lair = OpenHex({goal, village->location});
  ASSERT_TRUE(lair);
  ASSERT_NE(village->LevelId(), lair->LevelId()) << "two levels of their own";
  auto structure = MakeRef<RandomAreaSpecialLevel>();
  structure->levelId = village->LevelId();
  structure->structure = {.id = OverworldObject::Tavern, .level = 2, .chance = 1};
  auto boss = MakeRef<RandomAreaSpecialLevel>();
  boss->levelId = lair->LevelId();
  boss->customBossEnemy.bossId = 312;
  data.specialLevels = {structure, boss};
  const Ref<Character> owned = Me().AllCharacters().front();
  data.goalReward = PlayerReward::PlayerRewardHero(MakeRef<Character>(owned->BaseId(), 1));
  Redraw();

  const auto shown = [&](OffsetCoord at, CampaignExtraType type) -> std::string {
    const auto& extras = ExtrasOf(at);
    const auto found = extras.find(type);
    if (found == extras.end() || !found->second) return "";
    if (const auto loader = found->second->Get<CampaignExtraRewardLoader>()) return loader->Shown();
    return std::to_string(found->second->Get<CampaignExtraCharLoader>()->HeroId());
  };
  EXPECT_EQ(shown(village->location, CampaignExtraType::SpecialLevel),
            driver.GetEngine()
                .GetAssets()
                .LoadSprite(ExploreTileArt::StructureSpriteFor(OverworldObject::Tavern, 2))
                ->Address());
  EXPECT_FALSE(Map().HexVisualsForLocation(village->location)->ShowsReward());
  EXPECT_EQ(shown(lair->location, CampaignExtraType::SpecialLevel), "");
  EXPECT_FALSE(Map().HexVisualsForLocation(lair->location)->ShowsReward());
  EXPECT_EQ(shown(goal, CampaignExtraType::Reward), "orbs/" + owned->CharClass());
  EXPECT_EQ(shown(goal, CampaignExtraType::Hero), "");
  const Vector2Int goalCell = Map().HexVisualsForLocation(goal)->Position();
  EXPECT_FALSE(Map().DrawsRewardAt(goalCell)) << "the orbs beside the flag are what the goal pays";
  driver.Run(1);
  TakePicture(driver, Name("campaign_structure_and_orbs"));

  int32_t stranger = 0;
  for (const int32_t id : {111, 131, 278, 279, 280, 281, 310, 311})
    if (!Me().HasCharacterInArmy(id)) stranger = id;
  ASSERT_NE(stranger, 0);
  data.goalReward = PlayerReward::PlayerRewardHero(MakeRef<Character>(stranger, 1));
  village->state = CampaignHexState::Done;
  Redraw();
  EXPECT_EQ(shown(goal, CampaignExtraType::Hero), std::to_string(stranger));
  EXPECT_EQ(shown(goal, CampaignExtraType::Reward), "");
  EXPECT_FALSE(Map().DrawsRewardAt(goalCell)) << "nor is the hero's icon drawn under the hero";
  data.goalReward = MakeRef<PlayerReward>(RewardType::gold, 100, 0);
  Redraw();
  EXPECT_EQ(shown(goal, CampaignExtraType::Hero), "");
  EXPECT_TRUE(Map().DrawsRewardAt(goalCell)) << "a goal that holds no hero shows what it pays";
  EXPECT_EQ(shown(village->location, CampaignExtraType::SpecialLevel), "") << "a hex once done";
}

// The quest's arrow stands over the campaign that the active quest's campaign condition names, on that quest's map,
// unless it is the campaign shown. The quests count campaigns from 1.
TEST(CampaignActiveQuestArrowTest, PointsAtTheCampaignThatTheActiveQuestNames) {
  QuestData quest;
  quest.victoryConditions = {{.conditionType = VictoryConditionType::RankUpCampaign, .campaignID = 3},
                             {.location = OverworldLocation(4, 2, HAUNTED_WOODS)}};
  QuestData elsewhere = quest;
  elsewhere.victoryConditions[1].location.mapID = 12;
  QuestData noCampaign;
  noCampaign.victoryConditions = {{.location = OverworldLocation(4, 2, HAUNTED_WOODS)}};
  struct Case {
    const QuestData* quest;
    int32_t campaignId;
    bool isSelected;
    bool points;
  };
  for (const Case& example :
       {Case{&quest, 2, false, true}, Case{&quest, 2, true, false}, Case{&quest, 3, false, false},
        Case{&elsewhere, 2, false, false}, Case{&noCampaign, 2, false, false}, Case{nullptr, 2, false, false}}) {
    EXPECT_EQ(CampaignActiveQuestArrow::Points(example.quest, HAUNTED_WOODS, example.campaignId, example.isSelected),
              example.points)
        << example.campaignId << " " << example.isSelected;
  }
}

// The card of an area whose level is laid out shows what the level asks for, even before the campaign is opened in
// this run; a name of two words stands on two lines.
TEST_F(CampaignsTest, AnAreasCardShowsWhatItsLevelAsksFor) {
  OpenLevel();
  Scene().Resolve<ICampaignsUIController>().ShowCampaigns(true);
  driver.Wait("area_6/goButton");
  driver.Run(1);
  const auto cell = driver.GetEngine().Scenes().FindFirst<CampaignCell>();
  ASSERT_TRUE(cell);
  const auto picture = cell->Object().Find("image")->Get<Image>()->GetSprite();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Address(), RewardUtils::RewardToSprite(*area->GetCampaign()->data->goalReward));
  EXPECT_EQ(CampaignCell::NameText("Haunted Woods"), "Haunted\nWoods");
  EXPECT_EQ(CampaignCell::NameText("Pirates' Cove of Gold"), "Pirates' Cove of Gold");
  cell->Object().Get<CampaignCell>()->Refresh(true, true);
  EXPECT_TRUE(cell->Object().Find("button")->IsActiveSelf());
}

// An area's card counts down to the end of its campaign as it stands on the list.
TEST_F(CampaignsTest, AnAreasCardCountsDownToItsCampaignsEnd) {
  OpenLevel();
  Progress().campaignEndTime = ToTimestamp(DateTime::Now()) + 90'000;
  Scene().Resolve<ICampaignsUIController>().ShowCampaigns(true);
  driver.Wait("area_6/goButton");
  driver.Run(1);
  Weak<SceneObject> timer;
  for (const auto& panel : driver.GetEngine().Scenes().FindAll<CampaignAreaPanel>()) {
    if (panel->Object().Name() == "area_6") timer = panel->Object().Find("endsInTimer");
  }
  ASSERT_TRUE(timer);
  const std::string first = timer->Get<Text>()->GetText();
  driver.Run(40);
  EXPECT_NE(timer->Get<Text>()->GetText(), first);
}

// An area's card stands on the painting of its battlefield, greyed while the area is locked.
TEST_F(CampaignsTest, AnAreasCardStandsOnItsBattlefieldGreyedWhileLocked) {
  const Ref<RandomArea> pirates = Me().RandomAreasManager().FindArea(12);
  pirates->progress->campaignProgress->state = CampaignProgressState::Locked;
  Scene().Resolve<ICampaignsUIController>().ShowCampaigns(true);
  driver.Wait("area_6/goButton");
  driver.Run(1);
  for (const auto& [id, locked] : {std::pair{6, false}, std::pair{12, true}}) {
    Weak<PanelBackgroundsLoader> scenery;
    for (const auto& panel : driver.GetEngine().Scenes().FindAll<CampaignAreaPanel>()) {
      if (panel->Object().Name() == Format("area_{0}", id))
        scenery = panel->Object().Find("scenery")->Get<PanelBackgroundsLoader>();
    }
    ASSERT_TRUE(scenery) << id;
    ASSERT_TRUE(scenery->LoadedBackground()) << id;
    EXPECT_EQ(scenery->Scenery(), Me().RandomAreasManager().FindArea(id)->data->battleScenery);
    const auto painting = scenery->LoadedBackground()->GetInChildren<Image>(Search::IncludeInactive);
    ASSERT_TRUE(painting) << id;
    EXPECT_EQ(painting->GetMaterial() == Material::Greyscale, locked) << id;
  }
}

// Each area's card keeps its words and its way in on its parchment, clear of its wood frame, where a faction's longer
// name ran its line into the frame.
TEST_F(CampaignsTest, AnAreasCardKeepsItsWordsAndButtonInsideItsFrame) {
  Scene().Resolve<ICampaignsUIController>().ShowCampaigns(true);
  driver.Wait("area_6/goButton");
  driver.Run(1);
  // The panel's wood is 20 units wide, and its ink line half of 3 more.
  constexpr float FRAME = 22;
  const auto cards = driver.GetEngine().Scenes().FindAll<CampaignAreaPanel>();
  ASSERT_GE(cards.size(), 4u);
  for (const auto& card : cards) {
    const SceneObject& object = card->Object();
    Rect parchment = object.ScreenRect();
    parchment.min += Vector2{FRAME, FRAME};
    parchment.max -= Vector2{FRAME, FRAME};
    for (const char* id : {"title", "campaignDescription"}) {
      const SceneObject& label = *object.Find(id);
      const Rect ink = label.Get<Text>()->Fit().ink;
      for (const Vector2 corner : {ink.min, ink.max}) {
        EXPECT_TRUE(parchment.Contains(label.LocalToScreen().Point(corner)))
            << object.Name() << " " << id << " " << label.Get<Text>()->GetText();
      }
    }
    const SceneObject& goButton = *object.Find("goButton");
    if (!goButton.IsActive()) continue;
    const Rect button = goButton.ScreenRect();
    EXPECT_TRUE(parchment.Contains(button.min) && parchment.Contains(button.max))
        << object.Name() << " " << button.min.x << "," << button.min.y << " " << button.max.x << "," << button.max.y
        << " in " << parchment.min.x << "," << parchment.min.y << " " << parchment.max.x << "," << parchment.max.y;
  }
}

// A hero of the party that a tile's dialogue shows is a copy placed for the tile: its card opens read-only, as an
// enemy's does, and a tap on it reports nothing.
TEST_F(CampaignsTest, APartyHeroOfATilesDialogueOpensItsCardReadOnly) {
  OpenLevel();
  OpenArea();
  driver.Wait("\"Level 1 - Normal\"");
  const Ref<Campaign> campaign = area->GetCampaign();
  ViewModel().SetCurrentCampaign(area, campaign, campaign->GetHex(campaign->HexMap()->start));
  driver.GetEngine().Scenes().FindFirst<CampaignDetailsDialogue>(Search::IncludeInactive)->Show();
  driver.Wait("exploreButton");
  ASSERT_FALSE(ViewModel().GetUpdatedParty().empty());
  driver.Tap("party1");
  driver.Wait("characterCard/window");
  const auto card = driver.GetEngine().Scenes().FindFirst<CharacterCard>();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->State(), CardStates::ReadOnly);
  EXPECT_EQ(TakeErrors(), "");
}

// A tile's dialogue is headed by its campaign's name alone; the level and the tile's number belong to the stage that
// the explore screen then shows.
TEST_F(CampaignsTest, ATilesDialogueIsHeadedByItsCampaignsName) {
  OpenLevel();
  OpenArea();
  driver.Wait("\"Level 1 - Normal\"");
  const Ref<Campaign> campaign = area->GetCampaign();
  ViewModel().SetCurrentCampaign(area, campaign, campaign->GetHex(campaign->HexMap()->start));
  const auto details = driver.GetEngine().Scenes().FindFirst<CampaignDetailsDialogue>(Search::IncludeInactive);
  details->Show();
  driver.Wait("exploreButton");
  ASSERT_FALSE(campaign->data->name.empty());
  EXPECT_EQ(details->Object().Find("stageTitle")->Get<Text>()->GetText(), campaign->data->name);
  EXPECT_NE(ViewModel().StageDisplayName(), campaign->data->name);
}

// The top bar over a campaign's map shows the energy that its stages spend: the world's for the story's areas, the
// guild's for a guild's campaign; once the campaigns close the scene's own bar is back.
TEST_F(CampaignsTest, TheTopBarShowsTheEnergyThatTheShownCampaignSpends) {
  OpenLevel();
  OpenArea();
  driver.Wait("\"Level 1 - Normal\"");
  EXPECT_TRUE(driver.Sees("WorldEnergy/pill"));
  EXPECT_FALSE(driver.Sees("GuildEnergy/pill"));

  // The same land and level, as a guild's campaign.
  const auto data = MakeRef<RandomAreaData>(*area->data);
  data->areaType = AreaType::Guild;
  data->overrideCampaignData = area->GetCampaign()->data;
  const auto guild = MakeRef<RandomArea>(data, area->progress,
                                         DetachedRandomAreaId{DetachedRandomAreaType::GuildCampaign, "guild_woods"});
  (void)Scene().Resolve<ICampaignsUIController>().ShowCampaignTileMap(guild, guild->GetCampaign());
  driver.Run(1);
  EXPECT_TRUE(driver.Sees("GuildEnergy/pill"));
  EXPECT_FALSE(driver.Sees("WorldEnergy/pill"));
  TakePicture(driver, "campaign_guild_energy");

  Manager().Close();
  driver.Gone("campaignVisuals");
  driver.Run(0.5);
  EXPECT_TRUE(driver.Sees("WorldEnergy/pill"));
  EXPECT_FALSE(driver.Sees("GuildEnergy/pill"));
}

// A hex's details opened with every hero of the campaign fallen offer first to revive them; one standing is enough.
TEST_F(CampaignsTest, AHexsDetailsWithEveryCampaignHeroFallenOfferTheirRevival) {
  OpenLevel();
  OpenArea();
  driver.Wait("\"Level 1 - Normal\"");
  const Ref<Campaign> campaign = area->GetCampaign();
  ViewModel().SetCurrentCampaign(area, campaign, campaign->GetHex(campaign->HexMap()->start));
  const std::string label = ViewModel().CampaignsHealthLabel();
  const auto details = driver.GetEngine().Scenes().FindFirst<CampaignDetailsDialogue>(Search::IncludeInactive);

  const std::vector<Ref<Character>> heroes = Me().AllCharacters();
  ASSERT_FALSE(heroes.empty());
  for (const Ref<Character>& hero : heroes) hero->SetHealth(label, 0, true);
  heroes.front()->FullHeal(label);
  details->Show();
  driver.Wait("exploreButton");
  driver.Run(0.5);
  EXPECT_FALSE(driver.Sees("\"Revive Heroes\"")) << "one hero of the campaign still stands";
  details->Close();
  driver.Run(0.5);

  heroes.front()->SetHealth(label, 0, true);
  details->Show();
  driver.Wait("\"Revive Heroes\"");
  driver.Run(1);
  EXPECT_TRUE(driver.Sees(Format("\"0/{0}\"", heroes.size())));
  TakePicture(driver, "campaign_details_revive");
}

// The party that a tile's dialogue shows stands by its places, on the field that the tile's stage is fought on as its
// enemies do, and a free place that the stage opens leads to the army screen to fill it, as "Edit Party" does.
TEST_F(CampaignsTest, AFreePlaceOfATilesPartyOpensTheArmyScreenOnTheTilesStage) {
  OpenLevel();
  OpenArea();
  driver.Wait("\"Level 1 - Normal\"");
  const Ref<Campaign> campaign = area->GetCampaign();
  ViewModel().SetCurrentCampaign(area, campaign, campaign->GetHex(campaign->HexMap()->start));
  const std::vector<Ref<Character>> heroes = Me().AllCharacters();
  ASSERT_FALSE(heroes.empty());
  heroes.front()->SetPosition(2);
  GetContainer().Resolve<IGameProgressManager>().SetParty(ViewModel().PlayerPartyCacheKey(), {heroes.front()});
  const auto details = driver.GetEngine().Scenes().FindFirst<CampaignDetailsDialogue>(Search::IncludeInactive);
  details->Show();
  driver.Wait("exploreButton");
  const auto party = driver.GetEngine().Scenes().FindFirst<StagePartyContainerView>();
  ASSERT_TRUE(party);
  const auto& previews = party->Previews();
  ASSERT_EQ(previews.size(), 5u);
  ASSERT_TRUE(previews[2]->GetCharacter());
  EXPECT_EQ(previews[2]->GetCharacter()->SerialId(), heroes.front()->SerialId()) << "the hero stands at its place";
  EXPECT_FALSE(previews[0]->GetCharacter());
  const int32_t field = static_cast<int32_t>(ViewModel().StageData()->battleScenery);
  for (const char* row : {"partyRow", "enemiesContainerView"}) {
    const Weak<SceneObject> shown = details->Object().Find(row);
    ASSERT_TRUE(shown) << row;
    const Weak<BackgroundsManager> scenery = shown->GetInChildren<BackgroundsManager>();
    ASSERT_TRUE(scenery) << row;
    EXPECT_EQ(scenery->CurrentBackground(), field) << row;
    ASSERT_TRUE(scenery->LoadedBackground(field)) << row;
    EXPECT_TRUE(scenery->LoadedBackground(field)->IsActive()) << row;
  }
  TakePicture(driver, "campaign_details_party");
  driver.Tap("party1");
  driver.Wait("\"Choose heroes\"");
  // The army screen marks the campaign's rules on the places that they ask for, not in a row of their own.
  const auto army = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>();
  ASSERT_TRUE(army);
  EXPECT_TRUE(army->IsRulesComponentDisabled());
  EXPECT_FALSE(driver.Sees("rulesRow"));
  driver.Run(0.5);
  TakePicture(driver, "campaign_army_screen");
  EXPECT_EQ(TakeErrors(), "");
}

// A day that turned while the game ran begins when a campaign's view opens, if nothing began it before.
TEST_F(CampaignsTest, ACampaignsViewBeginsADayThatIsDue) {
  OpenLevel();
  int64_t& nextDay = Me().Data().dailyData->nextUpdateTime;
  nextDay = 1;
  ViewModel().ViewStarted();
  EXPECT_GT(nextDay, ToTimestamp(DateTime::Now()));
  ViewModel().ViewEnded();
}

// An army screen opened for the tile and then closed unchosen leaves the campaign's party alone: a choice made later on
// that screen, for another stage, is not stored as the campaign's.
TEST_F(CampaignsTest, APartyChosenAfterTheTilesArmyScreenClosedIsNotTheCampaigns) {
  OpenLevel();
  OpenArea();
  driver.Wait("\"Level 1 - Normal\"");
  const Ref<Campaign> campaign = area->GetCampaign();
  ViewModel().SetCurrentCampaign(area, campaign, campaign->GetHex(campaign->HexMap()->start));
  const Ref<Character> hero = Me().AllCharacters().front();
  hero->SetPosition(2);
  auto& progress = GetContainer().Resolve<IGameProgressManager>();
  progress.SetParty(ViewModel().PlayerPartyCacheKey(), {hero});
  driver.GetEngine().Scenes().FindFirst<CampaignDetailsDialogue>(Search::IncludeInactive)->Show();
  driver.Wait("exploreButton");
  driver.Tap("party1");
  driver.Wait("\"Choose heroes\"");
  driver.Back();
  driver.Gone("\"Choose heroes\"");
  driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>(Search::IncludeInactive)->onCharacterSelectionConfirmed({});
  const auto stored = progress.GetAssignmentsForPartyKey(ViewModel().PlayerPartyCacheKey());
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored.front().serialId, hero->SerialId());
}

// The explore button that is off because the party cannot go says so in a bubble over it, not in an alert to dismiss.
TEST_F(CampaignsTest, TheExploreButtonOffForAnInvalidPartySaysWhyInABubble) {
  OpenLevel();
  OpenArea();
  driver.Wait("\"Level 1 - Normal\"");
  const Ref<Campaign> campaign = area->GetCampaign();
  ViewModel().SetCurrentCampaign(area, campaign, campaign->GetHex(campaign->HexMap()->start));
  const std::string label = ViewModel().CampaignsHealthLabel();
  for (const Ref<Character>& hero : Me().AllCharacters()) hero->SetHealth(label, 0, true);
  const auto details = driver.GetEngine().Scenes().FindFirst<CampaignDetailsDialogue>(Search::IncludeInactive);
  details->Show();
  driver.Wait("exploreButton");
  ASSERT_FALSE(ViewModel().IsPartyValid());
  details->ShowExploreDisabledTooltipIfNeeded();
  driver.Wait(Format("\"{0}\"", CampaignDetailsDialogue::INVALID_PARTY));
  // The dialog's reward cells have tooltips of their own: the bubble is the one shown.
  Weak<TooltipHandler> bubble;
  for (const Weak<TooltipHandler>& handler : details->Object().GetAllInChildren<TooltipHandler>())
    if (handler && handler->TooltipInstance()) bubble = handler;
  ASSERT_TRUE(bubble && bubble->TooltipInstance());
  EXPECT_TRUE(bubble->TooltipInstance()->Object().IsActive());
  TakePicture(driver, "campaign_details_invalid_party");
  EXPECT_FALSE(driver.GetEngine().Scenes().FindFirst<CharacterAlertDialog>()) << "no alert to dismiss";
  EXPECT_EQ(TakeErrors(), "");
}

// A level opened after a hex was finished shows the hexes around it open and clear of clouds at once; a hex opened
// later is looked at again, with its cloud, without drawing the whole map.
TEST_F(CampaignsTest, TheHexesAroundAFinishedHexShowOpenAndClearOfClouds) {
  OpenLevel();
  const Ref<Campaign> campaign = area->GetCampaign();
  const Ref<CampaignMapHexData> start = campaign->GetHex(campaign->HexMap()->start);
  start->state = CampaignHexState::Done;
  OpenArea();
  driver.Wait("\"Level 1 - Normal\"");
  ASSERT_EQ(ViewModel().Campaign()->HexMap(), campaign->HexMap());
  const auto clouds = Map().Object().Find("cloudsTileMap")->Get<engine::TileLayer>();
  ASSERT_TRUE(clouds);
  auto cell = [](const CampaignMapHexData& hex) { return CampaignHexVisuals::LocationToPosition(hex.location); };
  int opened = 0;
  for (const Ref<CampaignMapHexData>& hex : campaign->HexMap()->hexes) {
    if (hex->state != CampaignHexState::Available) continue;
    ++opened;
    EXPECT_EQ(Map().GetTileState(cell(*hex)), CampaignHexVisualState::Available) << hex->location.ToString();
    EXPECT_FALSE(clouds->HasTile(cell(*hex))) << hex->location.ToString();
  }
  EXPECT_GT(opened, 0);

  // An open hex put out of sight and locked, as a level may hold it; opened again, it alone is looked at.
  Ref<CampaignMapHexData> hidden;
  for (const Ref<CampaignMapHexData>& hex : campaign->HexMap()->hexes) {
    if (hex->state == CampaignHexState::Available) hidden = hex;
  }
  ASSERT_TRUE(hidden);
  hidden->isVisible = false;
  hidden->state = CampaignHexState::Locked;
  Redraw();
  ASSERT_EQ(Map().GetTileState(cell(*hidden)), CampaignHexVisualState::Locked);
  ASSERT_TRUE(clouds->HasTile(cell(*hidden)));
  hidden->isVisible = true;
  hidden->state = CampaignHexState::Available;
  Map().AnimateSelection();
  EXPECT_EQ(Map().GetTileState(cell(*hidden)), CampaignHexVisualState::Available);
  EXPECT_FALSE(clouds->HasTile(cell(*hidden)));
  EXPECT_EQ(TakeErrors(), "");
}

// A map's content is the size that its campaign declares: a row's height for each row and one more, and a column's
// step for each column; a content taller than the view less the strips over it takes the view's height and half a row.
TEST(CampaignMapSizeTest, FollowsTheDeclaredRowsAndColumnsAndTheViewsHeight) {
  const Vector2 cell{120, 104};
  struct Case {
    int32_t rows, columns;
    float view;
    Vector2 size;
  };
  for (const Case& c : {Case{2, 3, 1000, {270, 312}}, Case{3, 3, 1000, {270, 416}},  // 416 ≤ 1000 − 534
                        Case{4, 3, 1000, {270, 1133.5f}}, Case{10, 7, 1000, {630, 1144 + 133.5f}},
                        Case{5, 2, 0, {180, 624 + 133.5f}}}) {
    SCOPED_TRACE(Format("{0}x{1} in {2}", c.rows, c.columns, c.view));
    const Vector2 size = CampaignMapVisuals::MapSizeDelta(cell, c.rows, c.columns, c.view);
    EXPECT_FLOAT_EQ(size.x, c.size.x);
    EXPECT_FLOAT_EQ(size.y, c.size.y);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CampaignPicturesTest, testing::Values(std::pair{750, 1334}, std::pair{375, 667}));
INSTANTIATE_TEST_SUITE_P(Sizes, HauntedWoodsLookTest,
                         testing::Values(std::pair{750, 1334}, std::pair{900, 1334}, std::pair{1300, 900},
                                         std::pair{388, 691}));

}  // namespace
}  // namespace velmora
