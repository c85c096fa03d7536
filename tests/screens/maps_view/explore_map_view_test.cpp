#include <map>
#include <set>

#include "core/build_paths.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_graphics.h"
#include "engine/render/viewport.h"
#include "engine/tiles/tile_layer.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_data.h"
#include "game/maps/files/map_file.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map_connections_overlay.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/pictures/all_tile_types.h"
#include "game/maps/pictures/explore_tile_art.h"
#include "game/rewards/records/player_reward.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "screens/maps_view/explore/camera/overworld_camera.h"
#include "screens/maps_view/explore/hud/target_direction_arrow.h"
#include "screens/maps_view/explore/install_explore_views.h"
#include "screens/maps_view/explore/map/overworld_map_tile_visuals.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"
#include "screens/maps_view/explore/party/overworld_hero_path.h"
#include "screens/maps_view/explore/party/overworld_party.h"
#include "screens/maps_view/explore/party/party_movement.h"
#include "screens/ui/motion/event_system_util.h"
#include "support/drawn_map.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace velmora {

namespace {

// A hamlet by a river: a road that bends and crosses a bridge, woods, houses, a beach and an inn.
constexpr std::string_view HAMLET = R"(name Hamlet
grid
TTTTTTTTTT
T..,..~S.T
T.====#==T
T.=h.:~~.T
T.=.::~~IT
T.=..t~~.T
T@=....,.T
TTTTTTTTTT
)";

constexpr char MAP_SCENE[] = R"(
  <Node id="camera" component="Camera OverworldCamera" camera="#self" orthographicSize="5.2"/>
  <Include id="map" template="maps_view/explore_map" component="TapPump" cameraToUse="#camera"/>)";

// The quest arrow under a camera of its own, framed by the HUD below.
constexpr char ARROW_SCENE[] = R"(
  <Node id="camera" component="Camera" orthographicSize="5"/>
  <Node id="direction" component="TargetDirectionArrow" cameraToUse="#camera" arrow="#questArrow"
        direction="#questArrow" screensCanvasRectTransform="#hud" topHud="#panel" bottomHud="#bar">
    <Node id="questArrow" component="TargetDirection" arrowSprite="#arrowSprite" active="false">
      <SpriteRenderer id="arrowSprite" sprite="explore/marks/quest_arrow"/>
    </Node>
  </Node>)";

// The explore scene's panel over the map and bar under it, as the camera and the quest arrow see them.
constexpr char HUD[] = R"(
  <Canvas id="hud">
    <Node id="panel" anchor="top" top="24" size="700 220"/>
    <Node id="bar" anchor="bottom" bottom="0" size="750 140"/>
  </Canvas>)";

// Whether the map shows something of that name; what it keeps for later tiles stays hidden among them.
bool Shows(const SceneObject& objects, std::string_view name) {
  const Weak<SceneObject> found = objects.Find(name);
  return found && found->IsActive();
}

// Hands the finger to the map once a frame, as the explore map view does, unless an encounter is on show.
class TapPump : public Component {
 public:
  bool paused = false;

 private:
  void Update() override {
    if (!paused) Object().Get<OverworldMapTilesManager>()->HandleTaps();
  }
};

class ExploreMapViewTest : public EngineTest {
 protected:
  ExploreMapViewTest() {
    RegisterExploreViews(engine.Components());
    engine.Components().Add<TapPump>("TapPump");
    driver.GetContainer().Bind<EventSystemUtil>().As<IEventSystemUtil>();
  }

  // The quest arrow's scene on a screen of that size, with where the HUD's panel and bar stand.
  struct ArrowUnderHud {
    TargetDirectionArrow& arrow;
    Rect panel;
    Rect bar;
  };
  ArrowUnderHud LoadArrowScene(Vector2Int size) {
    engine.GetViewport().SetPixelSize(size.x, size.y);
    LoadScene(std::string(ARROW_SCENE) + HUD);
    return {Named<TargetDirectionArrow>("direction"), Named("hud/panel").WorldRect(), Named("hud/bar").WorldRect()};
  }

  // `over` is laid over the map; the camera sees the HUD's panels with `withHud`.
  OverworldMapTilesManager& LoadHamlet(bool visible, const std::string& over = "", bool withHud = false) {
    std::string scene = std::string(MAP_SCENE) + over;
    if (withHud) {
      scene.replace(scene.find("orthographicSize"), 0, R"(topHud="#panel" bottomHud="#bar" )");
      scene += HUD;
    }
    LoadScene(scene);
    map = DrawMap(HAMLET);
    if (visible) map->SetMapVisible();
    map->ResetMapVehicles(nullptr);
    auto& tiles = Named<OverworldMapTilesManager>("map");
    tiles.LoadMap(map, [this](const OverworldLocation& location, Vector2) { clicked.push_back(location); });
    Named<OverworldCamera>("camera").SetBounds(tiles.MapBounds());
    driver.Run(0.1);
    return tiles;
  }

  Vector2 ScreenPointOf(const OverworldMapTilesManager& tiles, OverworldLocation location) {
    return Named<Camera>("camera").WorldToScreen(*tiles.GetPositionByLocation(location));
  }

  Ref<OverworldMap> map;
  std::vector<OverworldLocation> clicked;
};

TEST_F(ExploreMapViewTest, ATapOnATileNamesItAndADragOrATapOffTheMapDoesNot) {
  auto& tiles = LoadHamlet(true);
  Named<OverworldCamera>("camera").SetZoom(9);
  const Vector2 inn = ScreenPointOf(tiles, At(4, 8));
  // The driver counts from the top left, the screen from the bottom left.
  driver.TapAt({inn.x, engine.GetViewport().Size().y - inn.y});
  EXPECT_THAT(clicked, testing::ElementsAre(At(4, 8)));

  // Slid further than a tap may, or held too long.
  clicked.clear();
  engine.GetInput().Press(inn);
  driver.Run(0.1);
  engine.GetInput().Move(inn + Vector2{41, 0});
  engine.GetInput().Release(inn + Vector2{41, 0});
  driver.Run(0.1);
  engine.GetInput().Press(inn);
  driver.Run(1.1);
  engine.GetInput().Release(inn);
  driver.Run(0.1);
  EXPECT_THAT(clicked, testing::IsEmpty());
  // Held across an encounter, while the map left the finger alone: the time counts all the same.
  engine.GetInput().Press(inn);
  driver.Run(0.1);
  Named<TapPump>("map").paused = true;
  driver.Run(2);
  Named<TapPump>("map").paused = false;
  driver.Run(0.1);
  engine.GetInput().Release(inn);
  driver.Run(0.1);
  EXPECT_THAT(clicked, testing::IsEmpty());

  EXPECT_FALSE(tiles.LocationAt({-100, 0}).has_value());
  EXPECT_FALSE(tiles.GetPositionByLocation(At(8, 0)).has_value());
  EXPECT_FALSE(tiles.GetPositionByLocation(OverworldLocation(1, 1, DRAWN_MAP_ID + 1)).has_value());
  for (const auto& location : {At(0, 0), At(3, 4), At(7, 9)})
    EXPECT_EQ(tiles.LocationAt(*tiles.GetPositionByLocation(location)), location);
}

// A button over the map takes the finger: the tile under it is not tapped.
TEST_F(ExploreMapViewTest, APressThatAControlTookIsNoTapOnTheMap) {
  auto& tiles =
      LoadHamlet(true, R"(<Canvas><Image id="over" component="Button" color="white" anchor="fill"/></Canvas>)");
  std::optional<OverworldLocation> shown;
  for (int x = 1; x < 9 && !shown; ++x) {
    for (int y = 1; y < 7 && !shown; ++y) {
      if (engine.GetViewport().ScreenRect().Contains(ScreenPointOf(tiles, At(x, y)))) shown = At(x, y);
    }
  }
  ASSERT_TRUE(shown);
  const Vector2 point = ScreenPointOf(tiles, *shown);
  driver.TapAt({point.x, engine.GetViewport().Size().y - point.y});
  EXPECT_EQ(engine.GetInput().Selected(), &Named("over"));
  EXPECT_THAT(clicked, testing::IsEmpty());

  Named("over").SetActive(false);
  driver.TapAt({point.x, engine.GetViewport().Size().y - point.y});
  EXPECT_THAT(clicked, testing::ElementsAre(*shown));
}

// The HUD's panel stands over the map and hides the tiles under it: a press on it, though no control takes it, is no
// tap on the tile beneath; a picture on a canvas in the world, over a tile, hides nothing.
TEST_F(ExploreMapViewTest, APressOnTheHudsPanelIsNoTapOnTheTileUnderIt) {
  auto& tiles = LoadHamlet(true, R"(<Canvas><Image id="panel" color="white" anchor="fill"/></Canvas>
    <Canvas id="inWorld" space="world" scale="0.01"><Image id="label" color="white" size="100000 100000"/></Canvas>)");
  std::optional<OverworldLocation> shown;
  for (int row = 1; row < 7 && !shown; ++row) {
    for (int col = 1; col < 9 && !shown; ++col) {
      if (engine.GetViewport().ScreenRect().Contains(ScreenPointOf(tiles, At(row, col)))) shown = At(row, col);
    }
  }
  ASSERT_TRUE(shown);
  const OverworldLocation middle = *shown;
  const Vector2 point = ScreenPointOf(tiles, middle);
  const Vector2 at{point.x, engine.GetViewport().Size().y - point.y};
  ASSERT_EQ(engine.GetInput().ObjectAt(at), &Named("panel"));
  driver.TapAt(at);
  EXPECT_THAT(clicked, testing::IsEmpty());

  Named("panel").SetActive(false);
  ASSERT_EQ(engine.GetInput().ObjectAt(at), &Named("inWorld/label"));
  driver.TapAt(at);
  EXPECT_THAT(clicked, testing::ElementsAre(middle));
}

// Each hidden tile has a cloud of its own, drifting one of two ways, until the party sees it.
TEST_F(ExploreMapViewTest, FogCoversHiddenTilesUntilThePartySeesThem) {
  LoadHamlet(false);
  SceneObject& fog = Named("map/fog");
  ASSERT_TRUE(Shows(fog, "Fog (6,2:40)/cloud"));
  const int movement = fog.Find("Fog (6,2:40)/cloud")->Get<Animator>()->GetInteger("movementType");
  EXPECT_TRUE(movement == 1 || movement == 2);
  map->UpdateDiscoverableTiles(At(6, 1), 2);
  EXPECT_TRUE(Shows(fog, "Fog (1,8:40)/cloud"));
  // What stands on a hidden tile shows through the fog; what lies there does not.
  EXPECT_TRUE(Named("map/objects").Find("Inn (4,8:40)"));
}

// An uncovered tile's cloud drifts apart over two seconds and then hides; clouds of tiles seen from the start never
// show.
TEST_F(ExploreMapViewTest, AnUncoveredTilesCloudFadesAwayAndTheFirstSeenHaveNone) {
  auto& tiles = LoadHamlet(false);
  Named("camera").SetWorldPosition(tiles.MapBounds().Center());
  SceneObject& fog = Named("map/fog");
  map->UpdateDiscoverableTiles(At(6, 1), 2);
  const Weak<SceneObject> cloud = fog.Find("Fog (5,1:40)/cloud");
  ASSERT_TRUE(cloud);
  driver.Run(1);
  EXPECT_TRUE(cloud->IsActive());
  EXPECT_EQ(cloud->Get<Animator>()->StateName(), "Disappear");
  TakePicture(driver, "clouds");
  driver.Run(1.2);
  EXPECT_FALSE(cloud->IsActive());
  EXPECT_FALSE(Shows(fog, "Fog (7,1:40)/cloud"));
}

// While the clouds drift and the uncovered ones grow and fade, the map beneath them stands still: each frame puts it
// back from what was kept of it and draws the clouds again alone, and looks as the whole frame drawn anew.
TEST_F(ExploreMapViewTest, TheFogMovesOverTheKeptMapAndEachFrameIsTheWholeOne) {
  auto& tiles = LoadHamlet(false);
  Named("camera").SetWorldPosition(tiles.MapBounds().Center());
  driver.Run(0.5);
  Offscreen changing(engine);
  changing.Draw();
  map->UpdateDiscoverableTiles(At(6, 1), 2);
  int drawnLess = 0;
  for (int frame = 0; frame < 12; ++frame) {
    driver.Run(0.15);
    if (!changing.DrawIfChanged()) continue;
    Offscreen whole(engine);
    whole.Draw();
    for (int y = 0; y < 1334; ++y) {
      for (int x = 0; x < 750; ++x)
        ASSERT_EQ(changing.PixelAt(x, y), whole.PixelAt(x, y)) << frame << ": " << x << ", " << y;
    }
    if (changing.GetPainter().DrawnCount() * 2 < whole.GetPainter().DrawnCount()) ++drawnLess;
  }
  EXPECT_GE(drawnLess, 8);
}

TEST_F(ExploreMapViewTest, ThePartySoundsItsStepsOrItsSailsAsItSetsOut) {
  auto& tiles = LoadHamlet(true);
  std::vector<std::string> effects;
  Tracked listener;
  engine.GetAudio().onEffectPlayed.Add(&listener, [&](const std::string& effect) { effects.push_back(effect); });
  auto& party = Named<OverworldParty>("map/party");
  const Weak<OverworldMapTilesManager> map = &tiles;
  party.PlaceAt(*tiles.GetPositionByLocation(At(6, 3)));
  party.StartRoutine(party.MovePartyMembersOnPath({At(5, 3), At(4, 3)}, map));
  driver.Run(2);
  party.SetAboard(true);
  party.StartRoutine(party.MovePartyMembersOnPath({At(4, 6)}, map));
  driver.Run(2);
  party.StartRoutine(party.MovePartyMembersOnPath({}, map));
  const auto walker = tiles.CreateWalkingParty({}, At(1, 1), {});
  walker->StartRoutine(walker->MovePartyMembersOnPath({At(1, 2)}, map));
  driver.Run(1);
  EXPECT_THAT(effects, testing::ElementsAre("explore/step", "explore/sail"));
}

// What stands on the tiles is kept and handed on: the same map drawn again keeps each thing where it stood, and the
// next map takes the free ones before anything new is made; what is left over hides.
TEST_F(ExploreMapViewTest, ThingsOnTheTilesAreHandedOnFromMapToMap) {
  auto& tiles = LoadHamlet(true);
  using Types = OverworldMapTileTypes;
  const Weak<OverworldMapTileBase> inn = tiles.GetTileObject(At(4, 8), Types::Structure);
  ASSERT_TRUE(inn);
  EXPECT_EQ(inn->Object().Name(), "Inn (4,8:40)");
  const auto structures = [&] {
    int made = 0;
    for (const auto& child : Named("map/objects").Children()) made += child->Get<OverworldMapTileStructure>() ? 1 : 0;
    return made;
  };
  const int made = structures();
  tiles.LoadMap(map, {});
  EXPECT_EQ(tiles.GetTileObject(At(4, 8), Types::Structure), inn);
  EXPECT_TRUE(inn->Object().IsActive());
  EXPECT_EQ(structures(), made);

  // A smaller map with one tavern: the inn's object serves it, and the hamlet's other structures hide.
  const auto small = DrawMap("symbol X structure:Tavern\ngrid\n....\n.X..\n");
  small->SetMapVisible();
  tiles.LoadMap(small, {});
  const Weak<OverworldMapTileBase> tavern = tiles.GetTileObject(At(1, 1), Types::Structure);
  ASSERT_TRUE(tavern);
  EXPECT_EQ(structures(), made);
  int shown = 0;
  for (const auto& child : Named("map/objects").Children())
    if (child->IsActiveSelf() && child->Get<OverworldMapTileStructure>()) ++shown;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(tavern->Object().Name(), "Tavern (1,1:40)");
}

// A tile that is seen loses its fog and shows its treasure in the same redraw; people stand where a connection leaves
// room, inside its rim.
TEST_F(ExploreMapViewTest, ASeenTileLosesItsFogAndShowsWhatLiesThere) {
  auto& tiles = LoadHamlet(false);
  auto& visuals = *tiles.GetTileVisualsForLocation(At(1, 2));
  using Types = OverworldMapTileTypes;
  EXPECT_TRUE(visuals.VisualTile(Types::Fog));
  OverworldDynamicTileData gold;
  gold.location = At(1, 2);
  gold.reward = MakeRef<PlayerReward>(RewardType::gold, 100);
  map->GetTile(At(1, 2))->UpdateDynamicData(MakeRef<OverworldDynamicTileData>(gold), true);
  EXPECT_FALSE(visuals.VisualTile(Types::Collectible)) << "treasure under the fog is not shown";
  map->UpdateDiscoverableTiles(At(1, 2), 0);
  EXPECT_FALSE(visuals.VisualTile(Types::Fog));
  ASSERT_TRUE(visuals.VisualTile(Types::Collectible));
  SceneObject& treasure = visuals.VisualTile(Types::Collectible)->Object();
  EXPECT_TRUE(treasure.IsActive());
  // Ashore the gold lies still in its place, on the shadow drawn into its pile; afloat it rides the swell.
  EXPECT_EQ(treasure.Find("ground/collectible")->Get<SpriteRenderer>()->GetSprite()->Address(),
            "explore/treasures/gold_1");
  EXPECT_FALSE(treasure.Find("shadow")->Get<SpriteRenderer>()->IsEnabled());
  EXPECT_FALSE(treasure.Find("water")->Get<Animator>()->IsEnabled());
  gold.location = At(3, 6);
  gold.reward = MakeRef<PlayerReward>(RewardType::diamond, 500);
  map->UpdateDiscoverableTiles(At(3, 6), 0);
  map->GetTile(At(3, 6))->UpdateDynamicData(MakeRef<OverworldDynamicTileData>(gold), true);
  SceneObject& afloat = tiles.GetTileVisualsForLocation(At(3, 6))->VisualTile(Types::Collectible)->Object();
  ASSERT_TRUE(afloat.Find("water/collectible"));
  EXPECT_TRUE(afloat.Find("water")->Get<Animator>()->IsEnabled());
  EXPECT_TRUE(afloat.Find("raft")->Get<SpriteRenderer>()->IsEnabled());
  EXPECT_EQ(visuals.partyRect().max, (Vector2{1, 1}));
  OverworldTerrainOverlay connection{.type = OverworldTerrainOverlayType::Connection};
  const Rect rim = OverworldMapTilesManager::WalkableRectForOverlay(connection);
  EXPECT_FLOAT_EQ(rim.min.x, 0.1f);
  EXPECT_FLOAT_EQ(rim.max.y, 0.9f);
}

// A structure is drawn as two halves of one picture, the upper sorted further back, so that people can stand
// between them; a structure that has something to give wears its mark.
TEST_F(ExploreMapViewTest, AStructureIsDrawnInTwoHalvesWithItsMark) {
  LoadHamlet(true);
  SceneObject& inn = *Named("map/objects").Find("Inn (4,8:40)");
  const auto& top = *inn.Find("topMask/topSprite")->Get<SpriteRenderer>();
  const auto& bottom = *inn.Find("bottomMask/bottomSprite")->Get<SpriteRenderer>();
  ASSERT_TRUE(top.GetSprite());
  EXPECT_EQ(top.GetSprite(), bottom.GetSprite());
  EXPECT_FLOAT_EQ(top.FillAmount(), 0.5f);
  EXPECT_GT(inn.Find("topMask")->WorldPosition().y, inn.Find("bottomMask")->WorldPosition().y);
  EXPECT_NEAR(top.Object().WorldPosition().y, bottom.Object().WorldPosition().y, 1e-4f) << "drawn in one place";
  EXPECT_FALSE(inn.Find("topMask/topSprite")->Get<Animator>()->IsEnabled()) << "an inn stands still";
  EXPECT_FALSE(inn.Find("notificationContainer/notification")->Get<SpriteRenderer>()->IsEnabled());
}

// A tile whose ground changes while the stage is played is drawn again in every layer, its neighbours' borders with
// it, and nothing of its old overlays is left in a slot or counted twice.
TEST_F(ExploreMapViewTest, AGroundThatChangesIsDrawnAgainWithItsBorders) {
  auto& tiles = LoadHamlet(true);
  const engine::TileLayer& ground = *tiles.GetLayerByGroup(OverworldTerrainGroups::Terrain)->map;
  const engine::TileLayer& edges = *tiles.GetLayerByGroup(OverworldTerrainGroups::Connection)->map;
  const Vector2Int beach = tiles.CellOf(At(3, 5));
  ASSERT_TRUE(edges.HasTile(beach, 0)) << "sand under the grass has its border";
  const Ref<OverworldTile> tile = map->TileAt(3, 5);
  auto turned = MakeRef<OverworldStaticTileData>(*tile->StaticData());
  turned->baseType = OverworldTerrainBaseType::Grass;
  tile->SetStaticData(turned);
  OverworldMap::Tiles around = map->GetAdjacentTiles(*tile, 1);
  OverworldMapConnectionsOverlay::RefreshConnectionsForTiles(
      *map, around, OverworldMapConnectionsOverlay::ParseLayers(map->MapData()->connections));
  EXPECT_EQ(ground.GetTile(beach)->sprite->Address().rfind("explore/ground/turf_", 0), 0u);
  EXPECT_FALSE(edges.HasTile(beach, 0)) << "grass among grass has no border";
  // The sand beside it now borders the new grass too, once in each slot that it has.
  const OverworldStaticTileData& next = *map->TileAt(4, 5)->StaticData();
  const size_t borders =
      next.overlaysByGroups.groups->at(static_cast<size_t>(OverworldTerrainGroups::Connection)).size();
  EXPECT_EQ(borders, static_cast<size_t>(std::ranges::count(next.overlays, OverworldTerrainOverlayType::Connection,
                                                            &OverworldTerrainOverlay::type)));
  EXPECT_TRUE(edges.HasTile(tiles.CellOf(At(4, 5)), static_cast<int>(borders) - 1));
  EXPECT_FALSE(edges.HasTile(tiles.CellOf(At(4, 5)), static_cast<int>(borders)));
}

// A ship waits on its tile until the party boards it; then it is drawn under the party, which it carries.
TEST_F(ExploreMapViewTest, AShipShowsWhereItWaitsButNotUnderThePartyAboard) {
  auto& tiles = LoadHamlet(true);
  EXPECT_TRUE(Shows(Named("map/objects"), "Vehicle (1,7:40)"));
  tiles.SetPartyLocation(At(1, 7));
  EXPECT_FALSE(Shows(Named("map/objects"), "Vehicle (1,7:40)"));
  tiles.SetPartyLocation(std::nullopt);
  EXPECT_TRUE(Shows(Named("map/objects"), "Vehicle (1,7:40)"));
}

// A drag moves the view off the party, which it leaves alone until the party sets out again; then it glides back.
TEST_F(ExploreMapViewTest, TheCameraIsDraggedAndZoomedAndTakesUpThePartyWhenItSetsOut) {
  const auto& tiles = LoadHamlet(true);
  auto& camera = Named<OverworldCamera>("camera");
  auto& party = Named<OverworldParty>("map/party");
  party.PlaceAt(*tiles.GetPositionByLocation(At(4, 4)));
  camera.SetParty(&party);
  camera.SnapToTarget();
  driver.Run(0.1);
  const Vector2 before = Named("camera").WorldPosition();
  EXPECT_NEAR(before.x, party.PartyPosition().x, 0.001);

  // A tenth of the screen's width to the right moves the view that share of its pan speed to the left.
  auto& input = engine.GetInput();
  input.Press({375, 667});
  driver.Run(0.05);
  input.Move({450, 667});
  driver.Run(0.05);
  input.Release({450, 667});
  driver.Run(0.5);
  EXPECT_FALSE(camera.IsFollowing());
  EXPECT_NEAR(Named("camera").WorldPosition().x, before.x - 0.1f * OverworldCamera::PAN_SPEED, 0.01);

  // The wheel zooms out, within the map's limits, and the pinch zooms back in.
  const float zoom = camera.Zoom();
  input.Wheel({375, 667}, -2);
  driver.Run(0.05);
  EXPECT_NEAR(camera.Zoom(), zoom + 2 * OverworldCamera::ZOOM_SPEED_MOUSE, 0.001);
  input.Press({300, 600}, 0);
  input.Press({400, 600}, 1);
  driver.Run(0.05);
  input.Move({250, 600}, 0);
  driver.Run(0.05);
  input.Release({250, 600}, 0);
  input.Release({400, 600}, 1);
  driver.Run(0.05);
  EXPECT_NEAR(camera.Zoom(), std::max(camera.MinZoom(), zoom + 0.6f - 50 * OverworldCamera::ZOOM_SPEED_TOUCH), 0.001);

  // The party's place changes, and the view stays where the player left it.
  party.PlaceAt(*tiles.GetPositionByLocation(At(4, 5)));
  driver.Run(0.5);
  EXPECT_FALSE(camera.IsFollowing());
  EXPECT_NEAR(Named("camera").WorldPosition().x, before.x - 0.9f, 0.01);
  // It sets out: the view glides back no faster than its pace and zooms back in.
  camera.PartyStartedMoving();
  driver.Run(0.05);
  EXPECT_LT(Named("camera").WorldPosition().x, party.PartyPosition().x - 0.5f);
  driver.Run(2);
  EXPECT_TRUE(camera.IsFollowing());
  EXPECT_NEAR(Named("camera").WorldPosition().x, party.PartyPosition().x, 0.01);
  EXPECT_FLOAT_EQ(camera.Zoom(), camera.MinZoom());
}

// With following switched off in the settings, a walk leaves the view alone but the centre button still brings it.
TEST_F(ExploreMapViewTest, WithFollowingOffOnlyTheCentreButtonBringsTheViewToTheParty) {
  PlayerPrefsHelper::SetBool(OverworldCamera::FOLLOW_KEY, false);
  const ScopeGuard restore([] { PlayerPrefsHelper::SetBool(OverworldCamera::FOLLOW_KEY, true); });
  const auto& tiles = LoadHamlet(true);
  auto& camera = Named<OverworldCamera>("camera");
  auto& party = Named<OverworldParty>("map/party");
  camera.SetParty(&party);
  Named("camera").SetActive(false);
  party.PlaceAt(*tiles.GetPositionByLocation(At(1, 1)));
  // Enabled again, it looks at the party at once.
  Named("camera").SetActive(true);
  driver.Run(0.05);
  party.PlaceAt(*tiles.GetPositionByLocation(At(6, 8)));
  const Vector2 before = Named("camera").WorldPosition();
  camera.PartyStartedMoving();
  driver.Run(1);
  EXPECT_EQ(Named("camera").WorldPosition(), before);
  camera.CenterScreenOnPartyFromButton();
  driver.Run(2);
  const Vector2 goal = party.PartyPosition();
  const Rect limits = camera.Limits();
  EXPECT_NEAR(Named("camera").WorldPosition().x, std::clamp(goal.x, limits.min.x, limits.max.x), 0.01);
  EXPECT_NEAR(Named("camera").WorldPosition().y, std::clamp(goal.y, limits.min.y, limits.max.y), 0.01);
}

// Asked to keep a tile in sight, on a tall screen as on the reference one, the following view moves up off the party
// by just enough to bring it out from under the stage's panel, and not at all where the party would then stand under
// the bar; asked no more, it looks at the party again.
TEST_F(ExploreMapViewTest, TheFollowingViewBringsATileKeptInSightOutFromUnderThePanelWhileThePartyStaysClear) {
  for (const Vector2Int size : {Vector2Int{750, 1334}, Vector2Int{720, 1600}}) {
    engine.GetViewport().SetPixelSize(size.x, size.y);
    SCOPED_TRACE(size.y);
    const auto& tiles = LoadHamlet(true, "", true);
    auto& camera = Named<OverworldCamera>("camera");
    auto& party = Named<OverworldParty>("map/party");
    camera.SetParty(&party);
    const Vector2 middle = tiles.MapBounds().Center();
    party.PlaceAt(middle);
    driver.Run(1);
    ASSERT_NEAR(Named("camera").WorldPosition().y, middle.y, 0.01);
    const float toPanel = Named("hud/panel").WorldRect().min.y - middle.y;
    const float toBar = middle.y - Named("hud/bar").WorldRect().max.y;
    const float gap = camera.Zoom() * OverworldCamera::BOX_ROOM;
    struct Case {
      const char* what;
      Vector2 at;
      float expectedY;
    };
    const Case cases[] = {
        {"already clear", middle + Vector2{0, toPanel - 1.5f}, middle.y},
        {"under the panel", middle + Vector2{0, toPanel}, middle.y + 0.5f + gap},
        {"under the bar, which leaves it half in sight", middle - Vector2{0, toBar}, middle.y},
        {"too far for the party to stay in view", middle + Vector2{0, 3 * toPanel}, middle.y},
        {"off to a side", middle + Vector2{20, toPanel}, middle.y},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      camera.KeepInSight(Rect::Around(c.at, {1, 1}));
      driver.Run(1);
      EXPECT_NEAR(Named("camera").WorldPosition().y, c.expectedY, 0.01);
      EXPECT_NEAR(Named("camera").WorldPosition().x, middle.x, 0.01);
    }
    camera.KeepInSight(std::nullopt);
    driver.Run(1);
    EXPECT_NEAR(Named("camera").WorldPosition().y, middle.y, 0.01);
  }
}

// The screen may show a margin beyond the map's edge and no more; zoomed out, a little more than the whole map.
TEST_F(ExploreMapViewTest, TheCameraKeepsTheMapOnTheScreen) {
  const auto& tiles = LoadHamlet(true);
  auto& camera = Named<OverworldCamera>("camera");
  const Rect map = tiles.MapBounds();
  Named("camera").SetWorldPosition({-50, 50});
  camera.SetBounds(map);
  camera.SetZoom(camera.MinZoom());
  const Rect visible = Named<Camera>("camera").VisibleRect();
  EXPECT_NEAR(visible.min.x, map.min.x - OverworldCamera::MARGIN_X, 0.01);
  EXPECT_NEAR(visible.max.y, map.max.y + OverworldCamera::MARGIN_Y, 0.01);
  const Rect limits = camera.Limits();
  EXPECT_FLOAT_EQ(camera.MaxZoom(), (limits.max.y - limits.min.y) * 0.5f + OverworldCamera::ZOOM_OUT_BASE);
  camera.SetZoom(100);
  EXPECT_FLOAT_EQ(camera.Zoom(), camera.MaxZoom());
  const Rect farthest = Named<Camera>("camera").VisibleRect();
  EXPECT_LT(farthest.min.y, map.min.y);
  EXPECT_GT(farthest.max.y, map.max.y);

  std::vector<bool> inScreen;
  Tracked listener;
  camera.onPartyInScreenChangedEvent.Add(&listener, [&](bool value) { inScreen.push_back(value); });
  auto& party = Named<OverworldParty>("map/party");
  camera.SetParty(&party);
  party.PlaceAt({500, 500});
  driver.Run(0.1);
  party.PlaceAt(map.Center());
  driver.Run(0.1);
  party.PlaceAt(map.Center() + Vector2{0.5f, 0});
  driver.Run(0.1);
  EXPECT_THAT(inScreen, testing::ElementsAre(false, true));

  camera.SetZoom(5.2f);
  Named("camera").SetWorldPosition(map.Center());
  TakePicture(driver, "hamlet");
}

// Past the frame lies the ground that most of the map's edge stands on, and a wood where the edge stands in one,
// wherever the camera can be taken. Walls, like open water, end at the frame.
// The map's edge is its own outer tiles, with nothing laid along it over their trees; past it the land goes on.
TEST_F(ExploreMapViewTest, TheLandPastTheMapsEdgeIsTheGroundAndTheWoodsOfItsOuterTilesAsFarAsTheCameraSees) {
  struct Case {
    std::string_view grid;
    OverworldTerrainBaseType ground;
    bool wooded;
  };
  const Case cases[] = {
      {HAMLET, OverworldTerrainBaseType::Grass, true},
      {"name Isle\ngrid\n~~~~~~\n~~TT~~\n~T..T~\n~~TT~~\n~~~~~~\n", OverworldTerrainBaseType::Water, false},
      {"name Keep\ngrid\nWWWWWWW\nW.....W\nW..@..W\nW.....W\nWWWWWWW\n", OverworldTerrainBaseType::Grass, false},
  };
  // At every shape of window that a look is checked at, the landscape's the widest view of the land.
  for (const auto& [width, height] :
       {std::pair(750, 1334), std::pair(900, 1334), std::pair(1300, 900), std::pair(388, 691)})
    for (const Case& each : cases) {
      SCOPED_TRACE(std::string(each.grid.substr(0, 9)) + " " + std::to_string(width) + "x" + std::to_string(height));
      engine.GetViewport().SetPixelSize(width, height);
      LoadScene(MAP_SCENE);
      map = DrawMap(each.grid);
      map->SetMapVisible();
      auto& tiles = Named<OverworldMapTilesManager>("map");
      tiles.LoadMap(map, {});
      auto& camera = Named<OverworldCamera>("camera");
      camera.SetBounds(tiles.MapBounds());
      camera.SetZoom(100);
      const std::string ground =
          assets.LoadSprite(ExploreTileArt::GroundSprite(each.ground, map->AllTiles().front()->GridLocation()))
              ->Address();
      Rect beyond = tiles.MapBounds();
      for (const char* side : {"beyondTop", "beyondBottom", "beyondLeft", "beyondRight"}) {
        const SceneObject& strip = Named(std::string("map/frame/") + side);
        const Weak<SpriteRenderer> renderer = strip.Get<SpriteRenderer>();
        ASSERT_TRUE(renderer);
        EXPECT_EQ(renderer->GetSprite()->Address(), ground);
        const Rect drawn = Rect::Around(strip.WorldPosition(), renderer->DrawSize());
        beyond = {{std::min(beyond.min.x, drawn.min.x), std::min(beyond.min.y, drawn.min.y)},
                  {std::max(beyond.max.x, drawn.max.x), std::max(beyond.max.y, drawn.max.y)}};
      }
      for (const auto& laid : Named("map/frame").Children()) {
        const Weak<SpriteRenderer> renderer = laid->Get<SpriteRenderer>();
        EXPECT_TRUE(renderer && renderer->GetSprite() && renderer->GetSprite()->Address() == ground) << laid->Name();
      }
      // The trees of the edge, as the map draws them.
      const auto& blocking = Named<engine::TileLayer>("map/blocking");
      std::set<std::string> edgeTrees;
      for (const Ref<OverworldTile>& tile : map->AllTiles()) {
        const OverworldLocation& at = tile->GridLocation();
        if (at.row > 0 && at.col > 0 && at.row < map->Rows() - 1 && at.col < map->Cols() - 1) continue;
        const engine::Tile* drawn = blocking.GetTile(tiles.CellOf(at));
        if (drawn && drawn->sprite) edgeTrees.insert(drawn->sprite->Address());
      }
      const auto& woods = Named<engine::TileLayer>("map/beyond");
      const Rect limits = camera.Limits();
      for (const Vector2 corner :
           {limits.min, limits.max, Vector2{limits.min.x, limits.max.y}, Vector2{limits.max.x, limits.min.y}}) {
        Named("camera").SetWorldPosition(corner);
        const Rect visible = Named<Camera>("camera").VisibleRect();
        EXPECT_TRUE(beyond.Contains(visible.min) && beyond.Contains(visible.max));
        const Vector2Int low = woods.WorldToCell(visible.min), high = woods.WorldToCell(visible.max);
        for (int32_t x = low.x; x <= high.x; ++x) {
          for (int32_t y = low.y; y <= high.y; ++y) {
            const bool onMap = map->Contains(-y, x), belowTheMap = -y == map->Rows() && x >= 0 && x < map->Cols();
            const engine::Tile* tree = woods.GetTile({x, y});
            if (!each.wooded || onMap || belowTheMap) {
              EXPECT_FALSE(tree) << x << "," << y;
            } else {
              EXPECT_TRUE(tree && tree->sprite) << x << "," << y;
              if (tree && tree->sprite) EXPECT_THAT(edgeTrees, testing::Contains(tree->sprite->Address()));
            }
          }
        }
      }
    }
  Named("camera").SetWorldPosition(Named<OverworldMapTilesManager>("map").MapBounds().max);
  Named<OverworldCamera>("camera").SetZoom(5.2f);
  TakePicture(driver, "isle_corner");
}

// On the tiles the party has seen, a whirlpool turns, a lit lighthouse burns and now and then open water catches the
// light; none of it shows under the fog, nor on water closed by rocks.
TEST_F(ExploreMapViewTest, SeenWaterAndALitLighthouseMove) {
  LoadScene(MAP_SCENE);
  map = DrawMap(R"(name Coast
symbol X structure:Lighthouse
at 1,5 Decorations:28
at 2,6 Rock:0
grid
TTTTTTTT
T.X.~~~T
T...~~~T
TTTTTTTT
)");
  auto& tiles = Named<OverworldMapTilesManager>("map");
  tiles.LoadMap(map, [](const OverworldLocation&, Vector2) {});
  SceneObject& objects = Named("map/objects");
  EXPECT_FALSE(Shows(objects, "WhirlpoolEffect (1,5:40)"));

  map->SetMapVisible();
  EXPECT_TRUE(Shows(objects, "WhirlpoolEffect (1,5:40)"));
  EXPECT_FALSE(Shows(objects, "LighthouseFireEffect (1,2:40)")) << "a lighthouse of no level is dark";
  OverworldDynamicTileData lit;
  lit.contentLevel = 2;
  lit.location = At(1, 2);
  map->GetTile(At(1, 2))->UpdateDynamicData(MakeRef<OverworldDynamicTileData>(lit), true);
  const Weak<SceneObject> fire = objects.Find("LighthouseFireEffect (1,2:40)");
  ASSERT_TRUE(fire);
  EXPECT_GT(fire->WorldPosition().y, objects.Find("Lighthouse (1,2:40)")->WorldPosition().y + 0.5f);

  // About three in ten open water tiles catch the light at each redraw; never one closed by rocks or on land.
  int sparkling = 0;
  for (int redraw = 0; redraw < 200; ++redraw) {
    map->GetTile(At(1, 4))->SetShouldHighlight(redraw % 2 == 0);
    map->GetTile(At(2, 6))->SetShouldHighlight(redraw % 2 == 0);
    if (Shows(objects, "WaterEffect (1,4:40)")) ++sparkling;
    EXPECT_FALSE(Shows(objects, "WaterEffect (2,6:40)"));
  }
  EXPECT_GT(sparkling, 30);
  EXPECT_LT(sparkling, 90);
  Named("camera").SetWorldPosition(tiles.MapBounds().Center());
  driver.Run(2.5);
  TakePicture(driver, "coast");
}

TEST(OverworldPartyTest, FormationsPlaceEachHeroOfTheParty) {
  using F = OverworldPartyFormation;
  struct Case {
    F formation;
    size_t index, count;
    bool isAboard;
    Vector2 place;
  };
  for (const Case& c : std::initializer_list<Case>{
           {F::Standard, 0, 3, false, {-0.35f, -0.35f}},
           {F::Standard, 2, 3, false, {0.35f, 0.35f}},
           {F::Standard, 0, 3, true, {0.58f, -0.268f}},
           {F::Standard, 2, 3, true, {-0.9f, -0.55f}},
           {F::Guard, 3, 4, false, {1.8f, -1.2f}},
           {F::Shipwreck, 1, 2, false, {-1.6f, -0.35f}},
           {F::Standard, 9, 10, false, {0.5f, 0.8f}},
           {F::Standard, 14, 15, false, {0.5f, 0.8f}},
           {F::Standard, 7, 12, false, {0, 0.4f}},
           {F::Standard, 15, 16, false, {0, 0}},
           {F::Guard, 6, 7, false, {-0.25f, -0.97f}},
           {F::Guard, 15, 16, false, {0, -0.55f}},
       }) {
    const Vector2 place = OverworldParty::FormationOffset(c.formation, c.index, c.count, c.isAboard);
    EXPECT_FLOAT_EQ(place.x, c.place.x) << c.index << " of " << c.count;
    EXPECT_FLOAT_EQ(place.y, c.place.y) << c.index << " of " << c.count;
  }
}

// A long walk runs but for its first step and its last few; under auto explore the pace is that of auto explore.
TEST(OverworldPartyTest, ALongWalkRunsInItsMiddle) {
  std::vector<size_t> running;
  for (size_t i = 0; i < 12; ++i)
    if (PartyMovement::ShouldRun(i, 12)) running.push_back(i);
  EXPECT_THAT(running, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
  for (size_t i = 0; i < 9; ++i) EXPECT_FALSE(PartyMovement::ShouldRun(i, 9));
}

TEST_F(ExploreMapViewTest, ThePaceFollowsRunningAndAutoExplore) {
  LoadHamlet(true);
  auto& party = Named<OverworldParty>("map/party");
  // The pace is the leader's: here the ship, which sails for the party.
  party.SetAboard(true);
  party.PlaceAt({0, 0});
  EXPECT_FLOAT_EQ(party.Speed(), OverworldParty::MOVE_SPEED);
  party.SetRunning(true);
  EXPECT_FLOAT_EQ(party.Speed(), OverworldParty::MOVE_SPEED * 3);
  // The change is eased in.
  driver.Run(0.4);
  EXPECT_GT(party.CurrentSpeed(), OverworldParty::MOVE_SPEED);
  EXPECT_LT(party.CurrentSpeed(), OverworldParty::MOVE_SPEED * 3);
  driver.Run(0.5);
  EXPECT_FLOAT_EQ(party.CurrentSpeed(), OverworldParty::MOVE_SPEED * 3);
  party.SetAutoExploreSpeed(true, false);
  EXPECT_FLOAT_EQ(party.Speed(), OverworldParty::MOVE_SPEED * 1.5f);
  party.SetAutoExploreSpeed(true, true);
  EXPECT_FLOAT_EQ(party.Speed(), OverworldParty::MOVE_SPEED * 2.5f);
}

TEST(ExploreTileArtTest, RoadsJoinTheirNeighbours) {
  const auto map = DrawMap(R"(name Roads
grid
.......
.=.===.
.=.=...
.===.=.
...=.=.
..===..
.......
)");
  const auto piece = [&](int row, int col) {
    const OverworldTile& tile = *map->TileAt(row, col);
    const OverworldTerrainOverlay& road = tile.StaticData()->overlays.front();
    const auto placed = ExploreTileArt::DressOverlay(AllTileTypes::Current().spriteForOverlay(road), *map, tile, road);
    return placed.sprite.substr(std::string("explore/roads/").size()) + " " +
           std::to_string(static_cast<int>(placed.rotation));
  };
  EXPECT_EQ(piece(1, 1), "end@Grass 180");      // leads down only
  EXPECT_EQ(piece(1, 3), "bend@Grass 270");     // right and down
  EXPECT_EQ(piece(1, 4), "straight@Grass 90");  // left and right
  EXPECT_EQ(piece(1, 5), "end@Grass 90");       // leads left only
  EXPECT_EQ(piece(2, 1), "straight@Grass 0");   // up and down
  EXPECT_EQ(piece(3, 1), "bend@Grass 0");       // up and right
  EXPECT_EQ(piece(3, 3), "tee@Grass 90");       // left, up and down
  EXPECT_EQ(piece(4, 5), "end@Grass 0");        // leads up only
  EXPECT_EQ(piece(5, 3), "tee@Grass 0");        // left, up, right
  EXPECT_EQ(piece(4, 3), "straight@Grass 0");
}

// A higher ground's border round a tile is one piece, so that its rim runs on round the corners; it only splits
// into two for opposite sides. Where only a corner touches the tile, the corner piece joins the borders beside it.
// Each is drawn from the tile's own border overlays, in the layer of their group, turned as the overlay says.
TEST_F(ExploreMapViewTest, BordersRunRoundTheCornersOfAHigherGround) {
  LoadScene(MAP_SCENE);
  map = DrawMap(R"(name Beach
grid
......
.::::.
.::::.
.::...
.::...
.....~
)");
  auto& tiles = Named<OverworldMapTilesManager>("map");
  tiles.LoadMap(map, [](const OverworldLocation&, Vector2) {});
  auto& edges = Named<engine::TileLayer>("map/edges");
  EXPECT_EQ(tiles.GetGroupByTilemap(edges), OverworldTerrainGroups::Connection);
  const auto look = [&](Vector2Int cell, int slot) {
    const engine::Tile* tile = edges.GetTile(cell, slot);
    return tile && tile->sprite ? tile->sprite->Address() + " " + std::to_string(static_cast<int>(tile->rotation))
                                : std::string("none");
  };
  EXPECT_EQ(look({1, -1}, 0), "explore/edges/two_lines@Grass 0") << "the top left sand tile has one piece";
  EXPECT_EQ(look({1, -1}, 1), "none");
  EXPECT_EQ(look({4, -1}, 0), "explore/edges/two_lines@Grass 270") << "the top right one, turned";
  EXPECT_EQ(look({2, -2}, 0), "explore/edges/corner@Grass 270") << "the inner corner has the corner piece alone";
  EXPECT_EQ(look({2, -2}, 1), "none");
  EXPECT_EQ(look({3, -3}, 0), "none") << "the grass takes no border";
  // Water under grass, in a ground that was painted later than the first.
  EXPECT_EQ(look({5, -5}, 0), "explore/edges/two_lines@Grass 0");
  const OverworldTile& corner = *map->TileAt(1, 1);
  ASSERT_TRUE(corner.StaticData()->overlaysByGroups.groups);
  EXPECT_EQ(corner.StaticData()->overlaysByGroups.groups->at(1).size(), 1u);
}

// Along a river's bank, each water tile has its own border, a little larger than the tile; where two meet, their soft
// glows must not add up to a brighter square.
TEST_F(ExploreMapViewTest, ABordersGlowRunsEvenlyFromOneTileToTheNext) {
  LoadScene(MAP_SCENE);
  map = DrawMap(R"(name River
grid
.....
..~..
..~..
..~..
..~..
.....
)");
  map->SetMapVisible();
  auto& tiles = Named<OverworldMapTilesManager>("map");
  tiles.LoadMap(map, [](const OverworldLocation&, Vector2) {});
  auto& camera = Named<Camera>("camera");
  const Vector2 upper = *tiles.GetPositionByLocation(At(2, 2));
  const Vector2 lower = *tiles.GetPositionByLocation(At(3, 2));
  Named("camera").SetWorldPosition((upper + lower) * 0.5f);
  driver.Run(0.1);
  engine::Offscreen picture(engine);
  picture.Draw();
  // Down the bank, from one tile's middle to the next's: the glow is the brightest of each row across the wavy rim.
  const float tile = upper.y - lower.y;
  const float height = engine.GetViewport().Size().y;
  const Vector2 top = camera.WorldToScreen(upper + Vector2{-tile * 0.33f, 0});
  const Vector2 bottom = camera.WorldToScreen(lower + Vector2{-tile * 0.33f, 0});
  const int across = static_cast<int>(tile * 0.15f * (bottom.y - top.y) / (lower.y - upper.y));
  float darkest = 3;
  float brightest = 0;
  for (int y = static_cast<int>(height - top.y); y <= static_cast<int>(height - bottom.y); ++y) {
    float glow = 0;
    for (int x = static_cast<int>(top.x) - across; x <= static_cast<int>(top.x) + across; ++x) {
      const Color color = picture.PixelAt(x, y);
      glow = std::max(glow, color.r + color.g + color.b);
    }
    darkest = std::min(darkest, glow);
    brightest = std::max(brightest, glow);
  }
  EXPECT_LT(brightest - darkest, 0.1f) << "the glow is uneven where the tiles meet";
}

// One map of each region, drawn whole and seen: every ground, border and overlay finds its picture in its layer, and
// each overlay lies in the slot of its place in its group's list.
TEST_F(ExploreMapViewTest, EachRegionsMapFindsAllItsPictures) {
  const std::string legend = *Files::Read(BuildPaths::ContentDir() / "maps" / "legend.txt");
  for (const int32_t mapId : {1, 26, 13, 34, 45, 59, 55, 67}) {
    SCOPED_TRACE(mapId);
    LoadScene(MAP_SCENE);
    const std::string file = "map_" + std::to_string(mapId) + ".txt";
    map = MakeRef<OverworldMap>(MapFile::Parse(mapId, legend, *Files::Read(BuildPaths::ContentDir() / "maps" / file)));
    map->SetMapVisible();
    auto& tiles = Named<OverworldMapTilesManager>("map");
    tiles.LoadMap(map, [](const OverworldLocation&, Vector2) {});
    int drawn = 0;
    for (const Ref<OverworldTile>& tile : map->AllTiles()) {
      const Vector2Int cell = tiles.CellOf(tile->Location());
      const OverworldStaticTileData& data = *tile->StaticData();
      if (data.baseType != OverworldTerrainBaseType::None) {
        const engine::Tile* ground = tiles.GetLayerByGroup(OverworldTerrainGroups::Terrain)->map->GetTile(cell);
        ASSERT_TRUE(ground && ground->sprite) << tile->Location().ToString();
      }
      for (const OverworldTerrainGroups group :
           {OverworldTerrainGroups::Connection, OverworldTerrainGroups::Decorations,
            OverworldTerrainGroups::Blocking}) {
        const engine::TileLayer& layer = *tiles.GetLayerByGroup(group)->map;
        const size_t count =
            data.overlaysByGroups.groups ? data.overlaysByGroups.groups->at(static_cast<size_t>(group)).size() : 0;
        for (size_t z = 0; z < count; ++z) {
          ASSERT_TRUE(layer.HasTile(cell, static_cast<int>(z)));
          drawn += layer.GetTile(cell, static_cast<int>(z))->sprite ? 1 : 0;
        }
        EXPECT_FALSE(layer.HasTile(cell, static_cast<int>(count)));
      }
    }
    EXPECT_GT(drawn, map->Rows()) << "a map has its borders, trees and roads";
    const Rect bounds = tiles.MapBounds();
    auto& camera = Named<Camera>("camera");
    Named("camera").SetWorldPosition(bounds.Center());
    camera.SetOrthographicSize(std::max(bounds.Height(), bounds.Width() * 1334 / 750) / 2 + 0.3f);
    driver.Run(0.1);
    TakePicture(driver, "region_map_" + std::to_string(mapId));
  }
}

// The first stage's fields burn, as its name and its advisor say: stooks in flames stand where bushes stood, and the
// stubble smoulders, so that where the party may walk is as it was.
TEST_F(ExploreMapViewTest, TheBurningFieldsBurn) {
  LoadScene(MAP_SCENE);
  const std::string legend = *Files::Read(BuildPaths::ContentDir() / "maps" / "legend.txt");
  map = MakeRef<OverworldMap>(MapFile::Parse(1, legend, *Files::Read(BuildPaths::ContentDir() / "maps" / "map_1.txt")));
  map->SetMapVisible();
  auto& tiles = Named<OverworldMapTilesManager>("map");
  tiles.LoadMap(map, {});
  std::map<std::string, int> burning;
  for (const Ref<OverworldTile>& tile : map->AllTiles()) {
    for (const OverworldTerrainGroups group : {OverworldTerrainGroups::Decorations, OverworldTerrainGroups::Blocking}) {
      const engine::Tile* drawn = tiles.GetLayerByGroup(group)->map->GetTile(tiles.CellOf(tile->Location()));
      if (!drawn || !drawn->sprite) continue;
      const std::string& picture = drawn->sprite->Address();
      if (picture.starts_with("explore/props/burning_stook")) {
        ++burning["stook"];
        EXPECT_TRUE(tile->IsBlocked()) << tile->Location().ToString();
      }
      if (picture.starts_with("explore/decorations/scorched")) {
        ++burning["stubble"];
        EXPECT_FALSE(tile->IsBlocked()) << tile->Location().ToString();
      }
    }
  }
  EXPECT_GE(burning["stook"], 3);
  EXPECT_GE(burning["stubble"], 3);
}

TEST(ExploreTileArtTest, EachGroundIsDrawnInItsOwnPalette) {
  EXPECT_EQ(ExploreTileArt::PaletteOf(OverworldTerrainBaseType::None), "");
  EXPECT_EQ(ExploreTileArt::GroundSprite(OverworldTerrainBaseType::Water, At(1, 1)).rfind("explore/ground/water_", 0),
            0u);
  EXPECT_EQ(ExploreTileArt::GroundSprite(OverworldTerrainBaseType::Snow, At(1, 1)).find("@Snow") != std::string::npos,
            true);
}

TEST(OverworldHeroPathTest, MarksTurnAlongTheWayAndTheLastIsItsEnd) {
  struct Case {
    Vector2 previous, at;
    std::optional<Vector2> next;
    std::string sprite;
    float rotation;
    bool mirrored;
  };
  const std::vector<Case> cases{
      {{0, 0}, {0, 1}, Vector2{0, 2}, "explore/marks/path_arrow", 0, false},    // on upwards
      {{0, 0}, {1, 0}, Vector2{2, 0}, "explore/marks/path_arrow", -90, false},  // on to the right
      {{1, 0}, {0, 0}, Vector2{-1, 0}, "explore/marks/path_arrow", 90, false},  // on to the left
      {{0, 0}, {0, 1}, Vector2{1, 1}, "explore/marks/path_turn", 0, false},     // up, then right
      {{0, 0}, {0, 1}, Vector2{-1, 1}, "explore/marks/path_turn", 0, true},     // up, then left
      {{0, 1}, {0, 0}, Vector2{1, 0}, "explore/marks/path_turn", -180, true},   // down, then right
      {{0, 0}, {1, 0}, std::nullopt, "explore/marks/path_end", 0, false},
  };
  for (const Case& c : cases) {
    const auto look = HeroPathMark::LookOf(c.previous, c.at, c.next);
    EXPECT_EQ(look.sprite, c.sprite);
    EXPECT_FLOAT_EQ(look.rotation, c.rotation) << c.sprite;
    EXPECT_EQ(look.mirrored, c.mirrored) << c.sprite;
  }
}

TEST(TargetDirectionArrowTest, TheArrowStandsInsideTheEdgeTowardsItsTarget) {
  const Rect screen{{0, 0}, {750, 1334}};
  const Vector2 right = TargetDirectionArrow::LineIntersectionWithRect(screen, {5000, 667}, 1);
  EXPECT_FLOAT_EQ(right.x, 750 - 70);
  EXPECT_FLOAT_EQ(right.y, 667);
  const Vector2 left = TargetDirectionArrow::LineIntersectionWithRect(screen, {-5000, 667}, 1);
  EXPECT_FLOAT_EQ(left.x, 70);
  const Vector2 above = TargetDirectionArrow::LineIntersectionWithRect(screen, {375, 9000}, 1);
  EXPECT_FLOAT_EQ(above.y, 1334 - 140);
  EXPECT_FLOAT_EQ(above.x, 375);
  const Vector2 below = TargetDirectionArrow::LineIntersectionWithRect(screen, {375, -9000}, 1);
  EXPECT_FLOAT_EQ(below.y, 80);
  // Towards a corner it leaves through the side, but no nearer the foot than the margin there.
  const Vector2 corner = TargetDirectionArrow::LineIntersectionWithRect(screen, {5000, -7000}, 1);
  EXPECT_FLOAT_EQ(corner.x, 750 - 70);
  EXPECT_FLOAT_EQ(corner.y, 80);
  const Vector2 twice = TargetDirectionArrow::LineIntersectionWithRect(screen, {375, 9000}, 2);
  EXPECT_FLOAT_EQ(twice.y, 1334 - 280) << "margins in reference units of a larger world";
}

// On a tall screen as on the reference one, a goal under the stage's panel or the bar is out of sight as much as one
// off the screen, and the arrow shows the way to it; one between them shows itself, and the arrow fades.
TEST_F(ExploreMapViewTest, TheQuestArrowPointsAtAGoalHiddenUnderTheHud) {
  for (const Vector2Int size : {Vector2Int{750, 1334}, Vector2Int{720, 1600}}) {
    const auto [arrow, panel, bar] = LoadArrowScene(size);
    const Vector2 underPanel{0, (panel.min.y + panel.max.y) / 2};
    const Vector2 underBar{0, (bar.min.y + bar.max.y) / 2};
    for (const Vector2 goal : {underPanel, underBar, Vector2{0, 0}}) {
      SCOPED_TRACE(testing::Message() << size.y << " towards " << goal.y);
      arrow.EnableQuestDirection(goal, Rect::Around(goal, {0.4f, 0.4f}));
      driver.Run(0.05);
      const SceneObject& shown = Named("direction/questArrow");
      EXPECT_FLOAT_EQ(shown.Alpha(), goal.y == 0 ? 0.0f : 1.0f);
      if (goal.y != 0) EXPECT_EQ(shown.WorldPosition().y > 0, goal.y > 0) << "the arrow stands on the goal's side";
    }
  }
}

// On a tall screen as on the reference one, the arrow towards a goal off the screen stands clear of the stage's
// panel and the bottom bar, wholly on the screen.
TEST_F(ExploreMapViewTest, TheQuestArrowStaysOnTheScreenClearOfTheHud) {
  for (const Vector2Int size : {Vector2Int{750, 1334}, Vector2Int{720, 1600}}) {
    const auto [arrow, panel, bar] = LoadArrowScene(size);
    const Rect screen = Named<Camera>("camera").VisibleRect();
    // The picture is 110 reference units square, a hundredth of a unit each at this zoom.
    const float half = 0.55f * Named<Camera>("camera").OrthographicSize() * 2 / 1334 * 100;
    for (const Vector2 goal : {Vector2{0, 90}, Vector2{60, -90}, Vector2{90, 1}, Vector2{-90, -80}}) {
      arrow.EnableQuestDirection(goal, Rect::Around(goal, {1, 1}));
      driver.Run(0.05);
      const Vector2 middle = Named("direction/questArrow").WorldPosition();
      SCOPED_TRACE(testing::Message() << size.y << " towards " << goal.x << "," << goal.y);
      EXPECT_GT(middle.y - half, bar.max.y);
      EXPECT_LT(middle.y + half, panel.min.y);
      EXPECT_GT(middle.x - half, screen.min.x);
      EXPECT_LT(middle.x + half, screen.max.x);
    }
  }
}

}  // namespace

}  // namespace velmora
