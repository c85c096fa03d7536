#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/math/vector2.h"
#include "core/ownership/tracked.h"
#include "core/ownership/weak.h"
#include "core/text/enum.h"

namespace velmora {

class Container;
class TutorialScenario;

namespace engine {
class Binder;
class Button;
class SceneObject;
class Toggle;
}  // namespace engine

// Scenario content names a step by this type; the numbers are those of stored scenarios.
VELMORA_ENUM(TutorialStepType, Empty = 0, Button = 1, Debug = 2, Tag = 3, DialogButton = 4, DialogToggle = 5,
             Toggle = 6, WaitVictoryAnimation = 7, WaitRankUpAnimation = 8, SelectCharacterByXp = 9,
             SelectCharacterById = 10, SelectCharacterByTraining = 11, TrainingMode = 12, WaitBattleEvent = 13,
             EnsureHasKey = 14, WaitPartyReachedStageNode = 15, WaitForNoPopups = 16, WaitForSeconds = 17,
             RequestPushPermissions = 18, DialogMask = 19, InputBlock = 20, WaitForSceneLoaded = 21, WaitForObject = 22,
             MultiPartTutorial = 23, DedOvoCycleInProgress = 24, RavezezoSelect = 25, RavezezoLevelSelect = 26,
             SelectCharacterByRankUp = 27, GiveFreeNextRankup = 28, FocusOnKingdomStructure = 29, EnsureHeroSoul = 30,
             EnsureEnergy = 31, ActivateToggleTutorialStep = 32, SetScrollRectPosition = 33, EnsureHasGold = 34,
             ToggleAutoExploreOff = 35);

VELMORA_ENUM(TutorialMaskType, Circle = 0, Rectangle = 1);
// Where the pointing hand comes from.
VELMORA_ENUM(HandPositions, None = -1, BottomRight = 0, BottomLeft = 1, TopRight = 2, TopLeft = 3);

// One line that the advisor says with a step. A backslash and an n make a line break.
struct TutorialStoryState {
  std::string characterName;
  std::string characterSaying;
  int32_t characterId = 0;
  // The dialog's distance from the bottom, as a share of the screen's height.
  float dialogOffset = 0;
  // A single line shows the hint to tap on.
  bool showNextButton = false;
  // A template shown beside the words.
  std::string customContentAddress;

  void Bind(engine::Binder& b);
};

// What the input mask shows while a step runs. Copied whole wherever it is handed on.
struct TutorialsItemData {
  float MaskSize = 0;
  Weak<engine::Button> ClickArea;
  Weak<engine::Toggle> toggleArea;
  TutorialMaskType MaskType = TutorialMaskType::Circle;
  float HandScale = 1;
  HandPositions handPosition = HandPositions::BottomRight;
  std::vector<TutorialStoryState> storyStates;
  bool transparentMask = false;
  // Highlighted without a hand; a tap anywhere ends the highlight.
  Weak<engine::SceneObject> rectMask;
  std::function<void()> onTerminate;
  bool disableMask = false;
  // The size of the tap area over the target; zero keeps the mask's own.
  Vector2 customMaskSize;
};

// A vector this short counts as zero.
bool IsZero(Vector2 vector);

// One step of a scenario: initialised, then executed. A step object belongs to its scenario and is played again
// whenever the scenario is.
class TutorialStep : public Tracked {
 public:
  TutorialStep() = default;
  explicit TutorialStep(TutorialStepType type) : tutorialStepType(type) {}
  ~TutorialStep() override = default;

  // Reads the step's settings from scenario content.
  virtual void Bind(engine::Binder& b);

  // `container` is that of the scenario's scene.
  virtual Task<> Initialize(Container& container);
  virtual Task<> Execute();
  virtual void OnValidate() {}
  virtual Weak<engine::SceneObject> TaggedObject() const;
  virtual void SetTaggedObject(Weak<engine::SceneObject> object);
  virtual Vector2 CustomMaskSize() const { return {}; }
  virtual HandPositions HandPosition() const { return HandPositions::BottomRight; }

  TutorialStepType StepType() const { return tutorialStepType; }

  // Drops what the step listens to.
  virtual void Dispose() {}
  // Ends the step where it stands, as a skip does: it listens to nothing more and its waits end, so that whoever
  // awaits its `Initialize` or `Execute` goes on at once, with a `TaskCancelled`.
  virtual void Stop();

  // Finishing this ends the step's initialisation with a `TaskCancelled`; a fresh one then takes its place.
  TaskCompletionSource<> abortStepCancellation;
  void CancelAndRenewAbort();

  TutorialStepType tutorialStepType = TutorialStepType::Empty;
  TutorialsItemData itemsData;
  bool shouldAddCancellationToken = true;
  bool wasStageCompleted = false;
  Weak<TutorialScenario> parentScenario;
};

// Reads the lines given as <line .../> children into `lines`.
void BindLines(engine::Binder& b, std::vector<TutorialStoryState>& lines);

}  // namespace velmora
