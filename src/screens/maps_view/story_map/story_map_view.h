#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/view.h"
#include "screens/maps_view/story_map/story_map_party.h"
#include "screens/maps_view/story_map/story_map_view_model.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class ISceneContextSignalBus;

// One story episode on the story map; grey with a lock until it is reached.
class StoryMapNode : public Component, public IStoryMapNode {
 public:
  void Bind(Binder& b) override;

  int32_t EpisodeNumber() const override { return episodeNumber; }
  Vector3 PartyLocationMarkerPosition() const override;
  void Initialize(bool unlocked) override;
  StoryMapEpisodeState State() const { return state; }

 protected:
  void OnStarted() override;

 private:
  void OnClicked();

  int32_t episodeNumber = 0;
  std::string episodeNumberingTitle;
  std::string episodeTitle;
  StoryMapEpisodeState state = StoryMapEpisodeState::Unlocked;
  Weak<Text> episodeNumberText;
  Weak<Text> episodeTitleText;
  Weak<Text> starsCounterText;
  Weak<Button> button;
  Weak<SceneObject> partyLocationMarker;
  Weak<SceneObject> lockIcon;
  Weak<SceneObject> starIcon;
  Inject<ISceneContextSignalBus> signalBus;
};

class IStoryMapView {
 public:
  virtual ~IStoryMapView() = default;

  virtual void Dismiss() = 0;
  virtual void ShowDialog() = 0;
};

// Every story episode on one map; a tap on a reached one goes there.
class StoryMapView : public ModalPopup, public IStoryMapView {
 public:
  std::string AnalyticsName() const override { return "StoryMapView"; }
  void Bind(Binder& b) override;
  void ReloadScreenData() override { viewModel->ReloadScreenData(); }
  void Dismiss() override { CloseIfShowing(); }
  void ShowDialog() override { Show(); }

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void OnLatestUnlockedNode(IStoryMapNode& node);

  float arrowYOffset = 50;
  Weak<SceneObject> arrow;
  Weak<SceneObject> overworldParty;
  std::unique_ptr<StoryMapParty> storyMapParty;
  Inject<StoryMapViewModel> viewModel;
};

// The episode map's way to the story map: loads its scene beneath this one the first time, then only shows it, and
// closes it once an episode was picked there.
class WorldMapButton : public Component {
 public:
  void Bind(Binder& b) override;

 protected:
  void OnStarted() override;

 private:
  void Open();
  void OnRequestLoadEpisode();

  Weak<engine::Scene> storyMapScene;
  Inject<engine::SceneManager> sceneManager;
  Inject<ISceneContextSignalBus> signalBus;
};

// Binds the story map, a child scene of the Home scene, whose bus it shares.
class StoryMapSceneInstaller : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

void RegisterStoryMapViews(ComponentRegistry& views);

}  // namespace velmora
