#pragma once

#include <optional>

#include "core/math/animation_curve.h"
#include "engine/controls/control.h"
#include "engine/scene/scene.h"
#include "engine/view.h"
#include "screens/tutorials/tutorial_step.h"
#include "screens/ui/stack/prefab_factory.h"

namespace velmora {

class TutorialService;

namespace engine {
class Toggle;
}

// The pointing hand. Its own child `hand` bobs towards the point it stands on.
class TutorialHandObject : public Component {
 public:
  struct Placement {
    Vector2 multiplier;
    float angle = 0;
  };
  // By `HandPositions`, from BottomRight.
  static const Placement HAND_POSITIONS_MULT[4];

  void Bind(Binder& b) override;
  void SetScaleAndRotation(float scaleFactor, HandPositions handPosition);

 private:
  void Update() override;

  Weak<SceneObject> hand;
  Weak<SceneObject> shadow;
  float time = 0;
  // When it last moved, for the pace of ambient loops.
  double movedAt = -1;
};

// The advisor's words over the mask, one line after another.
class TutorialDialog : public Component {
 public:
  static constexpr float CUSTOM_CONTENT_SCALE = 0.8f;

  void Bind(Binder& b) override;
  void Init(std::vector<TutorialStoryState> storyStates);
  // Shows the first of these lines, as Init will, while the dialog is hidden: for its pictures and words to be made
  // before it shows.
  void Foresee(const std::vector<TutorialStoryState>& lines);
  void OnClickCatcher();
  const std::vector<TutorialStoryState>& Lines() const { return storyStates; }
  // The parchment with the words.
  Weak<SceneObject> Box() const { return box; }

  // The player tapped through to the last line.
  Event<> OnLastStoryState;

 private:
  void ShowLine(int32_t index);
  void ShowWords(const TutorialStoryState& line, bool newSpeaker);
  // Made by the factory with the dialog's services, while the line already shows; content that comes after its line
  // has gone is dropped.
  Task<> ShowCustomContent(uint32_t line, std::string address);

  Inject<PrefabFactory> prefabs;
  Weak<Text> saying;
  Weak<Text> name;
  Weak<SceneObject> next;
  Weak<SceneObject> box;
  Weak<SceneObject> customContent;
  Weak<SceneObject> clickCatcher;
  Weak<SceneObject> portrait;
  Weak<Image> characterImage;
  std::vector<TutorialStoryState> storyStates;
  int32_t storyIndex = 0;
  int32_t portraitId = 0;
  float bottomMargin = 0;
  // Counts the lines shown.
  uint32_t linesShown = 0;
  Task<> customContentLoad;
};

// The tap area over the control that a step points at. No tap reaches the screen through the mask: this one takes it,
// and the mask passes it on to that control.
class TutorialFacade : public Component, public engine::IStandIn {
 public:
  Weak<engine::SceneObject> StandsFor() const override { return target; }

  Weak<engine::SceneObject> target;
};

// Dims the screen but for a hole over the control that a step points at, whose tap it passes on, with the hand beside
// it and the advisor above; or highlights a part of the screen until a tap anywhere.
class InputMask : public Component {
 public:
  static constexpr float HOLE_ANIMATION_INITIAL_SIZE_MULTIPLIER = 1.25f;
  static constexpr float SKIP_DELAY_SECONDS = 5;
  // From the edges of the screen to "Skip", and from the parchment's bottom left corner to its own.
  static constexpr float SKIP_MARGIN = 20;
  // Under the portrait's middle, clear of it and of the advisor's words.
  static constexpr Vector2 SKIP_INSIDE_DIALOG{35, 26};

  void Bind(Binder& b) override;

  // Our canvas follows the camera by itself; kept for the scenario's sake.
  void PlaceMaskCamera() {}
  void SetTutorialItems(TutorialsItemData items);
  // Makes what these items will show, the advisor's first line and the hand, before they are set: their pictures,
  // and with `words` the line's words as well; false where there is nothing of it to make.
  bool Foresee(const TutorialsItemData& coming, bool words);
  void SkipRequested();
  // A tap on the mask anywhere but on the hole, "Skip" or the advisor's words to tap through: while the hole waits
  // for its tap, it closes in on the control again as it did when it opened, so that the player sees that the
  // lesson holds the rest of the screen until then.
  void MaskTapped();
  Weak<TutorialHandObject> TutorialHand() const { return tutorialHand; }
  Weak<TutorialDialog> Dialog() const { return tutorialDialog; }

  // Whether a tap on the target now reaches it.
  bool IsHoleOpen() const { return holeOpen; }
  const TutorialsItemData& Items() const { return items; }

 protected:
  void OnInjected() override;
  void OnStarted() override;

 private:
  void LateUpdate() override;

  void ControllerMode();
  void PointToElementAnimation();
  void ForeseeHole();
  // With the facade, the hole takes a tap once it has opened.
  Task<> AnimateHole(Weak<SceneObject> target, float sizeFactor, bool withFacade);
  // The hole shrinks onto the target from a little wider.
  Task<> CloseInOn(Weak<SceneObject> target, float sizeFactor);
  Task<> HighlightRectangle();
  void TerminateState();
  void TargetTapped();
  void FacadeButtonClick();
  void OpenFacade(bool open);
  void CloseHole();
  void PlaceHole(const Weak<SceneObject>& target, float factor);
  void ShowDim(std::optional<Rect> screenHole, HitShape shape);
  // Puts "Skip" in the advisor's parchment, or in a corner of the screen clear of the hole.
  void PlaceSkip();
  Task<> ShowSkipLater();

  // Takes the taps, and lets them through the hole; the strips around the hole dim the screen.
  Weak<HoleMask> background;
  std::vector<Weak<Image>> dimStrips;
  Weak<Image> holeRim;
  Weak<Image> holeRing;
  Weak<TutorialHandObject> tutorialHand;
  Weak<TutorialDialog> tutorialDialog;
  Weak<Button> clickCatcher;
  Weak<Button> tapToSkip;
  Weak<Button> facadeButton;
  Weak<TutorialFacade> facade;
  // Takes a tap on the mask while the hole is open, and only then.
  Weak<Button> maskTap;
  // The strips' own art is the shade; this tints it.
  Color dimColor = Color::WHITE;
  float holeAnimationTime = 1;
  AnimationCurve holeAnimationCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  // Around the target's own rectangle.
  float holePadding = 1.35f;

  TutorialsItemData items;
  Weak<Button> clickButton;
  Weak<engine::Toggle> clickToggle;
  // The tap on the step's own button or toggle, and the tap anywhere that ends a step that frames a part.
  Subscriptions heardOfTarget{*this, Subscriptions::Until::Destroyed};
  Subscriptions heardOfCatcher{*this, Subscriptions::Until::Destroyed};
  Weak<SceneObject> target;
  float holeFactor = 0;
  // Where the hole stands on the screen while it is open or opening.
  std::optional<Rect> holeOnScreen;
  bool pointing = false;
  bool holeOpen = false;
  Task<> holeAnimation;
  Task<> highlight;
  Task<> skipLater;

  Inject<TutorialService> tutorialService;
};

// Gives the mask scene what its parts need.
class MaskSceneInstaller : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace velmora
