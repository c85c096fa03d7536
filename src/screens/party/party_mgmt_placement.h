#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/view.h"
#include "game/maps/overworld/overworld_location.h"
#include "screens/party/party_mgmt_panel.h"

namespace velmora {

class AllHeroesVisuals;
class Character;
class IAlertDialog;
class IAlertDialogs;
class ILocalPlayerProvider;
class IMostRecentlyUsedCharactersManager;
class IPlayerAssignmentManager;
class ISaveGameService;
class PartyMgmtChallenge;
class PartyMgmtHeroCard;
class PartyMgmtInventoryStrip;
class PartyMgmtSelectedPanel;
class PartyMgmtTabs;
enum class CharacterWorldStatus : int32_t;

// The army screen's placing of heroes, beside the screen on its object: the panel that the taps fill, the taps on a
// panel's places and in the grid, a hero picked up and put down, placing under the player's own rules with the hero
// displaced going where it may, dismissing to the reserves, the buttons of a place, and where each move is kept. A
// party chosen for a fight is the screen's `PartyMgmtChallenge`'s, to which the taps go while it chooses.
class PartyMgmtPlacement : public Component {
 public:
  // Said when a hero is put into a panel that has no place left.
  static constexpr char SELECT_POSITION_FIRST[] = "Please select a position first, my lord";

  void Bind(Binder& b) override;

  // The panel that the taps fill; none while a party is chosen for a fight.
  Weak<PartyMgmtPanel> AssignmentPanel() const { return currAssignmentPanel; }
  // That panel, with the place to fill highlighted, or its first empty one.
  void SetAssignmentPanel(Weak<PartyMgmtPanel> panel, std::optional<int32_t> position);
  // Whether the heroes tapped go to the panel that the screen was opened to fill, until another tab is chosen.
  bool IsFillingHerePanel() const { return isFillingHerePanel; }
  void SetFillingHerePanel(bool filling) { isFillingHerePanel = filling; }
  // Whether the hero does the work of the panel that the taps fill. A page of the reserves chooses nobody.
  bool IsInAssignmentPanel(const Character& hero) const;

  // A new panel's places and buttons answer the placement.
  void BindPanel(PartyMgmtPanel& panel);
  // A hero tapped in the grid.
  void AllHeroesCharacterPressed(const Ref<Character>& hero);
  // A hero taken to a place of a panel, by a tap in the grid or by a drop: into that place of the reserves' order, or
  // into the panel's work.
  void PlaceHero(const Ref<Character>& hero, PartyMgmtPanel& panel, int32_t position);
  // Back to the reserves, or out of the party being chosen.
  void Dismiss(const Ref<Character>& hero);
  // The heroes at the hero's work, the hero among them, in their order there: the card pages through them.
  std::vector<Ref<Character>> Companions(const Character& hero) const;
  // Tells where the hero's old and new activity are also kept, and saves.
  void StoreAssignments(CharacterWorldStatus status, const OverworldLocation& location);

  // Set by the screen: a place's words under its hero, a word of the sergeant's, and an alert that the screen holds
  // until it is dismissed.
  std::function<void(PartyMgmtCell&)> decorateCell;
  std::function<void(const std::string&)> say;
  std::function<void(Weak<IAlertDialog>)> holdAlert;
  // Another panel is filled by the taps.
  Event<> onAssignmentPanelChanged;
  // A hero was picked up from a place.
  Event<> onPicked;
  // A hero moved: the screen judges the party and its rules again.
  Event<> onChanged;

 protected:
  void OnCreated() override;

 private:
  // Every button of a panel's place.
  void handleCellActionPressed(PartyMgmtPanel& panel, PartyMgmtCell& cell, PartyMgmtCellAction action);
  // A plain tap on a place: picks its hero, or moves the hero picked there.
  void PanelCellPressed(PartyMgmtPanel& panel, PartyMgmtCell& cell);
  // Moves the first hero picked to that place.
  void SetSelectedCharacterToCell(PartyMgmtPanel& panel, PartyMgmtCell& cell);
  void CharacterDismissPressed(PartyMgmtPanel& panel, PartyMgmtCell& cell);
  // Into a place of the reserves; a hero standing there takes the mover's old place.
  void MoveInReserves(const Ref<Character>& hero, PartyMgmtPanel& panel, int32_t position);
  // Into the panel's work, under the player's placement rules; a hero standing there goes to the mover's old place
  // when it may, or to the reserves.
  void PlaceInPanel(const Ref<Character>& hero, PartyMgmtPanel& panel, int32_t position, bool displacedToReserves);
  void SkipTrainingPressed(PartyMgmtCell& cell);
  // The hero card, paging through the heroes of the panel's work or the whole roster from the reserves.
  void ShowCharacterCard(const PartyMgmtPanel& panel, const Ref<Character>& hero);
  // A picked hero shows the button back to the reserves, unless it stays where it is.
  bool shouldCellAllowDismissHero(const PartyMgmtPanel& panel, const PartyMgmtCell& cell) const;
  // The hero itself says why it cannot go.
  void ShowErrorAlert(const Character& hero, const std::string& text);
  Ref<Player> ArmyOwner() const;

  Inject<IPlayerAssignmentManager> assignmentManager;
  Inject<ISaveGameService> saveGameService;
  Inject<IAlertDialogs> alerts;
  Inject<IMostRecentlyUsedCharactersManager> recentlyUsed;
  Inject<ILocalPlayerProvider> localPlayerProvider;

  Weak<AllHeroesVisuals> allHeroesVisuals;
  // The heroes picked up to be moved to another place.
  Weak<PartyMgmtSelectedPanel> selectedHeroesPanel;
  Weak<PartyMgmtTabs> tabs;
  Weak<PartyMgmtChallenge> challenge;
  Weak<PartyMgmtHeroCard> heroCard;
  Weak<PartyMgmtInventoryStrip> inventoryStrip;

  Weak<PartyMgmtPanel> currAssignmentPanel;
  bool isFillingHerePanel = false;
};

}  // namespace velmora
