/*
 * Builds the real battle scene in a container and gives tests the means to drive it frame by
 * frame. The constructor installs the engine and screens, then binds a fake scene manager through
 * which the battle scene is loaded and unloaded. SetUp starts a new game and adjusts its content,
 * and Show must run before any helper that needs the board. The helpers look the battle manager up
 * again through the scene, since the scene can go away while frames run.
 */
#include "support/battle_scene_test.h"

#include "core/build_paths.h"
#include "core/signals/signal_bus.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "engine/render/viewport.h"
#include "engine/templates/component_registry.h"
#include "game/battle/board/battle_map_tile_data.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/install_battle_view.h"
#include "screens/battle_view/map/battle_placeable_item_visuals.h"
#include "screens/battle_view/map/hero_tile_stand_in.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/scene/battle_speed_scale.h"
#include "screens/heroes/card/install_hero_card_widgets.h"
#include "screens/rewards/install_reward_views.h"
#include "screens/tutorials/install_tutorial_screens.h"
#include "screens/ui/install_common_widgets.h"
#include "screens/ui/motion/motion_components.h"
#include "screens/ui/stack/install_screen_stack.h"
#include "support/fakes/fake_session.h"
#include "support/pictures.h"

namespace velmora {

BattleSceneTest::BattleSceneTest() {
  InstallEngine(container, BuildPaths::ContentDir());
  InstallCommonWidgets(container);
  InstallHeroCard(container);
  InstallScreenStack(container);
  InstallBattleView(container);
  // The battle scene holds the lessons of the board.
  InstallTutorialScreens(container);
  RegisterRewardViews(Get<engine::ComponentRegistry>());
  // The bar over a hero bounces its class effect as the explore map's markers do.
  RegisterMotionComponents(Get<engine::ComponentRegistry>());
  const Ref<FakeGameSceneManager> fake = container.Create<FakeGameSceneManager>(std::ref(Get<engine::SceneManager>()));
  container.BindInstance(fake).As<IGameSceneManager>();
  // A plain pointer for the tests to read the fake's counters; it owns nothing and relies on the
  // container's binding to keep the fake alive.
  sceneManager = fake.Get();
}

void BattleSceneTest::SetUp() {
  BattleTest::SetUp();
  Get<FakeSession>().StartNewGame();
  // The small content names pictures that only its own tests know; the board shows the shipped obstacles instead.
  auto& tiles = Get<BattleMapTileData>();
  tiles.allMapSprites.clear();
  for (BattleMapTile& tile : tiles.mapBattleTiles) {
    // Tiles without default pictures stay without, so no obstacle appears where the content had
    // none.
    if (!tile.defaultSprites.empty()) tile.defaultSprites = {"battle/obstacles/stones_0"};
  }
  Get<IProjectContextSignalBus>().Subscribe<BattleCompletedSignal>(
      &subscriptions, [this](const BattleCompletedSignal& signal) { reported.push_back(signal.result); });
}

BattleManager& BattleSceneTest::Show() {
  // Made-to-order kinds have no figure of their own, unless a test gave them one.
  for (const auto* army : {&info->localPlayerStartingArmy, &info->enemyPlayerStartingArmy}) {
    for (const auto& hero : *army) {
      const auto kind = DataLoader::GetCharactersBaseDataByID(hero->BaseId());
      // The class is written to the kind, not to the single hero. A kind fielded by both armies
      // therefore gets "Rowan", as our army is visited first and the second visit finds the class
      // filled.
      if (kind->charClass.empty()) kind->charClass = army == &info->localPlayerStartingArmy ? "Rowan" : "Hob";
      kind->artifactScheme = 1;
    }
  }
  Battle::RestartGame();
  auto& orchestrator = Get<IBattleOrchestrator>();
  orchestrator.PlayerPotentialBattle(info);
  orchestrator.StartBattle(true);
  Loop().RunFrames(2);
  battle = Battle::Instance();
  // Requires that the scene has loaded by now, as a null manager would be dereferenced here.
  return *Manager();
}

// Joins the screen bounds of the draw items under the avatar, so the result covers what is drawn
// now. With nothing drawn it is a default Rect.
Rect FigureRect(engine::Engine& screen, const HeroVisuals& view) {
  Rect bounds;
  bool any = false;
  for (const engine::DrawItem& item : screen.BuildDrawList().Items()) {
    if (!item.object->IsWithin(*view.Avatar())) continue;
    const Rect rect = item.toScreen.Bounds(item.graphic ? item.graphic->Bounds(item.rect) : item.rect);
    // The first item replaces the default Rect instead of joining it, which would otherwise count
    // as part of the figure. Items spanning 10 to 20 and 15 to 40 across give 10 to 40.
    bounds = any ? bounds.Including(rect.min).Including(rect.max) : rect;
    any = true;
  }
  return bounds;
}

size_t RewardsOnTheBoard(const BattleManager& manager) {
  size_t count = 0;
  for (const auto& figure :
       manager.Object().GetScene().Root().GetAllInChildren<BattlePlaceableItemVisuals>(Search::ActiveOnly)) {
    count += static_cast<bool>(figure);
  }
  return count;
}

// Null while the battle scene is not loaded, so callers that run frames have to check it again.
BattleManager* BattleSceneTest::Manager() const {
  const auto scene = const_cast<BattleSceneTest*>(this)->Get<engine::SceneManager>().Find(BATTLE_SCENE);
  if (!scene) return nullptr;
  return scene->Root().GetInChildren<BattleManager>().Get();
}

// Time is counted in frames of a sixtieth, not by the clock: 30 seconds are about 1800 frames.
// False means the battle ended, its scene went or the time ran out.
bool BattleSceneTest::RunUntilOurTurn(double seconds) {
  for (double t = 0; t < seconds; t += 1.0 / 60) {
    const BattleManager* manager = Manager();
    if (!manager || manager->IsGameOver()) return false;
    if (manager->PlayerHeroToAct() && !manager->IsAnimating()) return true;
    Loop().RunFrames(1);
  }
  return false;
}

bool BattleSceneTest::RunUntilOverWithHidden(const Weak<SceneObject>& hidden) {
  bool over = false;
  for (int frame = 0; frame < 60 * 10 && Manager(); ++frame) {
    Loop().RunFor(1.0 / 60);
    const BattleManager* manager = Manager();
    if (!manager) break;
    // Once seen, the end is remembered, so the answer stays true after the scene is unloaded.
    over = over || manager->IsGameOver();
    if (over && hidden && hidden->IsActiveSelf()) {
      ADD_FAILURE() << "it still shows at frame " << frame << " of a battle that is over";
      return over;
    }
  }
  return over;
}

Weak<TileVisuals> BattleSceneTest::TileReachedAt(Vector2 screenPoint) {
  const auto hit = Get<engine::Engine>().GetInput().ObjectAt(screenPoint);
  if (!hit) return nullptr;
  if (const auto figure = hit->GetInParents<HeroTileStandIn>()) {
    const auto tile = figure->StandsFor();
    return tile ? tile->Get<TileVisuals>() : nullptr;
  }
  return hit->GetInParents<TileVisuals>();
}

void BattleSceneTest::TapHex(OffsetCoord cell, Vector2 offset) {
  // Through the real hit test.
  auto& engine = Get<engine::Engine>();
  const auto tile = Manager()->MapVisuals()->TileAt(cell.col, cell.row);
  // The offset is added in world units before the projection to the screen. The cell must be on
  // the map, as the tile is not checked.
  const Vector2 at = engine.GetViewport().ToScreen(tile->Object().WorldPosition() + offset);
  engine.GetInput().Press(at);
  Loop().RunFrames(1);
  engine.GetInput().Release(at);
  Loop().RunFrames(1);
  TakePicture(engine, "battle_tap");
}

// Stops when the scene is gone, not when the battle is decided, and does not report running out of
// time.
void BattleSceneTest::RunUntilOver(double seconds) {
  for (double t = 0; t < seconds && Manager(); t += 1.0 / 60) Loop().RunFrames(1);
}

}  // namespace velmora
