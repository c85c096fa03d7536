#pragma once

#include <functional>
#include <optional>

#include "engine/view.h"
#include "game/battle/effects/battle_rules_system.h"
#include "game/data/enums/battle_scenery.h"
#include "game/maps/overworld/overworld_location.h"
#include "screens/party/party_mgmt_widgets.h"

namespace velmora {

class Character;
class Expedition;
class Mine;
class PanelBackgroundsLoader;
class PartyMgmtBottomPanel;
class TextTimerVisuals;
class IUnlockConditionsManager;
class ITrainingGroundsController;
class Player;
class IGameFlow;
enum class CharacterWorldStatus : int32_t;

using PartyMgmtCellAction = PartyMgmtCell::CellAction;

// The overlay over a mine's panel while the mine is under attack or out of reach.
class PartyMgmtPanelStatus : public Component {
 public:
  enum class Status : int32_t { None = 0, Contested = 1, Offline = 2 };

  void Bind(Binder& b) override;
  void SetStatus(Status value);

 private:
  Weak<Image> background;
  Weak<Image> foreground;
  SpriteRef contestedBackground;
  SpriteRef contestedForeground;
  SpriteRef offlineBackground;
  SpriteRef offlineForeground;
  // Shown at first, so that the first value set is applied.
  Status status = Status::Contested;
};

// One group of places on the army screen: a page of the reserves, a mine's guards, an expedition's explorers or the
// training grounds. It shows the heroes of its status at its location, in their positions.
class PartyMgmtPanel : public Component {
 public:
  void Bind(Binder& b) override;

  void InitMine(Ref<Mine> mine);
  void InitExpedition(Ref<Expedition> expedition);
  void InitTrainingGrounds(int32_t openSlots, int32_t maxSlots);
  // The heroes who defend the player in the attack-and-defence arena.
  void InitDedOvoArena();
  // One page of the reserves: the heroes whose reserves position lies in the page, each at its position.
  void InitReserves(int32_t pageIndex);
  bool IsReserves() const;
  // The reserves position of a place of this panel.
  int32_t ReservesPositionAt(int32_t position) const {
    return reservesIndex * static_cast<int32_t>(cells.size()) + position;
  }
  // Shows the player's heroes of the panel again.
  void Refresh(const Player& player);
  // What each place says beyond its hero, again, without reading the heroes again.
  void DecorateCells();
  // Where the heroes of a panel without a place of its own stand: the fight they are chosen for, else the fields.
  void UpdateBattleScenery(BattleScenery scenery);
  // The scenery behind the places: the mine's ground, the expedition's area, the barracks of the training grounds.
  BattleScenery BackgroundScenery() const;

  CharacterWorldStatus Status() const { return status; }
  const OverworldLocation& Location() const { return location; }
  // A place kept for one faction or class.
  CellLimit GetCellLimit(int32_t position) const;
  Ref<Character> HeroAt(int32_t position) const;
  std::optional<int32_t> FirstEmptyPosition() const;
  // The place that the next hero chosen goes to.
  void HighlightPosition(int32_t position) { SetSelectedPosition(position); }
  void HighlightEmptyPosition() { SetSelectedPosition(FirstEmptyPosition()); }
  void ClearPositionHighlights() { SetSelectedPosition(std::nullopt); }
  std::optional<int32_t> SelectedPosition() const { return selectedPosition; }

  const Ref<Mine>& GetMine() const { return mine; }
  const Ref<Expedition>& GetExpedition() const { return expedition; }
  // A mine with gold to take, or an expedition explored to its end.
  bool CanCollect() const;
  Vector2 CollectButtonPosition() const;

  // Every button of every place.
  std::function<void(PartyMgmtPanel&, PartyMgmtCell&, PartyMgmtCellAction)> onCellActionPressed;
  // The heroes picked to be moved, which the panel marks; and the buttons that the screen allows a place.
  std::function<bool(const Character&)> isCharacterSelected;
  std::function<bool(const PartyMgmtPanel&, const PartyMgmtCell&)> shouldCellAllowDismissHero;
  std::function<bool(const PartyMgmtCell&)> shouldCellAllowUpgradeHeroButton;
  // What a place says beyond its hero, each time the panel is drawn again.
  std::function<void(PartyMgmtCell&)> decorateCell;
  std::function<void(PartyMgmtPanel&)> onCollectPressed;
  // The bar of a mine, or of an expedition explored to its end.
  std::function<void(PartyMgmtPanel&)> onProgressBarPressed;
  // The upgrade and info buttons, with false and true: the building's upgrade dialog. The buttons stay hidden while
  // nobody listens, as in a scene without that dialog.
  std::function<void(PartyMgmtPanel&, const OverworldLocation&, bool)> onUpgradePressed;
  std::function<void(PartyMgmtPanel&, const OverworldLocation&, bool)> onInfoPressed;
  // The go button of a contested or offline mine.
  std::function<void(PartyMgmtPanel&)> onGoToPressed;
  // The boost button of a mine of the arena's maps, which buys it protection.
  std::function<void(PartyMgmtPanel&, const OverworldLocation&)> onPanelBoostPressed;
  // A few words on how the panel's work goes.
  std::function<void(const std::string&)> onExplainRequested;

 private:
  void CollectPressed();
  void UpgradePressed();
  void GoToPressed();
  void InfoPressed();
  void BoostPressed();
  // The strip of a protected mine, and the time its protection still holds.
  void UpdateMineProgress();
  // The icon of an expedition's panel explains what speeds its explorers.
  void TopLeftPressed();
  void ProgressBarPressed();
  void UpdateActionButtons();
  void SetSelectedPosition(std::optional<int32_t> position);
  // Puts the player's heroes of the panel in their places, and gives them.
  std::vector<Ref<Character>> RefreshCharacters(const Player& player);
  // The heroes' power, against what the work needs.
  void UpdatePower(const std::vector<Ref<Character>>& heroes);
  // The panel's name, with its building's level; a contested mine's in red.
  void UpdateTitle();
  void UpdateBackground();
  // The steps an hour that an expedition's explorers make.
  void UpdateExploreSpeed();
  void Init(CharacterWorldStatus panelStatus, OverworldLocation panelLocation, std::string titleText, int32_t slots);

  Weak<Text> title;
  // The title's own colour, which a contested mine turns red.
  std::optional<Color> titleColor;
  Weak<Text> info;
  // The info's own colour, which a weak party turns red.
  std::optional<Color> infoColor;
  Weak<Image> icon;
  Weak<Button> collectButton;
  Weak<PartyMgmtBottomPanel> bottomPanel;
  Weak<PartyMgmtPanelStatus> statusOverlay;
  Weak<PanelBackgroundsLoader> backgroundsLoader;
  Weak<SceneObject> perMinute;
  Weak<Text> perMinuteText;
  BattleScenery battleScenery = BattleScenery::Woods;
  Weak<Button> infoButton;
  Weak<Button> goToButton;
  Weak<Button> upgradeButton;
  Weak<Image> upgradeButtonIcon;
  Weak<Button> boostButton;
  Weak<SceneObject> boostCountdown;
  Weak<TextTimerVisuals> boostTimer;
  // The strip's look without and with protection.
  Weak<Image> bottomPanelBG;
  std::vector<SpriteRef> bottomPanelBGs;
  SpriteRef castleUpgradeRequiredSprite;
  Inject<IUnlockConditionsManager> unlockConditions;
  Inject<ITrainingGroundsController> trainingGrounds;
  Inject<IGameFlow> gameFlow;
  std::vector<Weak<PartyMgmtCell>> cells;

  CharacterWorldStatus status{};
  OverworldLocation location{};
  int32_t slotCount = 0;
  int32_t openSlots = 0;
  int32_t reservesIndex = 0;
  std::optional<int32_t> selectedPosition;
  Ref<Mine> mine;
  Ref<Expedition> expedition;
};

}  // namespace velmora
