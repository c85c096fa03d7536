/*
 * Fills the stat rows of the upgrade sheet for a tournament tower or mine. RefreshAttributes reads
 * the current level and the next one from the tile economy, the league's battlefield and the mine,
 * and gives each row a value and its increase. The sprites and terrain names that differ between
 * tower types come from the bound specs, while ShowInfo writes fixed explanations into the same
 * rows.
 */
#include <cmath>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/arena/arena_league.h"
#include "game/arena/i_arena_manager.h"
#include "game/battle/board/tile_type.h"
#include "game/battle/records/battle_data.h"
#include "game/player/tiles/tile_economy_system.h"
#include "game/progress/mines/mine.h"
#include "screens/maps_view/map_buildings/upgrade_building_stats.h"
#include "screens/maps_view/map_buildings/upgrade_mine_dialog_cell.h"

namespace velmora {

void UpgradeArenaTowerStats::TowerSpecs::Bind(Binder& b) {
  b("type", type);
  b("blockSprite", blockSprite);
  b("blockName", blockName);
  b("towerSprite", towerSprite);
  b("waterName", waterName);
  b("waterSprite", waterSprite);
  b("treesName", treesName);
  b("treesSprite", treesSprite);
}

void UpgradeArenaTowerStats::Bind(Binder& b) {
  // The base class binds its own fields first, and this class then adds the rows and specs it
  // needs.
  UpgradeGeneralBuildingStats::Bind(b);
  b("specs", specs);
  b("energy", energy);
  b("maxTrophies", maxTrophies);
  b("trophiesPerMin", trophiesPerMin);
  b("maxPartySize", maxPartySize);
  b("towers", towers);
  b("mud", mud);
  b("water", water);
  b("roadblocks", roadblocks);
  b("trees", trees);
  b("lockUpgradeBonus", lockUpgradeBonus);
  b("requiredPower", requiredPower);
}

std::string UpgradeArenaTowerStats::DisplayName() const { return mine->DisplayName(); }

std::string UpgradeArenaTowerStats::InfoDescription() const {
  switch (mine->MineType()) {
    case OverworldObject::MineGold:
    case OverworldObject::MineGoldBig:
      return "Earn gold by assigning heroes to this mine and protecting it from enemy warlords. Collect the gold as "
             "often as you can!";
    case OverworldObject::ForestArenaTower:
      return "Earn Forest Battlegrounds tourney points by assigning heroes to this tower and protecting it from enemy "
             "warlords. Collect the points as often as you can!";
    case OverworldObject::MidlandPitsShip:
      return "Earn Midland Pits tourney points by assigning heroes to this ship and protecting it from enemy "
             "warlords. Collect the points as often as you can!";
    case OverworldObject::OasisCamp:
      return "Earn Oasis tourney points by assigning heroes to this tent and protecting it from enemy warlords. "
             "Collect the points as often as you can!";
    case OverworldObject::IronTourneyMine:
      return "Earn Sanity Springs tourney points by assigning heroes to this pump and protecting it from enemy "
             "warlords. Collect the points as often as you can!";
    // An unlisted type is logged and gets an empty description, so the sheet can still open.
    default:
      VortisanLogger::LogError("Missing mine info description");
      return {};
  }
}

// The first entry with a matching type wins, so a later duplicate is never used. An unknown type
// is logged and falls back to the first entry, which means the list must hold at least one.
const UpgradeArenaTowerStats::TowerSpecs& UpgradeArenaTowerStats::SpecsFor(OverworldObject type) const {
  for (const TowerSpecs& spec : specs) {
    if (spec.type == type) return spec;
  }
  VortisanLogger::LogError(Format("Missing specs for tower type {0}", EnumName(type)));
  return specs.at(0);
}

void UpgradeArenaTowerStats::RefreshAttributes() {
  const Mine& tower = *mine;
  const int32_t level = Level();
  const bool upgrade = ShouldShowUpgrade();
  const TowerSpecs& spec = SpecsFor(tower.MineType());
  const ITileEconomy& economy = TileEconomySystem::GetTileEconomy(tower.MineType());
  const Ref<ArenaLeague> league = arenaManager->GetLeague(tower.Location().mapID);
  // The league may be missing, and the battlefield with it; the terrain rows then count 0 tiles at
  // both levels.
  const Ref<BattleData> field = league ? league->BattleDataForLeague() : nullptr;

  // A tower that can be captured hides its energy row. The row is still filled below, so hiding it
  // changes only what is seen.
  energy->Object().SetActive(!tower.IsAvailableToCapture());
  const TileEnergyInfo info = TileEconomySystem::GetEnergyInfoForMine(tower, &economy, league.Get());
  energy->Init(std::string("Tourney") + " energy cost", std::to_string(info.cost), PlusText(info.nextLevelIncrease),
               upgrade && info.nextLevelIncrease > 0);

  // The bonus is read for the current level, not the next, because it is what the upgrade offered
  // now would bring.
  const int32_t lockMinutes = economy.LocksInfo(level).upgradeBonusMinutes;
  lockUpgradeBonus->Object().SetActive(upgrade && lockMinutes > 0);
  lockUpgradeBonus->Init(upgrade ? "Lock upgrade bonus" : "", upgrade ? Format("{0} min", lockMinutes) : "", "", false);

  // The yield over 60 seconds serves as the rate per minute. With 2.5 at this level and 3.0 at the
  // next, the row shows 2.5 and +0.5.
  const float perMinute = economy.ValueToCollect(level, 60);
  trophiesPerMin->Init("Tourney Points / Min", Format("{0:0.0}", perMinute),
                       Format("+{0:0.0}", economy.ValueToCollect(level + 1, 60) - perMinute), upgrade);
  const int32_t most = economy.MaxToCollect(level);
  maxTrophies->Init("Max Tourney Points", std::to_string(most), PlusText(economy.MaxToCollect(level + 1) - most),
                    upgrade);

  // Each terrain row compares the tile counts of two levels: 3 towers now and 5 at the next level
  // give a value of 3 and an increase of 2. A missing icon keeps the sprite the row already has,
  // which is how the mud row works.
  const auto hexRow = [&](UpgradeMineDialogCell& row, const std::string& name, TileType type, const SpriteRef& icon) {
    const int32_t count = field ? field->CountHexesOfType(type, level) : 0;
    const int32_t next = field ? field->CountHexesOfType(type, level + 1) : 0;
    row.Init(name, std::to_string(count), PlusText(next - count), upgrade);
    if (icon) row.icon->SetSprite(icon);
  };
  hexRow(*towers, "Towers", TileType::Tower, spec.towerSprite);
  hexRow(*roadblocks, spec.blockName, TileType::Stones, spec.blockSprite);
  hexRow(*mud, "Mud", TileType::Mud, nullptr);
  hexRow(*water, spec.waterName, TileType::Water, spec.waterSprite);
  // A tower type whose spec gives no name for trees has no such row. Filling it afterwards is
  // harmless, since it stays hidden.
  trees->Object().SetActive(!spec.treesName.empty());
  hexRow(*trees, spec.treesName, TileType::Trees, spec.treesSprite);

  // The row depends on the largest size the tower can ever allow, not on the current one. A tower
  // that allows 5 now but more later therefore shows it already.
  maxPartySize->Object().SetActive(tower.MaxAllowedPartySize() > 5);
  maxPartySize->Init("Max party size:", std::to_string(tower.AllowedPartySize()),
                     SameOrPlusText(Mine::PartySizePerMine(tower.MineType(), level + 1) - tower.AllowedPartySize()),
                     upgrade);

  // Each level's power is rounded up before the two are subtracted, so the increase matches the
  // figures on screen. Needs of 100.2 and 110.1 become 101 and 111, an increase of 10, where
  // subtracting first would give 9.9.
  const auto powerAt = [&](int32_t atLevel) {
    return static_cast<int64_t>(
        std::ceil(TileEconomySystem::GetMinePowerRequirement(tower, atLevel, &economy, league.Get())));
  };
  const int64_t power = powerAt(level);
  requiredPower->Init("Required Power", ToGameString(power), SameOrPlusText(powerAt(level + 1) - power), upgrade);
}

// Touches only the description texts, not the values, so it does not depend on the tower's level
// or on RefreshAttributes having run. Roadblocks and trees share one text because both block
// tiles.
void UpgradeArenaTowerStats::ShowInfo() {
  energy->description->SetText("Energy required to attack");
  maxTrophies->description->SetText("Max tourney points capacity");
  trophiesPerMin->description->SetText("Tourney points production speed");
  maxPartySize->description->SetText("Number of heroes to assign");
  towers->description->SetText("Number of tower tiles");
  mud->description->SetText("Mud tiles in battle");
  water->description->SetText("Water tiles in battle");
  roadblocks->description->SetText("Blocked tiles in battle");
  trees->description->SetText("Blocked tiles in battle");
  lockUpgradeBonus->description->SetText("Attack lock after upgrade");
}

}  // namespace velmora
