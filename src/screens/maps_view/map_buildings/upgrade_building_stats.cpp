/*
 * Fills the rows of the upgrade dialog for mines and for the training grounds, and holds what all
 * building views share. Refresh is the common path: it restores the value texts, lets the concrete
 * view write its rows through RefreshAttributes, and then lays the explanations over them when the
 * info toggle is on. The views keep no numbers of their own but ask the mine, the economy tables
 * or the located services each time, so a refresh after a level-up is enough to show the new
 * state. The building and the info state have to be set before a refresh, because
 * ShouldShowUpgrade depends on both.
 */
#include "screens/maps_view/map_buildings/upgrade_building_stats.h"

#include <cmath>

#include "core/di/project_services_locator.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/maps/pictures/explore_tile_art.h"
#include "game/party/training_grounds/i_training_grounds_controller.h"
#include "game/player/tiles/tile_economy.h"
#include "game/player/tiles/tile_economy_system.h"
#include "game/progress/kingdom/i_kingdom_structure_upgrade_manager.h"
#include "game/progress/kingdom/kingdom_structure_type.h"
#include "game/progress/mines/mine.h"
#include "screens/maps_view/map_buildings/upgrade_mine_dialog_cell.h"
#include "screens/ui/backgrounds/place_sceneries.h"

namespace velmora {

namespace {

constexpr char SAME[] = "Same";

// Rounds up, so a requirement of 120.2 reads 121. Both levels are rounded before they are
// subtracted, which keeps the difference in step with the numbers on screen: 120.2 and 130.1 give
// 121 and 131, hence "+10".
int64_t RequiredPowerAt(const Mine& mine, int32_t level) {
  return static_cast<int64_t>(std::ceil(TileEconomySystem::GetMinePowerRequirement(mine, level)));
}

}  // namespace

std::string PlusText(int64_t difference) { return "+" + std::to_string(difference); }

std::string SameOrPlusText(int64_t difference) { return difference == 0 ? std::string(SAME) : PlusText(difference); }

// ---- Every building ----

void UpgradeGeneralBuildingStats::Bind(Binder& b) {
  Component::Bind(b);
  // The shared loops over visibility, background and info view go through this list alone. A row
  // that a derived view binds by name but that is not in the list would get its texts and miss all
  // three.
  b("attributes", attributes);
}

// The rows are always filled first, so that the info view shows and hides the same rows as the values do; the info
// view then puts its explanations over the names and hides the numbers.
void UpgradeGeneralBuildingStats::Refresh() {
  // Set in both directions, so that leaving the info view brings the numbers back.
  for (const Weak<UpgradeMineDialogCell>& row : attributes) {
    if (row) row->descriptionValue->Object().SetActive(!infoShown);
  }
  RefreshAttributes();
  if (!infoShown) return;
  ShowInfo();
  // Done last, because RefreshAttributes has just handed each row its upgrade flag again.
  for (const Weak<UpgradeMineDialogCell>& row : attributes) {
    if (row) row->upgrade->Object().SetActive(false);
  }
}

// Switches whole rows on or off, including rows that RefreshAttributes hides for a particular
// mine. It therefore has to run before Refresh, or those rows would reappear. A missing row is
// logged and skipped, and the others are still switched.
void UpgradeGeneralBuildingStats::SetStatsVisible(bool toShow) {
  ErrorReportWrapper::Breadcrumb("this.gameObject.name=" + Object().Name());
  for (const Weak<UpgradeMineDialogCell>& row : attributes) {
    if (!row) {
      VortisanLogger::LogReportedError("SetStatsVisible - upgradeMineDialogCell.gameObject is null!");
      continue;
    }
    row->Object().SetActive(toShow);
  }
}

void UpgradeGeneralBuildingStats::SetBackground(const SpriteRef& background) {
  for (const Weak<UpgradeMineDialogCell>& row : attributes) {
    if (row) row->SetBackground(background);
  }
}

// ---- Mines and towers ----

int32_t UpgradeMineKindStats::UpgradeCost() const { return mine->CostToUpgrade(); }

int32_t UpgradeMineKindStats::Level() const { return mine->Level(); }

std::string UpgradeMineKindStats::Image() const {
  // A mine at level 7 that can be upgraded shows the picture of level 8; in the info state, or
  // when no upgrade is allowed, it shows that of level 7.
  return ExploreTileArt::StructureSpriteFor(mine->MineType(), ShouldShowUpgrade() ? Level() + 1 : Level());
}

BattleScenery UpgradeMineKindStats::Scenery() const { return MineScenery(*mine); }

bool UpgradeMineKindStats::AllowsUpgrade() const { return mine->AllowUpgrade(); }

bool UpgradeMineKindStats::HasUpgradeBonus() const { return mine->HasUpgradeBonus(); }

// ---- Gold mines ----

void UpgradeMineStats::Bind(Binder& b) {
  UpgradeGeneralBuildingStats::Bind(b);
  b("maxGold", maxGold);
  b("goldPerMin", goldPerMin);
  b("maxPartySize", maxPartySize);
  b("energy", energy);
  b("requiredPower", requiredPower);
}

std::string UpgradeMineStats::AnalyticsName() const { return "Upgrade" + std::string(EnumName(mine->MineType())); }

std::string UpgradeMineStats::InfoDescription() const {
  return "This mine produces gold. Assign your heroes to extract the gold and protect it from enemies. Collect the "
         "gold as often as you can!";
}

void UpgradeMineStats::RefreshAttributes() {
  const int32_t level = Level();
  const auto now = MineEconomy::GetMineEconomyData(level);
  // Without economy data for the present level the rows keep whatever they showed before.
  if (!now) return;
  // Where the table has no next level, a default record stands in, so that the differences below
  // need no check of their own.
  const UpgradeMineEconomyData next = MineEconomy::GetMineEconomyData(level + 1).value_or(UpgradeMineEconomyData{});
  const bool upgrade = ShouldShowUpgrade();

  // With 2.0 gold a minute now and 2.5 at the next level, the row reads "2.0" and "+0.5".
  goldPerMin->Init("Gold / Min", Format("{0:0.0}", now->goldPerMinute),
                   Format("+{0:0.0}", next.goldPerMinute - now->goldPerMinute), upgrade);
  maxGold->Init("Max Gold", Format("{0:n0}", now->maxGold), Format("+{0:n0}", next.maxGold - now->maxGold), upgrade);

  // The row appears just for mines whose largest party can exceed five; at a maximum of exactly
  // five it stays hidden.
  maxPartySize->Object().SetActive(mine->MaxAllowedPartySize() > 5);
  // The size at the next level is looked up only if that level has economy data. A party of 6 that
  // grows to 7 shows "+1", and one that stays at 6 shows "Same".
  const int32_t nextSize =
      MineEconomy::GetMineEconomyData(level + 1) ? Mine::PartySizePerMine(mine->MineType(), level + 1) : 0;
  maxPartySize->Init("Max party size", std::to_string(mine->AllowedPartySize()),
                     SameOrPlusText(nextSize - mine->AllowedPartySize()), upgrade);

  const int64_t power = RequiredPowerAt(*mine, level);
  requiredPower->Init("Required Power", ToGameString(power), SameOrPlusText(RequiredPowerAt(*mine, level + 1) - power),
                      upgrade);

  energy->Object().SetActive(mine->IsOnlineMine());
  if (mine->IsOnlineMine()) {
    const TileEnergyInfo info = TileEconomySystem::GetEnergyInfoForMine(*mine);
    // The upgrade flag also needs a positive increase, so a cost that does not change is not
    // presented as "+0".
    energy->Init(std::string("Tourney") + " energy cost", std::to_string(info.cost), PlusText(info.nextLevelIncrease),
                 upgrade && info.nextLevelIncrease > 0);
  }
}

// The energy and required power rows get no explanation here and keep the names that
// RefreshAttributes gave them.
void UpgradeMineStats::ShowInfo() {
  maxGold->description->SetText("Max gold capacity");
  goldPerMin->description->SetText("Gold production speed");
  maxPartySize->description->SetText("Number of heroes to assign");
}

// ---- Training grounds ----

void UpgradeTrainingGroundsBuildingStats::Bind(Binder& b) {
  UpgradeGeneralBuildingStats::Bind(b);
  b("trainingSlots", trainingSlots);
  b("trainingSpeed", trainingSpeed);
  b("slotSprite", slotSprite);
}

int32_t UpgradeTrainingGroundsBuildingStats::StoredLevel() const {
  return ProjectServicesLocator::Locate<IKingdomStructureUpgradeManager>().GetKingdomStructureLevel(
      KingdomStructureType::TrainingGrounds);
}

// Players see levels from 1: a stored level of 0 is shown as level 1. Calls that take a level from
// the services must be given the stored one.
int32_t UpgradeTrainingGroundsBuildingStats::Level() const { return StoredLevel() + 1; }

int32_t UpgradeTrainingGroundsBuildingStats::UpgradeCost() const {
  return ProjectServicesLocator::Locate<ITrainingGroundsController>().CostToUpgrade();
}

bool UpgradeTrainingGroundsBuildingStats::AllowsUpgrade() const {
  return ProjectServicesLocator::Locate<ITrainingGroundsController>().AllowUpgrade();
}

int32_t UpgradeTrainingGroundsBuildingStats::BonusEveryXLevel() const {
  return ProjectServicesLocator::Locate<ITrainingGroundsController>().MilestoneEveryXLevels();
}

// Unlike a mine's picture, this one is requested without a level, so an offered upgrade does not
// switch it to the next level here.
std::string UpgradeTrainingGroundsBuildingStats::Image() const {
  return ProjectServicesLocator::Locate<IKingdomStructureUpgradeManager>().GetSpriteForKingdomStructure(
      KingdomStructureType::TrainingGrounds);
}

BattleScenery UpgradeTrainingGroundsBuildingStats::Scenery() const { return TRAINING_GROUNDS_SCENERY; }

void UpgradeTrainingGroundsBuildingStats::RefreshAttributes() {
  const auto& controller = ProjectServicesLocator::Locate<ITrainingGroundsController>();
  const int32_t stored = StoredLevel();
  const bool upgrade = ShouldShowUpgrade();
  // Both lookups use the stored level, not Level(), which would be one too high. At stored level 4
  // the row compares levels 4 and 5: 3 slots and then 4 give "3" and "+1". An unchanged count
  // reads "+0", since PlusText has no word for zero.
  const int32_t slots = controller.SlotsAvailableAtLevel(stored);
  trainingSlots->Init(TRAINING_SLOTS_DESCRIPTION, std::to_string(slots),
                      PlusText(controller.SlotsAvailableAtLevel(stored + 1) - slots), upgrade);
  const int32_t speed = controller.XpGainedPerMinuteAtLevel(stored);
  trainingSpeed->Init(TRAINING_SPEED_DESCRIPTION, std::to_string(speed),
                      PlusText(controller.XpGainedPerMinuteAtLevel(stored + 1) - speed), upgrade);
}

// The speed row keeps the same wording as its name, which already carries the unit; only the slots
// row changes its text.
void UpgradeTrainingGroundsBuildingStats::ShowInfo() {
  trainingSlots->description->SetText(TRAINING_SLOTS_INFO);
  trainingSpeed->description->SetText(TRAINING_SPEED_DESCRIPTION);
}

}  // namespace velmora
