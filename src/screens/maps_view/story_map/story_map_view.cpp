/*
 * Puts the story map on screen and passes its input on. On creation the view hands its nodes,
 * party and scroll rect to the view model, whose reloads call back into the nodes and, through an
 * event, move the arrow. A tap on a node leaves as a signal; for an unlocked node the view model
 * answers with a load request, on which the world map button dismisses the map.
 */
#include "screens/maps_view/story_map/story_map_view.h"

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "engine/render/material.h"
#include "screens/maps_view/episode/episode_signals.h"
#include "screens/ui/motion/pinchable_scroll_rect.h"

namespace velmora {

void StoryMapNode::Bind(Binder& b) {
  Component::Bind(b);
  b("episodeNumber", episodeNumber);
  b("episodeNumberingTitle", episodeNumberingTitle);
  b("episodeTitle", episodeTitle);
  b("state", state);
  b("episodeNumberText", episodeNumberText);
  b("episodeTitleText", episodeTitleText);
  b("starsCounterText", starsCounterText);
  b("button", button);
  b("partyLocationMarker", partyLocationMarker);
  b("lockIcon", lockIcon);
  b("starIcon", starIcon);
}

Vector3 StoryMapNode::PartyLocationMarkerPosition() const {
  const Vector2 at = partyLocationMarker->WorldPosition();
  return {at.x, at.y, 0};
}

// Runs again on each reload, so a node can go back from unlocked to locked. ComingSoon is kept
// even when unlocked is true, and then looks locked: grey, with the lock, but with its own text.
void StoryMapNode::Initialize(bool unlocked) {
  if (state != StoryMapEpisodeState::ComingSoon) {
    state = unlocked ? StoryMapEpisodeState::Unlocked : StoryMapEpisodeState::Locked;
  }
  episodeNumberText->SetText(episodeNumberingTitle);
  episodeTitleText->SetText(episodeTitle);
  const bool open = state == StoryMapEpisodeState::Unlocked;
  button->Object().SetMaterial(open ? Material::Default : Material::Greyscale);
  starIcon->SetActive(false);
  lockIcon->SetActive(!open);
  starsCounterText->SetText(open ? "" : state == StoryMapEpisodeState::ComingSoon ? "Coming Soon..." : "Locked");
}

void StoryMapNode::OnStarted() { UntilDestroyed().Add(button->onClick, &StoryMapNode::OnClicked); }

void StoryMapNode::OnClicked() {
  // Fired in any state, since a grey node's button still reacts; the view model drops taps on
  // nodes that aren't unlocked.
  signalBus->Fire(StoryMapNodeClickedSignal{.episodeMapIndex = episodeNumber, .state = state});
}

void StoryMapView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("arrowYOffset", arrowYOffset);
  b("arrow", arrow);
  b("overworldParty", overworldParty);
  b("Dismiss", &StoryMapView::Dismiss);
}

void StoryMapView::OnCreated() {
  ModalPopup::OnCreated();
  // The view model keeps these plain pointers, and one to the party this view owns, so it must not
  // reload once they are gone.
  std::vector<IStoryMapNode*> nodes;
  for (const Weak<StoryMapNode>& node : Object().GetAllInChildren<StoryMapNode>()) nodes.push_back(node.Get());
  const Weak<PinchableScrollRect> scroll = Object().GetInChildren<PinchableScrollRect>();
  storyMapParty = std::make_unique<StoryMapParty>(overworldParty);
  viewModel->Init(std::move(nodes), storyMapParty.get(), scroll.Get());
}

void StoryMapView::OnEnabled() {
  // Before the base, whose reload places the arrow.
  UntilDisabled().Add(viewModel->OnInitializedLatestUnlockedNode, &StoryMapView::OnLatestUnlockedNode);
  ModalPopup::OnEnabled();
}

void StoryMapView::OnLatestUnlockedNode(IStoryMapNode& node) {
  if (auto* component = dynamic_cast<StoryMapNode*>(&node)) {
    // The arrow stands beside the nodes, on the map.
    const Vector2 at = component->Object().LocalPosition();
    // With an offset of 50, a node at (120, 300) puts the arrow at (120, 350).
    arrow->SetLocalPosition({at.x, at.y + arrowYOffset});
  }
}

void WorldMapButton::Bind(Binder& b) {
  Component::Bind(b);
  b("Open", &WorldMapButton::Open);
}

void WorldMapButton::OnStarted() {
  UntilDestroyed().Subscribe<RequestLoadEpisodeSignal>(*signalBus, &WorldMapButton::OnRequestLoadEpisode);
}

void WorldMapButton::Open() {
  // The reference is weak: if the scene has been unloaded since, it is empty and the scene is
  // loaded again.
  if (!storyMapScene) {
    storyMapScene =
        sceneManager->Load("StoryMapScene", {.mode = engine::LoadSceneMode::Additive, .parent = &GetScene()});
  }
  // A load that gave no scene leaves the tap without effect.
  if (storyMapScene) storyMapScene->GetContainer().Resolve<IStoryMapView>().ShowDialog();
}

void WorldMapButton::OnRequestLoadEpisode() {
  if (storyMapScene) storyMapScene->GetContainer().Resolve<IStoryMapView>().Dismiss();
}

void StoryMapSceneInstaller::InstallBindings(Container& container) {
  container.Bind<StoryMapViewModel>();
  // Without a view in the scene IStoryMapView stays unbound, while the view model is bound either
  // way.
  if (const Weak<StoryMapView> view = GetScene().Root().GetInChildren<StoryMapView>()) {
    container.BindReference(*view.Get()).As<IStoryMapView>();
  }
}

void RegisterStoryMapViews(ComponentRegistry& views) {
  views.Add<StoryMapNode>("StoryMapNode");
  views.Add<StoryMapView>("StoryMapView");
  views.Add<StoryMapSceneInstaller>("StoryMapSceneInstaller");
  views.Add<PinchableScrollRect>("PinchableScrollRect");
  views.Add<WorldMapButton>("WorldMapButton");
}

}  // namespace velmora
