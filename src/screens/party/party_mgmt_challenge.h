#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/view.h"
#include "game/data/enums/battle_scenery.h"
#include "game/party/challenge_party_selection.h"
#include "game/party/character_assignment.h"

namespace velmora {

class ArenaChallenge;
class Character;
class ICompletedChallengesStateProvider;
class ILocalPlayerProvider;
class IPlayerAssignmentManager;
class PanelBackgroundsLoader;
class PartyMgmtCell;
struct StageData;

// The party that the army screen gathers for a stage, a battle met on the map or an arena challenge, beside the screen
// on its object: its places over the grid in front of the fight's scenery, the party suggested as the screen shows, the
// heroes tapped in and out, and what the done button may do with it. No hero moves while it is chosen: the choice is
// the game's `ChallengePartySelection`, and only "Start!" hands it on, through the screen.
class PartyMgmtChallenge : public Component {
 public:
  // Said when a hero who must rest is tapped.
  static constexpr char MUST_REST[] = "My lord, this hero must rest before the next fight.";

  void Bind(Binder& b) override;

  // A fight to choose for, in front of its scenery; every load forgets the fight before.
  void Load(Ref<ArenaChallenge> fight, BattleScenery fightScenery);
  // A stage's fight: a campaign's stage marks its rules on the places that they ask for, instead of in the rules' row.
  void LoadStage(const StageData& stage, const std::vector<Ref<Character>>& preferredParty);
  // A battle met on the map, without rules.
  void LoadBattle(const std::vector<Ref<Character>>& preferredParty, BattleScenery fightScenery);
  // No fight at all.
  void Clear();
  // The fight and its party are forgotten as the screen closes; its scenery and a campaign's marks wait for the next
  // load, which sets them again.
  void Forget();

  // Whether a party is being chosen for a fight.
  bool IsActive() const { return challengeToSatisfy != nullptr; }
  // A stage's or a map battle's party, rather than an arena challenge's.
  bool IsStageSelection() const { return isStageSelection; }
  bool IsBattleSelection() const { return isBattleSelection; }
  bool IsRulesComponentDisabled() const { return disableRulesComponent; }
  BattleScenery Scenery() const { return scenery; }
  const ChallengePartySelection& Selection() const { return selection; }

  // The places and the scenery show while a party is chosen.
  void ShowFrame();
  // Each showing starts again from the preferred party, as the assignment manager suggests it.
  void PlaceSuggestedParty();
  // A hero tapped in the grid: out of the party when chosen, else onto the place that waits for one.
  void Tap(const Ref<Character>& hero);
  // A hero taken to a place of the party.
  void Place(const Ref<Character>& hero, int32_t position);
  // A hero out of the party.
  void Remove(const Character& hero);
  // Heroes whose card sent them to train in the barracks leave the party.
  void RemoveTrainingCharactersFromAssignments(const std::vector<int32_t>& serialIds);
  // The places show the party chosen, each hero marked with the rule it breaks there.
  void RefreshPlaces();
  // Only the heroes' bars are drawn again.
  void DecoratePlaces();

  // The heroes chosen, in the order of their places.
  std::vector<Ref<Character>> Party() const;
  // The rules all hold, the party's size included, and somebody was chosen.
  bool CanStart() const;
  // The heroes' places in the party, in the order that the battle takes them.
  std::vector<CharacterAssignment> Assignments() const;
  // The first rule that the party breaks, as the stage popup would have said it; empty while none.
  std::string RefusalText() const;

  // Set by the screen: a place's words under its hero, and what the screen says when a tap is refused.
  std::function<void(PartyMgmtCell&)> decorateCell;
  std::function<void(const std::string&)> say;
  // The party changed: the screen judges it again.
  Event<> onChanged;

 protected:
  void OnEnabled() override;

 private:
  void CellPressed(PartyMgmtCell& cell);

  Inject<IPlayerAssignmentManager> assignmentManager;
  Inject<ICompletedChallengesStateProvider> completedChallenges;
  Inject<ILocalPlayerProvider> localPlayerProvider;

  std::vector<Weak<PartyMgmtCell>> partyCells;
  Weak<SceneObject> challengePanel;
  Weak<PanelBackgroundsLoader> challengeBackground;

  Ref<ArenaChallenge> challengeToSatisfy;
  BattleScenery scenery = BattleScenery::Woods;
  ChallengePartySelection selection;
  std::vector<CharacterAssignment> preferredPartyAssignments;
  bool isStageSelection = false;
  bool isBattleSelection = false;
  bool disableRulesComponent = false;
  // The place that the next hero tapped in the grid takes.
  int32_t highlightedPosition = 0;
};

}  // namespace velmora
