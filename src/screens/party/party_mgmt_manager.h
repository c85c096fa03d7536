#pragma once

#include <vector>

#include "engine/view.h"
#include "game/party/character_assignment.h"
#include "screens/party/challenge_party_selection.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class AllHeroesVisuals;
class BattleRuleVisuals;
class Character;
class ArenaChallenge;
class ICompletedChallengesStateProvider;
class IPlayerAssignmentManager;
class IPlayerViewingContextManager;
class PartyMgmtCell;
struct StageData;

// The army screen. Browsing, it shows the party and every hero. Given a stage, it gathers a party for it in its own
// places without moving any hero, checks the stage's rules after every change, and hands the party to whoever opened
// it once "Start!" is pressed.
class PartyMgmtManager : public ModalPopup {
 public:
  static constexpr float UPDATE_THRESHOLD_SECONDS = 1.0f;
  static constexpr char TITLE_HEROES[] = "Heroes";
  static constexpr char TITLE_CHOOSE[] = "Choose heroes";

  void Bind(Binder& b) override;

  // The preferred party is placed when the screen opens, as far as its heroes are still there.
  void LoadWithStage(const StageData& stage, std::vector<Ref<Character>> preferredParty,
                     std::string buttonTextOverride = {});
  // Forgets any stage. `setToDefault` also returns the grid to its default filter.
  void ClearStatus(bool setToDefault);
  void Refresh();
  void ReloadScreenData() override;
  // The done button.
  void ConfirmChanges(bool didConfirm);

  bool IsChallengeMode() const { return isStageSelection; }
  bool IsAssignMode() const { return isAssignMode; }
  const ChallengePartySelection& Selection() const { return selection; }
  // Whether "Start!" may be pressed now.
  bool CanStart() const;
  Weak<AllHeroesVisuals> AllHeroes() const { return allHeroesVisuals; }

  // Set by the controller while it closes and shows the screen again in a new mode, so that closing keeps the mode.
  bool isReloadingScreenHackInProgress = false;
  Event<std::vector<CharacterAssignment>> onCharacterSelectionConfirmed;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void FixedUpdate() override;

 private:
  void Done() { ConfirmChanges(true); }
  void EnterAssignMode();
  void LeaveAssignMode();
  void AllHeroesCharacterPressed(const Ref<Character>& hero);
  void PartyCellPressed(PartyMgmtCell& cell);
  void RefreshPanel();
  void RefreshRequirements();
  // The party that the assignment manager suggests, from the preferred one and the strongest heroes.
  void PlaceSuggestedParty();
  std::vector<Ref<Character>> ShownParty() const;

  Inject<IPlayerViewingContextManager> viewingContextManager;
  Inject<IPlayerAssignmentManager> assignmentManager;
  Inject<ICompletedChallengesStateProvider> completedChallenges;

  Weak<Text> title;
  Weak<Text> hintText;
  Weak<Button> doneButton;
  Weak<SceneObject> rulesRow;
  TemplateRef rulePrefab;
  std::vector<Weak<PartyMgmtCell>> partyCells;
  Weak<AllHeroesVisuals> allHeroesVisuals;
  std::vector<Weak<BattleRuleVisuals>> chips;

  ChallengePartySelection selection;
  Ref<ArenaChallenge> challengeToSatisfy;
  std::vector<CharacterAssignment> preferredPartyAssignments;
  std::string buttonTextOverride;
  bool isStageSelection = false;
  bool isAssignMode = false;
  int32_t highlightedPosition = 0;
  float lastUpdate = 0;
};

}  // namespace velmora
