#pragma once

#include <string>
#include <vector>

#include "game/tutorials/tutorial_type.h"
#include "screens/tutorials/button_steps.h"

namespace velmora {

class Character;
class IPartyChooser;
class IPartyMgmtUIController;
class Player;
class TutorialService;

// Opens the army screen, picks a hero of the player's by a rule, and adds steps that point at that hero's place (and,
// if asked, at its upgrade button) to a tutorial.
class SelectCharacterByConditionTutorialStep : public TutorialStep {
 public:
  explicit SelectCharacterByConditionTutorialStep(TutorialStepType type);

  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;
  Task<> Execute() override;

  virtual bool CharacterSelectionCondition(const Character& hero) const = 0;
  virtual bool IsCharacterBetterThanSelected(const Character& candidate, const Character& selected) const = 0;

  // The hero that the rule picks among the player's, in the order of the hero list; empty when none qualifies.
  Ref<Character> PickHero() const;

  TutorialType tutorialName = TutorialType::XP;
  int32_t insertIndex = -1;
  bool addUpgradeButton = false;
  bool shouldIgnoreWorldStatus = false;
  std::vector<TutorialStoryState> storyState;
  Ref<TutorialButtonStep> avatarStep = MakeRef<TutorialButtonStep>();
  Ref<TutorialButtonStep> upgradeButtonStep = MakeRef<TutorialButtonStep>();

 protected:
  Ref<Player> localPlayer;

 private:
  void AddAvatarStepToTutorial(engine::SceneObject& cell);

  IPartyMgmtUIController* party = nullptr;
  // The army screen loaded for the lesson; the steps are added only while it stands.
  Weak<IPartyChooser> loaded;
  TutorialService* tutorialService = nullptr;
  Container* container = nullptr;
};

// The hero that the experience held can level up, the lowest first.
class SelectCharacterByXpCodeStep : public SelectCharacterByConditionTutorialStep {
 public:
  SelectCharacterByXpCodeStep() : SelectCharacterByConditionTutorialStep(TutorialStepType::SelectCharacterByXp) {}
  bool CharacterSelectionCondition(const Character& hero) const override;
  bool IsCharacterBetterThanSelected(const Character& candidate, const Character& selected) const override;
};

// The lowest hero of a class.
class SelectCharacterByIdTutorialStep : public SelectCharacterByConditionTutorialStep {
 public:
  SelectCharacterByIdTutorialStep() : SelectCharacterByConditionTutorialStep(TutorialStepType::SelectCharacterById) {}
  void Bind(engine::Binder& b) override;
  bool CharacterSelectionCondition(const Character& hero) const override;
  bool IsCharacterBetterThanSelected(const Character& candidate, const Character& selected) const override;

  std::string characterClass = "Priest01";
};

// The highest hero with points to train.
class SelectCharacterByTrainingTutorialStep : public SelectCharacterByConditionTutorialStep {
 public:
  SelectCharacterByTrainingTutorialStep()
      : SelectCharacterByConditionTutorialStep(TutorialStepType::SelectCharacterByTraining) {}
  bool CharacterSelectionCondition(const Character& hero) const override;
  bool IsCharacterBetterThanSelected(const Character& candidate, const Character& selected) const override;
};

// The first hero that can rank up.
class SelectCharacterByRankUpTutorialStep : public SelectCharacterByConditionTutorialStep {
 public:
  SelectCharacterByRankUpTutorialStep()
      : SelectCharacterByConditionTutorialStep(TutorialStepType::SelectCharacterByRankUp) {}
  bool CharacterSelectionCondition(const Character& hero) const override;
  bool IsCharacterBetterThanSelected(const Character& /*candidate*/, const Character& /*selected*/) const override {
    return false;
  }
};

}  // namespace velmora
