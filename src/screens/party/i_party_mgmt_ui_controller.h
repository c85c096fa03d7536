#pragma once

#include <optional>
#include <vector>

#include "core/async/task.h"
#include "core/ownership/weak.h"
#include "game/maps/overworld/overworld_location.h"
#include "screens/ui/controllers/i_ui_controller.h"

namespace velmora {

class Character;
class PartyMgmtManager;
struct BattleRule;
enum class ArenaTypes : int32_t;
enum class BackpackTabs : int32_t;
enum class CharacterWorldStatus : int32_t;
enum class InventoryCategory : int32_t;

// Opens the army screen. Callers that want a party for a stage, a battle or a challenge first Load, subscribe to the
// manager's confirmation, call its load operation, and then ShowFormation(false).
class IPartyMgmtUIController : public IUIController<> {
 public:
  // Empty before the first load.
  virtual Weak<PartyMgmtManager> GetPartyMgmtManager() const = 0;
  virtual bool IsLoaded() const = 0;
  virtual Task<Weak<PartyMgmtManager>> Load(LoadingScreenMode mode) = 0;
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
  // The book of heroes, over the army screen.
  virtual void ShowBookOfHeroes() = 0;
  // The backpack, over the army screen, on that tab when one is given.
  virtual void ShowBackpack(std::optional<BackpackTabs> tab) = 0;
};

}  // namespace velmora
