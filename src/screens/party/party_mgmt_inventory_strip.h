#pragma once

#include <functional>
#include <optional>

#include "engine/view.h"
#include "screens/party/party_mgmt_widgets.h"

namespace velmora {

class IBackpack;
class IGameFlow;
class InventoryVisuals;
class ISaveGameService;
class PartyMgmtPanel;
class PresentableScreen;
struct OverworldLocation;
enum class BackpackTabs : int32_t;
enum class CharacterWorldStatus : int32_t;
enum class InventoryCategory : int32_t;

// The army screen's inventory, in the strip below the panels, beside the screen on its object: what of it is chosen,
// what each hero's place says of it, and its use on the hero of a place tapped; the book of heroes and the backpack
// that it opens over the screen.
class PartyMgmtInventoryStrip : public Component {
 public:
  void Bind(Binder& b) override;

  Weak<InventoryVisuals> Inventory() const { return inventory; }
  void SetShown(bool shown);
  void SelectCategory(InventoryCategory category, bool shouldExpand);
  // Something of the inventory is chosen, to be used on the next hero's place tapped.
  bool IsChoosing() const;
  // What is chosen, as a place's platform tells it.
  CellInventorySelection Selection() const;
  // The words under the place's hero while something is chosen, and which of its bars show then.
  void Describe(PartyMgmtCell& cell, bool& showHealth, bool& showExperience) const;
  // A place tapped while something is chosen: it is used on the place's hero.
  void UseOn(PartyMgmtPanel& panel, PartyMgmtCell& cell);
  // The backpack, over the screen, switched to that tab when one is asked for.
  void ShowBackpack(std::optional<BackpackTabs> tab = {});
  void ShowBookOfHeroes();

  // Set by the screen: where a panel's heroes are also kept.
  std::function<void(CharacterWorldStatus, const OverworldLocation&)> storeAssignments;
  // Another thing was chosen, or none.
  Event<> onSelectionChanged;
  // Something was used on a hero.
  Event<> onUsed;

 protected:
  void OnCreated() override;

 private:
  void OpenSubscreen(InventoryCategory category);

  Inject<IGameFlow> gameFlow;
  Inject<ISaveGameService> saveGameService;
  Weak<InventoryVisuals> inventory;
  Weak<IBackpack> backpack;
  Weak<PresentableScreen> bookOfHeroes;
};

}  // namespace velmora
