#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/random/random.h"
#include "engine/animation/timeline.h"
#include "engine/view.h"
#include "game/tutorials/tutorial_type.h"

namespace velmora {

class AIPlayer;
class Character;
class IBattleLessonScreen;
class IGameProgressManager;
class TutorialButtonStep;
class TutorialDialogButtonStep;
class TutorialService;
struct HeroAction;
enum class TileType : int32_t;

// In a tutorial battle, shows the player which hex each hero of theirs should take: the suggested action's tile
// becomes the one step of the scenario of its type.
class BattleTutorialManager : public Component {
 public:
  struct IndexedDialogStep {
    int32_t index = 0;
    Ref<TutorialDialogButtonStep> step;
    void Bind(Binder& b);
  };

  BattleTutorialManager();
  ~BattleTutorialManager() override;

  void Bind(Binder& b) override;
  void LocalPlayerHeroSelectHandler(Ref<Character> hero);
  void BattleEndHandler();

  Weak<Button> TileTutorialClickButton() const { return tileTutorialClickButton; }

 protected:
  void OnCreated() override;

 private:
  bool VerifyCanRunTutorial();
  bool AllowToContinueWithHero(const Ref<Character>& hero);
  bool TrySettingNewTargetHex(const Ref<Character>& hero, TileType tileType);
  bool IsValidHeroAction(const Ref<HeroAction>& action) const;
  bool AddTutorialStep();
  // A tap on the target tile itself, before the lesson has shown its mask, is the player's own order, which the tile
  // carries out by itself: the lesson getting ready is let go unrecorded, to come again from its first words at a later
  // turn of a hero.
  bool LetGoBeforeItShows();

  // The stage this tutorial belongs to; empty for any.
  std::string currentTutorialStage;
  TutorialType tutorialType = TutorialType::Battle;
  Ref<TutorialButtonStep> buttonStep;
  std::vector<IndexedDialogStep> dialogSteps;

  Ref<HeroAction> heroAction;
  int32_t stepCounter = 0;
  Weak<Button> tileTutorialClickButton;
  bool firstStep = true;
  std::unique_ptr<AIPlayer> localPlayerAI;

  Weak<IBattleLessonScreen> battleManager;
  Inject<TutorialService> tutorialService;
  Inject<IGameProgressManager> progressManager;
};

// Starts the first, scripted battle when the village's night has played and the battle's tutorial is still to come.
class FirstBattleStarter : public Component {
 public:
  void Bind(Binder& b) override;
  void StartOnboardingStep(int32_t stepNumber);

 protected:
  void OnStarted() override;

 private:
  void TimelineStopped();
  // Whether the old guard's battle is still to come before the player chooses a hero.
  bool BattleComesFirst() const;
  Task<> BringTutorialIntoBattle();
  Task<> ForeseeBattleWhenStill();
  void ForeseeBattle();

  Weak<Timeline> timeline;
  // The choice of a hero, kept out of sight while the night's curtain lifts onto the battle that comes before it, and
  // shown once that battle is over.
  std::vector<Weak<SceneObject>> choice;
  // The frames of the battle won's light before the choice's pictures are asked for, and again before its words.
  static constexpr int CHOICE_FORESEEN_AFTER_FRAMES = 3;
  // The scenario of the battle's lesson, which comes with this battle alone.
  std::string tutorialAddress;
  Task<> bringingTutorial;
  // The moment of the night's story, in seconds, from which it stands still and the battle's scenery is made.
  float battleForeseenAt = 0;
  Task<> foreseeingBattle;
  bool isBattleForeseen = false;
  Ref<Random> worldRandom;
  Random worldSecondaryRandom;
};

}  // namespace velmora
