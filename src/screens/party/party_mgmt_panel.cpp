/*
 * Shows one group of heroes' places, such as a mine, an expedition, the training grounds, the
 * arena's defenders or a page of the reserves. An Init method fixes the status, location and
 * number of places, and Refresh then reads the player's heroes into the cells and redraws title,
 * buttons and power around them. The status, together with the mine or expedition held, picks the
 * branch taken in most methods. Presses are not carried out here: they go to callbacks set from
 * outside, and a press whose callback is unset does nothing.
 */
#include "screens/party/party_mgmt_panel.h"

#include <algorithm>

#include <cmath>

#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/data/consts/arena_consts.h"
#include "game/data/consts/party_consts.h"
#include "game/data/enums/character_world_status.h"
#include "game/heroes/character.h"
#include "game/maps/areas/expedition_data.h"
#include "game/maps/expeditions/expedition.h"
#include "game/party/training_grounds/i_training_grounds_controller.h"
#include "game/player/player.h"
#include "game/progress/kingdom/building_type.h"
#include "game/progress/mines/mine.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/session/i_game_flow.h"
#include "screens/party/party_mgmt_bottom_panel.h"
#include "screens/party/party_mgmt_widgets.h"
#include "screens/ui/backgrounds/panel_backgrounds.h"
#include "screens/ui/backgrounds/place_sceneries.h"
#include "screens/ui/theme/button_looks.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

namespace {

// The power of a party too weak for its work.
constexpr Color POWER_ISSUE = Color::FromRgba(0xd8402fff);
// The arena's defenders are a party of five.
constexpr int32_t DEFENDERS = 5;

// The name of the building that a mine panel's heroes guard.
std::optional<std::string_view> StructureName(OverworldObject structure) {
  // Both sizes of gold mine share one name. A structure without a name here gives nullopt, on
  // which UpdateTitle falls back to "Party".
  switch (structure) {
    case OverworldObject::MineGold:
    case OverworldObject::MineGoldBig:
      return "Gold Mine";
    case OverworldObject::MineDiamonds:
      return "Diamond Mine";
    case OverworldObject::ForestArenaTower:
      return "Forest Tower";
    case OverworldObject::MidlandPitsShip:
      return "Ship";
    case OverworldObject::OasisCamp:
      return "Oasis Tent";
    case OverworldObject::IronTourneyMine:
      return "Sanity Springs Pump";
    default:
      return std::nullopt;
  }
}

}  // namespace

void PartyMgmtPanelStatus::Bind(Binder& b) {
  b("background", background);
  b("foreground", foreground);
  b("contestedBackground", contestedBackground);
  b("contestedForeground", contestedForeground);
  b("offlineBackground", offlineBackground);
  b("offlineForeground", offlineForeground);
}

void PartyMgmtPanelStatus::SetStatus(Status value) {
  // UpdateTitle calls this on every refresh, so an unchanged status returns before any object or
  // sprite is touched.
  if (value == status) return;
  status = value;
  background->Object().SetActive(status != Status::None);
  foreground->Object().SetActive(status != Status::None);
  // With nothing to show, both images are already hidden and keep their last sprites.
  if (status == Status::None) return;
  const bool contested = status == Status::Contested;
  background->SetSprite(contested ? contestedBackground : offlineBackground);
  foreground->SetSprite(contested ? contestedForeground : offlineForeground);
}

// Parts bound as optional may be missing from a panel's layout, so the methods below test them
// before use. The title, info, icon, cells and collect button are used untested and must be there.
void PartyMgmtPanel::Bind(Binder& b) {
  b("title", title);
  b("info", info);
  b("icon", icon);
  b("cells", cells);
  b("collectButton", collectButton);
  b.Optional("bottomPanel", bottomPanel);
  b.Optional("statusOverlay", statusOverlay);
  b.Optional("backgroundsLoader", backgroundsLoader);
  b.Optional("perMinute", perMinute);
  b.Optional("perMinuteText", perMinuteText);
  b("CollectPressed", &PartyMgmtPanel::CollectPressed);
  b.Optional("infoButton", infoButton);
  b.Optional("goToButton", goToButton);
  b("GoToPressed", &PartyMgmtPanel::GoToPressed);
  b.Optional("upgradeButton", upgradeButton);
  b.Optional("upgradeButtonIcon", upgradeButtonIcon);
  b.Optional("castleUpgradeRequiredSprite", castleUpgradeRequiredSprite);
  b("UpgradePressed", &PartyMgmtPanel::UpgradePressed);
  b("InfoPressed", &PartyMgmtPanel::InfoPressed);
  b("TopLeftPressed", &PartyMgmtPanel::TopLeftPressed);
  b.Optional("boostButton", boostButton);
  b.Optional("boostCountdown", boostCountdown);
  b.Optional("boostTimer", boostTimer);
  b.Optional("bottomPanelBG", bottomPanelBG);
  b.Optional("bottomPanelBGs", bottomPanelBGs);
  b("BoostPressed", &PartyMgmtPanel::BoostPressed);
}

// A mine decides for itself and is asked first; an expedition must have finished exploring. A
// panel holding neither never collects.
bool PartyMgmtPanel::CanCollect() const {
  if (mine) return mine->AllowCollect();
  return expedition && expedition->HasFinishedExploring();
}

Vector2 PartyMgmtPanel::CollectButtonPosition() const { return collectButton->Object().WorldPosition(); }

void PartyMgmtPanel::CollectPressed() {
  // The button's visibility is only as fresh as the last Refresh, so the condition is asked again
  // at the press.
  if (CanCollect() && onCollectPressed) onCollectPressed(*this);
}

void PartyMgmtPanel::TopLeftPressed() {
  if (status == CharacterWorldStatus::Exploring && onExplainRequested) {
    onExplainRequested("Hero movement range and cooldown affect the steps per hour");
  }
}

void PartyMgmtPanel::ProgressBarPressed() {
  // Panels without a place of their own, such as the reserves and the training grounds, stand at
  // Zero and ignore the press. A mine's bar answers at any time, an expedition's only once its
  // exploring is complete.
  if (location == OverworldLocation::Zero || !onProgressBarPressed) return;
  if (status == CharacterWorldStatus::Mining || (expedition && expedition->DidCompleteExplore())) {
    onProgressBarPressed(*this);
  }
}

void PartyMgmtPanel::GoToPressed() {
  if (mine && onGoToPressed) onGoToPressed(*this);
}

void PartyMgmtPanel::UpgradePressed() {
  if (onUpgradePressed) onUpgradePressed(*this, location, false);
}

void PartyMgmtPanel::InfoPressed() {
  if (onInfoPressed) onInfoPressed(*this, location, true);
}

void PartyMgmtPanel::BoostPressed() {
  if (onPanelBoostPressed) onPanelBoostPressed(*this, location);
}

// Shows whether the mine is protected, which takes at least one whole second left: at 1 the second
// background and perhaps the countdown show, at 0 the first background shows and the countdown is
// hidden.
void PartyMgmtPanel::UpdateMineProgress() {
  const bool isProtected = mine && mine->SecondsToEndProtection() >= 1;
  // Index 1 is the protected look and index 0 the plain one, so the swap is skipped unless both
  // sprites are there.
  if (bottomPanelBG && bottomPanelBGs.size() >= 2) bottomPanelBG->SetSprite(bottomPanelBGs[isProtected ? 1 : 0]);
  if (!boostCountdown || !boostTimer) return;
  // The protection's time is the server's, so it is known only while the game can talk to it.
  const bool shows = isProtected && mine->IsOnlineMine() && gameFlow->AllowOnlineInteractions();
  boostCountdown->SetActive(shows);
  if (!shows) return;
  // The timer keeps these callbacks, so they hold the panel weakly and test it, and the mine, each
  // time they run; with either gone the time left reads as 0.
  const Weak<PartyMgmtPanel> self(this);
  boostTimer->SetRefreshMethod(
      [self]() -> int64_t { return self && self->mine ? self->mine->SecondsToEndProtection() : 0; }, true,
      [self] {
        // Running the whole update again puts the background back and hides the countdown once
        // less than a second of protection is left.
        if (self) self->UpdateMineProgress();
      });
}

// A mine, an expedition and the training grounds can be looked at; the upgrade shows while the building can go up a
// level, and says so when the castle must go up first.
void PartyMgmtPanel::UpdateActionButtons() {
  if (goToButton) {
    // Only a contested or offline mine offers the way to it, and only while somebody listens for
    // the press.
    goToButton->Object().SetActive(mine && onGoToPressed &&
                                   (mine->Status() == MineStatus::Contested || mine->Status() == MineStatus::Offline));
  }
  // The two buttons are handled as a pair: a layout lacking either one leaves the other as it is.
  if (!infoButton || !upgradeButton) return;
  bool hasInfo = false;
  bool canUpgrade = false;
  bool needsCastle = false;
  PurchaseCurrency currency = PurchaseCurrency::Gold;
  if (status == CharacterWorldStatus::Mining && mine) {
    hasInfo = true;
    canUpgrade = mine->AllowUpgrade();
    // The castle's condition is asked with the level the mine has now, not the one it would reach.
    needsCastle = !unlockConditions->IsBuildingUpgradeUnlocked(BuildingType::Mine, mine->Level());
  } else if (status == CharacterWorldStatus::Exploring && expedition) {
    hasInfo = true;
    canUpgrade = expedition->AllowUpgrade();
    needsCastle =
        !unlockConditions->IsBuildingUpgradeUnlocked(BuildingType::Expedition, expedition->AutoExploreLevel());
  } else if (status == CharacterWorldStatus::TrainingGrounds) {
    // The castle is not asked about here, so needsCastle stays false and the training grounds'
    // upgrade never shows the lock.
    hasInfo = true;
    canUpgrade = trainingGrounds->AllowUpgrade();
    // The training grounds are paid in diamonds.
    currency = PurchaseCurrency::Diamonds;
  }
  infoButton->Object().SetActive(hasInfo && onInfoPressed);
  // A missing castle level doesn't hide the button; it stays visible with a lock, so the player
  // can see that an upgrade exists.
  upgradeButton->Object().SetActive(canUpgrade && onUpgradePressed);
  if (canUpgrade) {
    SetSmallButtonState(*upgradeButton, currency);
    // This comes after the currency's look is set, so that the castle's sprite replaces the normal
    // one instead of being replaced by it.
    if (needsCastle && castleUpgradeRequiredSprite) upgradeButton->SetSprites({.normal = castleUpgradeRequiredSprite});
    if (upgradeButtonIcon) {
      if (needsCastle) {
        upgradeButtonIcon->SetSprite("icons/symbols/lock");
      } else {
        SetSpriteState(*upgradeButtonIcon, currency);
      }
    }
  }
}

// The shared part of every Init method. The mine or expedition must be stored before this runs,
// because the strip and the background are set up from it here. Callers that open fewer places
// must narrow openSlots afterwards, since this sets it to all of them.
void PartyMgmtPanel::Init(CharacterWorldStatus panelStatus, OverworldLocation panelLocation, std::string titleText,
                          int32_t slots) {
  status = panelStatus;
  location = panelLocation;
  // A mine's or an expedition's strip follows its work by itself from now on.
  if (bottomPanel) {
    bottomPanel->Object().SetActive(mine || expedition);
    bottomPanel->Init(mine, expedition);
    bottomPanel->ProgressBar()->OnPressEvent = [this] { ProgressBarPressed(); };
  }
  // A panel can't show more places than it has cells: 7 slots asked of 5 cells give 5, and a
  // negative number gives 0.
  slotCount = std::clamp(slots, 0, static_cast<int32_t>(cells.size()));
  openSlots = slotCount;
  title->SetText(std::move(titleText));
  // The scenery is chosen by status and location, so both have to be set by now.
  UpdateBackground();
  selectedPosition.reset();
  for (const Weak<PartyMgmtCell>& cell : cells) {
    // The cells' callbacks look up the panel's own at the moment of the call, so those may be set
    // after Init. While they are unset, presses are dropped and neither dismissing nor upgrading a
    // hero is allowed.
    cell->onCellActionPressed = [this](PartyMgmtCell& pressed, PartyMgmtCellAction action) {
      if (onCellActionPressed) onCellActionPressed(*this, pressed, action);
    };
    cell->allowDismissHero = [this](const PartyMgmtCell& shown) {
      return shouldCellAllowDismissHero && shouldCellAllowDismissHero(*this, shown);
    };
    cell->allowUpgradeHeroButton = [this](const PartyMgmtCell& shown) {
      return shouldCellAllowUpgradeHeroButton && shouldCellAllowUpgradeHeroButton(shown);
    };
  }
}

void PartyMgmtPanel::UpdateTitle() {
  // The layout's own colour is remembered on the first call, before any tint. Reading it later
  // could pick up the red of a contested mine and keep it for good.
  if (!titleColor) titleColor = title->GetColor();
  Color tint = *titleColor;
  using Overlay = PartyMgmtPanelStatus::Status;
  Overlay overlay = Overlay::None;
  // The boost's parts are hidden first and only the mining branch turns them on again, so no other
  // status can leave them showing.
  if (boostButton) boostButton->Object().SetActive(false);
  if (boostCountdown) boostCountdown->SetActive(false);
  switch (status) {
    case CharacterWorldStatus::Mining:
      if (!mine) break;
      if (const auto name = StructureName(mine->MineType())) {
        // A gold mine of level 3 reads "Gold Mine Lv. 3".
        title->SetText(Format("{0} Lv. {1}", std::string(*name), mine->Level()));
      } else {
        title->SetText("Party");
      }
      if (mine->Status() == MineStatus::Contested) tint = Color::RED;
      // An online mine is out of reach while the game cannot talk to the others.
      if (mine->Status() == MineStatus::Contested) {
        // Contested wins over offline: a contested mine shows as such even while the game can't
        // talk to the others.
        overlay = Overlay::Contested;
      } else if (mine->Status() == MineStatus::Offline ||
                 (mine->IsOnlineMine() && !gameFlow->AllowOnlineInteractions())) {
        overlay = Overlay::Offline;
      }
      if (boostButton) boostButton->Object().SetActive(mine->IsOnlineMine() && onPanelBoostPressed);
      // This must follow the hiding of the countdown above, as it is what shows it again for a
      // protected mine.
      UpdateMineProgress();
      break;
    case CharacterWorldStatus::Resting:
      title->SetText("Resting Area");
      break;
    case CharacterWorldStatus::Exploring:
      // The area's name, so that two expeditions are told apart.
      if (expedition) {
        title->SetText(expedition->Data().name + Format(" Lv. {0} Expedition", expedition->AutoExploreLevel()));
      }
      break;
    case CharacterWorldStatus::TrainingGrounds:
      title->SetText(GameConsts::TrainingGrounds::Title(trainingGrounds->CurrentTrainingGroundsLevel()));
      break;
    // Other statuses keep the title given to Init, such as "Page 1" of the reserves.
    default:
      break;
  }
  if (statusOverlay) statusOverlay->SetStatus(overlay);
  title->SetColor(tint);
  // White is set back explicitly, so the icon loses its red once the mine is no longer contested.
  icon->SetColor(mine && mine->Status() == MineStatus::Contested ? Color::RED : Color::WHITE);
}

// A mine or an expedition shows the places of its last level, those that its level doesn't open yet locked.
void PartyMgmtPanel::InitMine(Ref<Mine> value) {
  // Stored before Init, which reads it for the strip and the background. The title passed is empty
  // because UpdateTitle writes it on Refresh.
  mine = std::move(value);
  Init(CharacterWorldStatus::Mining, mine->Location(), {}, mine->MaxAllowedPartySize());
  // With 5 places at most and 3 allowed now, five cells show and positions 3 and 4 are locked
  // while empty.
  openSlots = std::clamp(mine->AllowedPartySize(), 0, slotCount);
  icon->SetSprite(mine->CurrencySprite());
}

void PartyMgmtPanel::InitExpedition(Ref<Expedition> value) {
  expedition = std::move(value);
  // An expedition's location carries only its id. The same value is used to find the heroes
  // assigned to it, so it has to match the location they were assigned with.
  Init(CharacterWorldStatus::Exploring, OverworldLocation{0, 0, expedition->Id()}, {},
       expedition->AllowedPartySizeInMaxExploreLevel());
  openSlots = std::clamp(expedition->AllowedPartySize(), 0, slotCount);
  icon->SetSprite("icons/symbols/compass");
}

void PartyMgmtPanel::InitTrainingGrounds(int32_t open, int32_t maxSlots) {
  Init(CharacterWorldStatus::TrainingGrounds, OverworldLocation::Zero, {}, maxSlots);
  // Narrowed after Init, which opened every place; the clamp keeps it within the cells shown.
  openSlots = std::clamp(open, 0, slotCount);
  icon->SetSprite("icons/symbols/dummy");
}

void PartyMgmtPanel::InitDedOvoArena() {
  Init(CharacterWorldStatus::DedOvoArena, OverworldLocation::Zero, GameConsts::DedOvo::ARENA_DEFENSE_TEAM, DEFENDERS);
  icon->SetSprite("icons/currencies/trophy");
}

void PartyMgmtPanel::InitReserves(int32_t pageIndex) {
  reservesIndex = pageIndex;
  // Pages are counted from 0 but named from 1, so index 0 reads "Page 1". Every cell of the layout
  // is a place.
  Init(CharacterWorldStatus::Reserves, OverworldLocation::Zero, Format("Page {0}", pageIndex + 1),
       static_cast<int32_t>(cells.size()));
  icon->SetSprite("icons/symbols/tent");
}

bool PartyMgmtPanel::IsReserves() const { return status == CharacterWorldStatus::Reserves; }

void PartyMgmtPanel::UpdateBattleScenery(BattleScenery scenery) {
  // The scenery given here is only the fallback: a mine, an expedition or another work with a
  // scenery of its own keeps that one after the redraw.
  battleScenery = scenery;
  UpdateBackground();
}

BattleScenery PartyMgmtPanel::BackgroundScenery() const {
  switch (status) {
    case CharacterWorldStatus::Mining:
      if (!mine) break;
      return MineScenery(*mine);
    case CharacterWorldStatus::Resting:
      return BattleScenery::Inn;
    case CharacterWorldStatus::Exploring:
      return ExpeditionScenery(location);
    case CharacterWorldStatus::DedOvoArena:
      return BattleScenery::DedOvoArena;
    case CharacterWorldStatus::TrainingGrounds:
      return TRAINING_GROUNDS_SCENERY;
    default:
      break;
  }
  return battleScenery;
}

void PartyMgmtPanel::UpdateExploreSpeed() {
  if (!perMinute || !perMinuteText) return;
  // A mine has no exploring speed, so it counts as 0 and the label is hidden.
  const float perSecond = expedition ? expedition->CurrProgressPerSec() : 0;
  perMinute->SetActive(perSecond > 0);
  // The rate is shown per hour, whatever the label's name says: 0.01 steps a second gives "36/h".
  if (perSecond > 0) perMinuteText->SetText(Format("{0:0}/h", perSecond * 3600));
}

void PartyMgmtPanel::UpdateBackground() {
  if (!backgroundsLoader) return;
  backgroundsLoader->Object().SetActive(!IsReserves());
  if (!IsReserves()) backgroundsLoader->ShowBackground(BackgroundScenery());
}

// A mine may limit each position differently, while an expedition has one limit for all of its
// places. Only an expedition's faction rule reaches the cells; any other type gives them no limit.
CellLimit PartyMgmtPanel::GetCellLimit(int32_t position) const {
  if (mine) return mine->MinePositionLimit(position);
  if (expedition) {
    const auto [type, faction] = expedition->PositionLimit();
    if (type == BattleRuleType::Faction) return {type, static_cast<int32_t>(faction)};
  }
  return {};
}

Ref<Character> PartyMgmtPanel::HeroAt(int32_t position) const {
  // A position outside the cells gives no hero instead of failing. The answer comes from the
  // cells, so it is as recent as the last RefreshCharacters.
  if (position < 0 || position >= std::ssize(cells)) return {};
  return cells[static_cast<size_t>(position)]->GetCharacter();
}

std::optional<int32_t> PartyMgmtPanel::FirstEmptyPosition() const {
  // Counts to openSlots, not slotCount, so a locked place is never offered. With 3 open and heroes
  // at 0 and 2 it gives 1; with all three filled it gives nullopt.
  for (int32_t position = 0; position < openSlots; ++position) {
    if (!HeroAt(position)) return position;
  }
  return std::nullopt;
}

void PartyMgmtPanel::SetSelectedPosition(std::optional<int32_t> position) {
  selectedPosition = position;
  for (size_t i = 0; i < cells.size(); ++i) {
    // The chosen place lights up only while it is empty. The position itself is kept when a hero
    // stands there, so the light can return once the hero leaves.
    cells[i]->SetHighlighted(selectedPosition == static_cast<int32_t>(i) && !cells[i]->GetCharacter());
  }
}

void PartyMgmtPanel::Refresh(const Player& player) {
  // The cells must get their heroes first: the highlight, the decoration and the reserves' count
  // all read them from there.
  const std::vector<Ref<Character>> heroes = RefreshCharacters(player);
  // Setting the same position again works out the highlight anew, as its place may have been
  // filled or emptied.
  SetSelectedPosition(selectedPosition);
  DecorateCells();
  UpdateTitle();
  collectButton->Object().SetActive(CanCollect());
  UpdateActionButtons();
  UpdatePower(heroes);
}

void PartyMgmtPanel::DecorateCells() {
  if (!decorateCell) return;
  for (const Weak<PartyMgmtCell>& cell : cells) decorateCell(*cell);
}

std::vector<Ref<Character>> PartyMgmtPanel::RefreshCharacters(const Player& player) {
  // A page of the reserves orders the whole roster: a hero at work keeps its place there too.
  std::vector<Ref<Character>> heroes = status == CharacterWorldStatus::Reserves ? player.AllCharacters()
                                       : status == CharacterWorldStatus::TrainingGrounds
                                           ? player.GetCharactersByStatus(status)
                                           : player.GetCharactersByStatusAndAssignmentLocation(status, location);
  // All cells are initialised, even the hidden ones past slotCount. Should two heroes claim one
  // position, the first in the list is shown, and a position nobody claims gets an empty cell.
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto position = static_cast<int32_t>(i);
    PartyMgmtCell& cell = *cells[i];
    cell.Object().SetActive(position < slotCount);
    const auto found = IsReserves()
                           ? std::ranges::find(heroes, ReservesPositionAt(position), &Character::ReservesPosition)
                           : std::ranges::find(heroes, position, &Character::Position);
    cell.Init(position, found != heroes.end() ? *found : Ref<Character>{}, GetCellLimit(position), status);
    // Odd places sit in the lower row, but on a page of the reserves, whose places stand in one grid.
    cell.SetIsHigher(IsReserves() || position % 2 == 0);
    // A hero standing in a place that isn't open stays visible without the lock. With 3 open
    // places and a hero at 3, only the empty position 4 is locked.
    cell.SetLocked(position >= openSlots && !cell.GetCharacter());
    const bool selected = cell.GetCharacter() && isCharacterSelected && isCharacterSelected(*cell.GetCharacter());
    cell.SetState(selected ? PartyMgmtCell::States::Selected : PartyMgmtCell::States::Default);
  }
  // This is the full list, not just the heroes who found a cell, so the power adds up everyone
  // assigned here.
  return heroes;
}

// Writes the panel's info line: power for a work or a team, filled places for the reserves. A
// mine's need is rounded up before comparing, so at a need of 1200.3 a party of 1200 turns the
// text red and one of 1201 doesn't.
void PartyMgmtPanel::UpdatePower(const std::vector<Ref<Character>>& heroes) {
  int32_t power = 0;
  for (const Ref<Character>& hero : heroes) power += hero->Power();
  if (!infoColor) infoColor = info->GetColor();
  // The usual colour is put back first, so that a party that has become strong enough loses the
  // warning red.
  info->SetColor(*infoColor);
  if (mine && heroes.empty()) {
    // An unguarded mine has no strength to show; an empty expedition still shows its 0 against the area's need.
    info->SetText({});
  } else if (mine || expedition) {
    // The strip below sets the power against what the work needs.
    const auto required = mine ? static_cast<int32_t>(std::ceil(mine->RequiredPower())) : expedition->RequiredPower();
    info->SetText(Format("Power {0}", ToGameString(power, GameStringShortenFormatCondition::From100K)));
    // Too weak a party does no work, unless the expedition is already explored.
    if (power < required && !(expedition && expedition->DidCompleteExplore())) info->SetColor(POWER_ISSUE);
    UpdateExploreSpeed();
  } else if (IsReserves()) {
    // Counts the filled cells of this page rather than the heroes passed in, who are the whole
    // roster: 7 heroes on a page of 20 cells read "7/20".
    info->SetText(
        Format("{0}/{1}",
               std::ranges::count_if(
                   cells, [](const Weak<PartyMgmtCell>& cell) { return static_cast<bool>(cell->GetCharacter()); }),
               cells.size()));
  } else {
    // An empty party has no strength to show.
    info->SetText(heroes.empty() ? std::string() : Format("Power {0:n0}", power));
  }
}

}  // namespace velmora
