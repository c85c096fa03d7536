#pragma once

#include <optional>
#include <vector>

#include <string>

#include "core/async/task.h"
#include "core/ownership/event.h"
#include "core/ownership/weak.h"
#include "game/data/enums/battle_scenery.h"
#include "game/maps/overworld/overworld_location.h"
#include "screens/ui/controllers/i_ui_controller.h"

namespace velmora {

class ArenaChallenge;
class Container;
class Character;
class ModalPopup;
class PartyMgmtManager;
namespace engine {
class SceneObject;
}
struct BattleRule;
struct CharacterAssignment;
struct StageData;
enum class ArenaTypes : int32_t;
enum class BackpackTabs : int32_t;
enum class CharacterWorldStatus : int32_t;
enum class InventoryCategory : int32_t;

// The army screen as whoever wants a party for a fight sees it. The screen gathers the party in places of its own and
// moves no hero: it starts from the preferred party, as far as its heroes are still there, checks the fight's rules
// after every change, and offers "Start!" (or the text given in its place) once they hold. Pressed, it sends the
// places chosen through `OnPartyConfirmed` and closes; closed any other way, it confirms nothing. Each load forgets
// the fight before. The events outlive a showing: a caller removes what it added once it has its answer.
class IPartyChooser {
 public:
  // A stage's party, under the stage's rules and in front of its scenery.
  virtual void LoadWithStage(const StageData& stage, std::vector<Ref<Character>> preferredParty,
                             std::string buttonTextOverride = {}) = 0;
  // A battle met on the map: no rules, and "Done" in place of "Start!".
  virtual void LoadWithBattle(std::vector<Ref<Character>> preferredParty,
                              BattleScenery scenery = BattleScenery::Woods) = 0;
  // The party is chosen in front of the scenery of the fight.
  virtual void LoadWithChallenge(Ref<ArenaChallenge> challenge, BattleScenery scenery = BattleScenery::Woods) = 0;
  // Forgets any fight. `setToDefault` also returns the screen to its first tab and the grid to its default filter.
  virtual void ClearStatus(bool setToDefault) = 0;

  // The heroes' places in the party, in the order that the battle takes them.
  virtual Event<std::vector<CharacterAssignment>>& OnPartyConfirmed() = 0;
  // However the screen closed.
  virtual Event<>& OnClosed() = 0;
  // Closed by a tap beside it.
  virtual Event<ModalPopup&>& OnDismissed() = 0;

 protected:
  ~IPartyChooser() = default;
};

// Opens the army screen. Callers that want a party for a stage, a battle or a challenge first Load, subscribe to the
// chooser's events, give it the fight, and then ShowFormation(false).
class IPartyMgmtUIController : public IUIController<> {
 public:
  // Empty before the first load.
  virtual Weak<IPartyChooser> GetPartyChooser() const = 0;
  // The screen itself, for the lessons that point into it.
  virtual Weak<PartyMgmtManager> GetPartyMgmtManager() const = 0;
  virtual bool IsLoaded() const = 0;
  // Whether the screen gathers heroes for a fight now: the lessons that pick a hero wait until it is done.
  virtual bool IsAssigningHeroes() const = 0;
  // Loads the screen's scene once; empty when it could not be loaded.
  virtual Task<Weak<IPartyChooser>> Load(LoadingScreenMode mode) = 0;
  virtual void Hide() = 0;
  virtual void Refresh() = 0;
  // `shouldClear` forgets any stage, battle or challenge the screen was given.
  virtual Task<> ShowFormation(bool shouldClear) = 0;
  virtual void ShowFormation() = 0;
  virtual void ShowFormation(CharacterWorldStatus status) = 0;
  // That tab, with the panel at the location taking the heroes tapped: a mine's guards, say. Without panels of their
  // own, the tab is enough.
  virtual void ShowFormation(CharacterWorldStatus status, OverworldLocation location) {
    ShowFormation(status, location, false);
  }
  // With `isSingleWindowPopupMode`, that panel alone, without the tabs: leaving it closes the screen.
  virtual void ShowFormation(CharacterWorldStatus status, OverworldLocation /*location*/,
                             bool /*isSingleWindowPopupMode*/) {
    ShowFormation(status);
  }
  virtual void ShowFormation(Ref<Character> hero, bool shouldClear) = 0;
  // The party, with the rules it is asked to meet shown above it: the heroes that quests want in it, say.
  virtual void ShowFormation(std::vector<BattleRule> rules) = 0;
  // The tab of the league's guards.
  virtual Task<> ShowFormation(ArenaTypes league) = 0;
  // The reserves, with that category of the inventory chosen (and opened, when `shouldExpand`), ready to be used on
  // the hero tapped.
  virtual Task<> ShowFormation(InventoryCategory category, bool shouldExpand, bool shouldShowHerePanel) = 0;
  // The defenders of the asynchronous arena, chosen on their own tab under "Select your team".
  virtual Task<> ShowDedOvoDefenseFormation() = 0;
  // For a lesson that points at a hero's place on the screen: the reserves' page that holds the hero is turned to
  // while the reserves show, and the hero's place is brought into view. Empty when no panel shown holds the hero.
  virtual Task<Weak<engine::SceneObject>> RevealPlaceOf(Ref<Character> hero) = 0;
  // The army screen, with the book of heroes opened over it.
  virtual void ShowBookOfHeroes() = 0;
  // The backpack, over the army screen, on that tab when one is given.
  virtual void ShowBackpack(std::optional<BackpackTabs> tab) = 0;
};

// Binds the army screen's controller in a scene that opens it: every home-type scene, and the explore scene, whose
// pre-battle dialog's formation button opens the army screen over the map.
void InstallPartyMgmt(Container& container);

}  // namespace velmora
