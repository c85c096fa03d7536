#pragma once

#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "engine/view.h"
#include "game/arena/arena_taverns.h"
#include "game/arena/arena_types.h"
#include "game/data/enums/tavern_type.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/shop/summons/tavern_location.h"

namespace velmora {

namespace engine {
class SceneManager;
}  // namespace engine

class ArenaLeague;
class ArenaManager;
class IAlertDialog;
class IAlertDialogs;
class IAudioManager;
class IGameProgressManager;
class IMinesBackend;
class Character;
class ILocalPlayerProvider;
class IPlayModesManager;
class IProjectContextSignalBus;
class Mine;
class MinesManager;
class OnlinePlayerPanelVisuals;
class Player;
struct ArenaSceneMessage;
struct LoadSceneRequestedSignal;

// The arena that the scene shows, as the one who loaded it asked; Golden Vale, logged, when nobody did.
ArenaTypes DisplayedArena(const ArenaSceneMessage& message);

// While the scene lasts: the maps' structures are followed, and the story's episode is the arena's own.
class ArenaSceneInitializer : public Tracked, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override;
  ArenaTypes ArenaType() const;

 private:
  Inject<IMinesBackend> backend;
  Inject<ArenaSceneMessage> intraSceneMessage;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IPlayModesManager> playModesManager;
  Inject<ArenaManager> arena;
  int32_t prevActiveEpisodeNumber = 0;
};

// The map of one arena, made from its template; its structures find their services as it is made.
class ArenaMapView : public Component {};

// The arena's title and its map.
class ArenaScreenHudView : public Component {
 public:
  void Bind(Binder& b) override;
  void Refresh();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Weak<SceneObject> mapContainer;
  std::vector<TemplateRef> arenaPrefabs;
  Weak<Text> titleText;
  Weak<ArenaMapView> view;
  Inject<ArenaSceneMessage> intraSceneMessage;
  Inject<IAudioManager> audioManager;
};

// What one structure of the map shows and does: its owner, its guards, whether it may be fought over, and the way in.
class ArenaStructureViewModel : public Tracked {
 public:
  // `host` runs the structure's entering routines, which all stop once one of them has entered.
  void Init(const OverworldLocation& location, Component& host);
  void Dispose();
  Ref<Mine> GetMine() const;
  Ref<ArenaLeague> League() const;
  std::string StructureSprite() const;
  // Empty when no battle is to be had there.
  std::string NotificationSprite() const;
  // The mine's defenders as heroes to be shown, each at least at the lowest level and rank; empty without guards.
  std::vector<Ref<Character>> CreateDisplayParty() const;
  // Empty without guards.
  std::vector<std::string> DefenderHeads() const;
  void OnViewReady();
  // Enters the structure once it has been read again and checked with the server; gives up when the scene goes.
  Task<> EnterMineAfterRefresh(Ref<Mine> mine, OverworldLocation at);
  void Refresh() { onRefreshRequired(); }

  Event<> onRefreshRequired;
  Weak<IAlertDialog> alertDialog;
  bool leavingScene = false;

 private:
  void OnLoadSceneRequested(const LoadSceneRequestedSignal& signal);
  void ShowRejoinAlert(const Ref<ArenaLeague>& league, bool resetOnDismiss);
  void DisplayDialogAndRefreshMine(const Ref<Mine>& mine, const Ref<ArenaLeague>& league);

  OverworldLocation location;
  Weak<Component> host;
  Ref<Mine> subscribedMine;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IMinesBackend> backend;
  Inject<ArenaManager> arena;
  Inject<IProjectContextSignalBus> signalBus;
  Inject<IAlertDialogs> alertDialogs;
  Inject<engine::SceneManager> sceneManager;
};

// One structure of an arena map.
class ArenaStructureView : public Component {
 public:
  void Bind(Binder& b) override;
  void Refresh();
  void OnStructureClickedHandler();
  ArenaStructureViewModel& ViewModel() { return *viewModel; }

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  OverworldLocation location;
  Weak<Image> structureImage;
  Weak<OnlinePlayerPanelVisuals> onlinePlayerPanel;
  Weak<Image> notification;
  std::vector<Weak<Image>> defenders;
  Ref<ArenaStructureViewModel> viewModel = MakeRef<ArenaStructureViewModel>();
};

}  // namespace velmora
