#pragma once

#include <vector>

#include "core/di/inject.h"
#include "engine/view.h"

namespace velmora {

class Character;
class HeroSelectionVisuals;
class IAnalyticsManager;
class IPlayerViewingContextManager;
class IProjectContextSignalBus;

// The intro's choice of the first hero among three.
class SelectionManager : public Component {
 public:
  static const std::vector<int32_t>& SelectableHeroIds();
  // Readies the candidates' figures before the intro opens, so that the choice shows them without a wait.
  static Task<> PreloadHeroPrefabs();
  // Real seconds between the chosen hero setting off and the choice being announced.
  static constexpr double EXIT_SECONDS = 1;

  void Bind(Binder& b) override;

  void HeroSelected(Ref<Character> hero);
  void HeroInfoClicked(Ref<Character> hero);
  const std::vector<Ref<Character>>& Heroes() const { return heroes; }

  // The hero, and whether the game chose it.
  Event<Ref<Character>, bool> OnHeroSelectEvent;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void LoadCandidates();
  Task<> Exit(Weak<HeroSelectionVisuals> leaving, Ref<Character> hero);

  std::vector<Weak<HeroSelectionVisuals>> heroSelectionObjects;
  std::vector<Ref<Character>> heroes;
  bool didSelectHero = false;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  Inject<IProjectContextSignalBus> projectBus;
};

// One of the intro's candidates: the hero's figure with its name plate and a button to choose it.
class HeroSelectionVisuals : public Component {
 public:
  static constexpr float MODEL_SCALE = 1.4f;
  static constexpr float EXIT_DISTANCE = 8;

  void Bind(Binder& b) override;

  void LoadHero(Ref<Character> shown);
  // Where in its idle loop the figure stands, from the world's dice, as the figure's builder draws it.
  void DrawIdlePose();
  void HeroSelected();
  void HandleSelectButtonClick() { OnHeroSelectEvent(hero); }
  void HeroInfoPressed() { OnAvatarClickEvent(hero); }
  const Ref<Character>& Hero() const { return hero; }

  Event<Ref<Character>> OnAvatarClickEvent;
  Event<Ref<Character>> OnHeroSelectEvent;

 private:
  Ref<Character> hero;
  Weak<SceneObject> namePlate;
  Weak<Button> selectButton;
  Weak<Text> heroName;
  Weak<SceneObject> modelHolder;
  // The sound of the chosen hero's steps as it leaves.
  std::string walking;
  Weak<class HeroAnimations> animations;
};

// Darkens the intro once a hero is chosen and hands that hero to the game.
class IntroVillageSceneManager : public Component {
 public:
  static constexpr float HAND_OVER_SECONDS = 0.5f;

  void Bind(Binder& b) override;
  void HandleHeroSelectEvent(Ref<Character> hero, bool autoSelected);

 protected:
  void OnStarted() override;

 private:
  Task<> HandOver(Ref<Character> hero, bool autoSelected);

  Weak<SelectionManager> selectionManager;
  Weak<SceneObject> darkOverlay;
  Inject<IAnalyticsManager> analytics;
};

}  // namespace velmora
