#include "app/game_setup.h"

#include <algorithm>
#include <array>

#include "app/application_events.h"
#include "app/arena_screens.h"
#include "app/challenge_presenter.h"
#include "app/game_probe.h"
#include "app/game_quitter.h"
#include "app/installers/install_scene_installers.h"
#include "app/instance_lock.h"
#include "app/other_copy_watch.h"
#include "app/session_screens.h"
#include "app/startup_alerts.h"
#include "core/build_paths.h"
#include "core/di/container.h"
#include "core/install_core.h"
#include "core/text/format.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/engine.h"
#include "engine/render/early_pictures.h"
#include "engine/render/foresight.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/text/text.h"
#include "game/install_game.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"
#include "game/session/install_session.h"
#include "game/session/saving/save_on_quit.h"
#include "game/session/scenes/scene_names.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/install_platform.h"
#include "screens/battle_view/install_battle_view.h"
#include "screens/battle_view/scene/battle_foresight.h"
#include "screens/chat/chat_popup.h"
#include "screens/events/live_events_screen.h"
#include "screens/gallery/gallery.h"
#include "screens/guilds/guilds_ui_controller.h"
#include "screens/heroes/altars/altars_ui_controller.h"
#include "screens/heroes/book/book_views.h"
#include "screens/heroes/card/install_hero_card_widgets.h"
#include "screens/home/settings/player_settings_cells.h"
#include "screens/inbox/inbox_popup.h"
#include "screens/maps_view/encounters/install_encounter_views.h"
#include "screens/maps_view/episode/map/episode_map_foresight.h"
#include "screens/maps_view/explore/install_explore_views.h"
#include "screens/navigation/install_navigation.h"
#include "screens/party/party_mgmt_ui_controller.h"
#include "screens/rewards/install_reward_views.h"
#include "screens/season_overview/view/season_overview_screen.h"
#include "screens/services/install_service_views.h"
#include "screens/shop/shop/install_shop_screens.h"
#include "screens/startup/install_startup_screens.h"
#include "screens/startup/intro/intro_foresight.h"
#include "screens/startup/resources_loader.h"
#include "screens/startup/seasonal_splash_picker.h"
#include "screens/startup/title_foresight.h"
#include "screens/tutorials/install_tutorial_screens.h"
#include "screens/ui/install_common_widgets.h"
#include "screens/ui/loading/install_loading_overlays.h"
#include "screens/ui/stack/install_screen_stack.h"
#include "server/install_server.h"

namespace velmora {
namespace {

constexpr char ALREADY_RUNNING_SCENE[] = "AlreadyRunningScene";
// The splash's largest pictures, as its scene draws them (scenes/splash/splash_scene, templates/splash/picture): its
// land and title at their own size on its canvas, over the theme's backdrop stretched over the screen.
constexpr std::array SPLASH_PICTURES{"splash/land", "splash/title"};
constexpr char SPLASH_BACKDROP[] = "ui/backdrop";
constexpr char UNWRITABLE_FOLDER_SCENE[] = "UnwritableFolderScene";
constexpr char UNWRITABLE_FOLDER[] =
    "Velmora cannot write in its folder {0}. Let it write there, then open the game again.";

// A full disk may have room again later in the run; a folder that refuses writes will not.
bool IsDataFolderUnwritable() {
  return !Files::CanWriteIn(Folders::Data()) && Files::LastWriteFailure() != Files::WriteFailure::DiskFull;
}

// A folder that cannot be written costs every save, so the game says so before the player starts, and before any
// service starts to fail on it.
bool SayWhenTheFolderIsUnwritable(Container& container) {
  if (!IsDataFolderUnwritable()) return false;
  const auto scene = container.Resolve<engine::SceneManager>().Load(UNWRITABLE_FOLDER_SCENE);
  if (const auto message = scene ? scene->Root().Find("message") : Weak<SceneObject>()) {
    if (const auto text = message->Get<engine::Text>())
      text->SetText(Format(UNWRITABLE_FOLDER, Folders::Data().string()));
  }
  return true;
}

// The splash's land, a little larger than the screen, takes a tenth of a second to make: it is made while the game's
// services start, where a window draws, and so are its heroes' figures, some thirty small pictures which together
// would hold its first frame. Its seasonal picture is chosen by the seasons' own code, and only the usual one is known
// before.
void ForeseeSplash(engine::Engine& engine) {
  ForeseeTheTitlesPicture(engine, SPLASH_SCENE, engine::Foresight::Detail::Pictures);
}

}  // namespace

void BeginSplashPictures(int pixelWidth, int pixelHeight) {
  if (SeasonalSplashPicker::DidUnlockSeasons()) return;
  engine::Viewport screen;
  screen.SetPixelSize(pixelWidth, pixelHeight);
  const float perUnit = screen.PixelsPerUnit();
  const auto begin = [&](const std::string& address, bool fillsScreen) {
    const std::string file = "art/" + address + ".svg";
    const auto svg = Files::Read(BuildPaths::ContentDir() / file);
    if (!svg) return;
    const engine::Sprite sprite(address, *svg, file);
    const Vector2 pixels = screen.Size() * perUnit;
    const float scale = fillsScreen ? std::max(pixels.x / sprite.Size().x, pixels.y / sprite.Size().y) : perUnit;
    // Which renderer draws is not known yet: a picture larger than the software renderer's largest is left to the
    // frame, which knows.
    const int longerSide = engine::EarlyPictures::LongerSideFor(sprite.Size(), scale, false);
    if (longerSide != engine::EarlyPictures::LongerSideFor(sprite.Size(), scale, true)) return;
    // Their colours are their own: the splash colours none.
    engine::EarlyPictures::Current()->Begin(sprite.Recolored([](const std::string&) { return std::string(); }),
                                            sprite.Size(), longerSide);
  };
  try {
    for (const char* address : SPLASH_PICTURES) begin(address, false);
    begin(SPLASH_BACKDROP, true);
  } catch (const std::exception&) {
    // The content is read again as the game starts, which says what is wrong with it.
  }
}

void InstallApplication(Container& container) {
  // Nothing may open or rewrite a file of the data folder before this copy of the game holds it: the server's database
  // is opened as it is installed. In a folder that cannot be written it could not start at all.
  const auto lock = MakeRef<InstanceLock>(Folders::Data());
  const bool mayUseDataFolder = lock->TryAcquire() && !IsDataFolderUnwritable();
  container.BindInstance(lock);
  InstallCore(container);
  InstallPlatform(container);
  engine::Engine& engine = engine::InstallEngine(container, BuildPaths::ContentDir());
  InstallCommonWidgets(container);
  InstallHeroCard(container);
  InstallBattleView(container);
  InstallScreenStack(container);
  InstallLoadingOverlays(container);
  InstallNavigation(container);
  InstallServiceViews(container);
  InstallStoreSheet(container);
  RegisterGalleryViews(engine.Components());
  InstallEncounterViews(container);
  RegisterExploreViews(engine.Components());
  RegisterRewardViews(engine.Components());
  RegisterPartyViews(engine.Components());
  RegisterBookViews(engine.Components());
  engine.Components().Add<OtherCopyWatch>("OtherCopyWatch");
  InstallAltarsProject(container);
  RegisterGuildViews(container);
  RegisterLiveEventsViews(container);
  RegisterSeasonOverviewViews(container);
  InstallTutorialScreens(container);
  RegisterChatViews(container);
  RegisterInboxViews(container);

  InstallGame(container, BuildPaths::ContentDir());
  if (mayUseDataFolder) InstallServer(container);
  InstallSession(container);
  container.Bind<SessionScreens>().As<ISessionScreens>();
  container.Bind<ResourcesLoader>().As<IResourcesLoader>();
  container.Bind<ArenaScreens>().As<IArenaScreens>();
  container.Bind<ChallengePresenter>().As<IChallengePresenter>();
  container.Bind<GameProbe>().As<engine::IGameProbe>();
  container.Bind<ApplicationEvents>().NonLazy();
  container.Bind<GameQuitter>().As<IGameQuitter>();
  container.Bind<StartupAlerts>().As<IStartupAlerts>();
  container.Bind<EpisodeMapForesight>();
  container.Bind<IntroForesight>();
  container.Bind<BattleForesight>();
  InstallStartupScreens(container);
  InstallSceneInstallers(container);
}

void StartGame(Container& container) {
  if (!container.Resolve<InstanceLock>().TryAcquire()) {
    // Another copy plays on this save: this one starts none of the services, which read and write its files, and says
    // so.
    container.Resolve<engine::SceneManager>().Load(ALREADY_RUNNING_SCENE);
    return;
  }
  if (SayWhenTheFolderIsUnwritable(container)) return;
  ForeseeSplash(container.Resolve<engine::Engine>());
  container.Start();
  // Closing the window is quitting, and asks first where quitting costs a battle or unsaved progress; closing it again
  // while that quit is under way goes at once, whatever the game is doing.
  auto& engine = container.Resolve<engine::Engine>();
  engine.closeHandler = [&engine, &quitter = container.Resolve<GameQuitter>()] {
    quitter.IsUnderWay() ? engine.RequestQuit() : quitter.CloseWindow();
  };
  DataLoader::RemoveUnfinishedWrites();
  FPSSettingsCell::UpdateFramerate(engine);
  container.Resolve<engine::SceneManager>().Load(SPLASH_SCENE);
}

}  // namespace velmora
