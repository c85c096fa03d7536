/*
 * Joins a tile's static data, which is its ground, overlays and structure, with dynamic data that
 * may be absent: characters, reward, owner, vehicle and requirement. Setters fetch the dynamic
 * record through EnsureDynamicData, which creates it when needed, while queries treat a missing
 * record as an empty tile. Changes are announced through onTileDataChanged and onTileOwnerChanged.
 * Whether a tile can be crossed is worked out from its ground and overlays on every call. The
 * speech methods share one counter, so that repeated questions move on through the lines.
 */
#include "game/maps/overworld/overworld_tile.h"

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/battle/records/battle_data.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_data.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_static_tile_data.h"
#include "game/maps/overworld/overworld_tile_requirement.h"
#include "game/maps/overworld/random_dialogues.h"
#include "game/maps/pictures/all_tile_types.h"
#include "game/rewards/records/player_reward.h"
#include "game/session/i_game_flow.h"

namespace velmora {

namespace {

// Structures that have a battle map of their own. Both sizes of gold mine share one.
constexpr std::pair<OverworldObject, int32_t> BATTLE_MAP_IDS[] = {
    {OverworldObject::MineGold, 15},         {OverworldObject::MineGoldBig, 15},
    {OverworldObject::ForestArenaTower, 11}, {OverworldObject::MidlandPitsShip, 12},
    {OverworldObject::GoblinsTower, 13},     {OverworldObject::OasisCamp, 14},
    {OverworldObject::IronTourneyMine, 24},
};

constexpr int32_t LEVELS_PER_MINE_PICTURE = 10;

// Judges the bare ground only; overlays are weighed in IsTerrainPassable.
bool IsWalkable(OverworldTerrainBaseType ground) {
  using enum OverworldTerrainBaseType;
  return !IsWater(ground) && !IsContainedIn(ground, None, DesertBottom, DesertTop, TaintedGroveBottom);
}

}  // namespace

OverworldTile::OverworldTile(Ref<OverworldStaticTileData> staticData, OverworldLocation gridLocation, bool isVisible,
                             Ref<OverworldDynamicTileData> dynamicTileData)
    : staticData(std::move(staticData)),
      dynamicData(std::move(dynamicTileData)),
      gridLocation(gridLocation),
      isVisible(isVisible) {}

// Makes a tile with fresh data of its own, on plain grass and not visible, without adding it to a
// map.
Ref<OverworldTile> OverworldTile::CreateForBattle(const OverworldLocation& location, OverworldObject structure,
                                                  int32_t contentLevel) {
  const auto ground = MakeRef<OverworldStaticTileData>(location.row, location.col, location.mapID,
                                                       OverworldTerrainBaseType::Grass, 1.0f);
  ground->tileStructure = structure;
  const auto content = MakeRef<OverworldDynamicTileData>(location);
  content->contentLevel = contentLevel;
  return MakeRef<OverworldTile>(ground, location, false, content);
}

// A structure that is not in the table gives an empty result, but one that is listed and whose map
// cannot be found throws.
Ref<BattleData> OverworldTile::BattleDataForStructure(OverworldObject structure) {
  for (const auto& [kind, mapId] : BATTLE_MAP_IDS) {
    if (kind != structure) continue;
    if (auto map = DataLoader::LoadBattleMaps().Find(mapId)) return map;
    throw std::out_of_range("There is no battle map " + std::to_string(mapId));
  }
  return {};
}

// Pictures count from 0. Mines and the ExpeditionCamp change theirs every ten levels, so 1 to 10
// give 0 and 25 gives 24 / 10 = 2; another structure at level 25 gives 24.
int32_t OverworldTile::TileVisualLevel(OverworldObject structure, int32_t level) {
  if (!IsMineStructure(structure) && structure != OverworldObject::ExpeditionCamp) return level - 1;
  return std::max(0, (level - 1) / LEVELS_PER_MINE_PICTURE);
}

// Takes the column before the row, the other way round from OverworldLocation. The content moves
// along because UpdateDynamicData turns away content whose location differs from the tile's.
// `gridLocation` stays as it was.
void OverworldTile::UpdateTileLocation(int32_t newMapId, int32_t newCol, int32_t newRow) {
  staticData->location = {newRow, newCol, newMapId};
  if (dynamicData) dynamicData->location = staticData->location;
}

bool OverworldTile::IsMineStructure(OverworldObject structure) {
  using enum OverworldObject;
  return IsContainedIn(structure, MineGold, MineDiamonds, MineGoldBig);
}

bool OverworldTile::IsInn() const { return GameConsts::Tiles::IsStructureInn(TileStructure()); }

bool OverworldTile::IsTavern() const { return GameConsts::Tiles::IsStructureTavern(TileStructure()); }

// ForestArenaTower is not counted, in spite of its name.
bool OverworldTile::IsTower() const {
  using enum OverworldObject;
  return IsContainedIn(TileStructure(), Tower, Lighthouse, BarbariansTower, GoblinsTower, DuvirisTower, CannibalsTower,
                       HiveTower, GroveTower, BuildingsFront, BrokenTower);
}

// Asks about the terrain alone; whoever or whatever stands on the tile is a matter for
// IsOccuipied.
bool OverworldTile::IsBlocked() const { return staticData->manuallyBlocked || GetOverlayData().hasBlockingOverlay; }

OverworldTile::OverlayData OverworldTile::GetOverlayData() const {
  OverlayData found;
  for (const OverworldTerrainOverlay& overlay : staticData->overlays) {
    found.hasBlockingOverlay |= overlay.IsBlocking();
    found.hasPathOverlay |= overlay.IsPath();
  }
  return found;
}

bool OverworldTile::IsBaseTerrainPassable(OverworldVehicleType vehicleType, bool hasPathOverlay) const {
  // A path laid over water closes it to ships. All other vehicle types are held to the same
  // grounds as a walker.
  if (vehicleType == OverworldVehicleType::Ship) return staticData->IsWater() && !hasPathOverlay;
  return IsWalkable(staticData->baseType);
}

// Blocking comes first, so a path does not open a blocked tile. Otherwise a path lets those on
// foot cross any ground: water with a path admits walkers and no ships, and water without one the
// reverse.
bool OverworldTile::IsTerrainPassable(OverworldVehicleType vehicleType) const {
  const auto [hasBlockingOverlay, hasPathOverlay] = GetOverlayData();
  if (staticData->manuallyBlocked || hasBlockingOverlay) return false;
  return IsBaseTerrainPassable(vehicleType, hasPathOverlay) ||
         (hasPathOverlay && vehicleType == OverworldVehicleType::None);
}

// These two cases cover the rest: any other vehicle needs walkable ground, and a walker can cross
// that too.
bool OverworldTile::IsTerrainPassableAnyVehicle() const {
  return IsTerrainPassable(OverworldVehicleType::Ship) || IsTerrainPassable(OverworldVehicleType::None);
}

// An owner alone does not make a tile occupied.
bool OverworldTile::IsOccuipied() const {
  return HasStructure() || HasCharacters() || HasRewards(false) || HasVehicles() || HasTileRequirements();
}

// Takes the flag itself by reference and announces only a real change of its value.
void OverworldTile::SetFlag(bool& flag, bool value) {
  if (std::exchange(flag, value) != value) onTileDataChanged();
}

// Replaces the whole content; null clears it. With `force` the change is announced even when the
// new content equals the old.
void OverworldTile::UpdateDynamicData(Ref<OverworldDynamicTileData> currDynamic, bool force) {
  if (!staticData) {
    VortisanLogger::LogError("Tried to update a tile but had no static data");
    return;
  }
  // Content that holds nothing is let through whatever its location.
  if (currDynamic && currDynamic->HasDynamicData() && currDynamic->location != Location()) {
    VortisanLogger::LogError(Format("Tried to update a tile with a different location {0} -> {1}",
                                    Location().ToString(), currDynamic->location.ToString()));
    return;
  }
  // Compared before the move, which empties `currDynamic`. Null always counts as a change, even on
  // a tile that had no content. A record edited in place and handed in again equals itself, so it
  // needs `force` to be announced.
  const bool isChange = !currDynamic || !dynamicData || !dynamicData->Equals(*currDynamic);
  dynamicData = std::move(currDynamic);
  if (!force && !isChange) return;
  onTileDataChanged();
  onTileOwnerChanged();
}

// Creating the record goes through UpdateDynamicData and so announces both signals while it is
// still empty. A setter that follows then announces its own change, so listeners may hear twice.
OverworldDynamicTileData& OverworldTile::EnsureDynamicData() {
  if (!dynamicData) UpdateDynamicData(MakeRef<OverworldDynamicTileData>(Location()));
  return *dynamicData;
}

void OverworldTile::SetCharacters(std::vector<Ref<CharacterData>> newChars) {
  EnsureDynamicData().characters = std::move(newChars);
  onTileDataChanged();
}

void OverworldTile::ClearCharacters() {
  // A tile without a record has nobody to remove, so none is created for it.
  if (dynamicData) SetCharacters({});
}

void OverworldTile::SetReward(Ref<PlayerReward> reward) {
  EnsureDynamicData().reward = std::move(reward);
  onTileDataChanged();
}

void OverworldTile::ClearReward() {
  if (!dynamicData) return;
  // Set before SetReward announces the change, so that listeners find the reward and the level
  // both gone. A level left above 0 would still make HasChest true on a tile without a structure.
  dynamicData->contentLevel = 0;
  SetReward(nullptr);
}

// Announces only a different owner, and through the owner signal alone.
void OverworldTile::SetOwner(const std::string& owner) {
  if (std::exchange(EnsureDynamicData().ownerId, owner) != owner) onTileOwnerChanged();
}

void OverworldTile::SetVehicle(Ref<OverworldVehicleData> vehicleData) {
  // The vehicle must know its new place before the announcement. Null takes the vehicle off the
  // tile.
  if (vehicleData) vehicleData->currentLocation = Location();
  EnsureDynamicData().vehicleData = std::move(vehicleData);
  onTileDataChanged();
}

void OverworldTile::SetTileRequirement(Ref<OverworldTileRequirement> requirement) {
  EnsureDynamicData().requirement = std::move(requirement);
}

// A record can exist and still hold nothing, so having one is not enough.
bool OverworldTile::HasDynamicData() const { return dynamicData && dynamicData->HasDynamicData(); }

int32_t OverworldTile::GetContentLevel() const { return dynamicData ? dynamicData->contentLevel : 0; }

Ref<OverworldTileItem> OverworldTile::GetTileItem(int32_t itemId) const {
  return HasDynamicData() ? dynamicData->GetTileItem(itemId) : nullptr;
}

// An item that is not there gets the earliest date instead of an error.
DateTime OverworldTile::GeTileItemLocalEndTime(int32_t itemId) const {
  const Ref<OverworldTileItem> item = GetTileItem(itemId);
  return item ? LocalTimeFromTimestamp(item->endTime) : GameDate::MinTimestampDate();
}

int32_t OverworldTile::SecondsToTileItemExpire(int32_t itemId) const {
  const double seconds = (GeTileItemLocalEndTime(itemId) - TimeProvider().Now()).TotalSeconds();
  // A moment that has passed gives 0 rather than a negative number; 2.6 seconds left give 3.
  return RoundToInt(std::max(0.0f, static_cast<float>(seconds)));
}

// A structure hides the reward unless `allowStructure` is set, and an amount of 0 counts as no
// reward.
bool OverworldTile::HasSingleReward(bool allowStructure) const {
  return dynamicData && (allowStructure || !HasStructure()) && dynamicData->reward && dynamicData->reward->amount > 0;
}

// The content level means a chest only on open ground; a structure's tile can have a level without
// being one.
bool OverworldTile::HasChest() const { return !HasStructure() && GetContentLevel() > 0; }

bool OverworldTile::HasVehicles() const { return dynamicData && dynamicData->HasVehicles(); }

bool OverworldTile::HasTileRequirements() const { return dynamicData && dynamicData->HasTileRequirements(); }

bool OverworldTile::HasCharacters() const { return dynamicData && dynamicData->HasCharacters(); }

bool OverworldTile::HasEnemies() const { return dynamicData && dynamicData->HasEnemies(); }

bool OverworldTile::HasCharacterToRecruit() const {
  // The first character speaks for the whole group. HasCharacters has to be asked first, since
  // `front` needs a list that is not empty.
  return HasCharacters() && dynamicData->characters.front()->intent == CharacterIntent::Recruit;
}

bool OverworldTile::HasCharacterToRescue() const {
  return HasCharacters() && dynamicData->characters.front()->intent == CharacterIntent::Rescue;
}

// The order sets what is shown: a structure wins over characters, and characters over a loose
// reward. Null means that there is nothing to show.
Ref<PlayerReward> OverworldTile::GetTileRewardForSprite() const {
  if (HasStructure()) return PlayerReward::PlayerStructureReward(TileStructure());
  if (HasCharacters()) return PlayerReward::PlayerRewardHero(dynamicData->characters.front()->baseId, 1, 1);
  return HasSingleReward(false) ? dynamicData->reward : nullptr;
}

std::string OverworldTile::GetOwner() const { return dynamicData ? dynamicData->ownerId : std::string(); }

bool OverworldTile::IsPlayerOwner(const std::string& arenaUserId) const {
  // An empty id must be refused here, because GetOwner also gives an empty text for a tile without
  // content and the two would match. On an online map the local id owns nothing.
  if (arenaUserId.empty() || (Location().IsInOnlineMap() && arenaUserId == LOCAL_USER_ID)) return false;
  return GetOwner() == arenaUserId;
}

bool OverworldTile::IsLocalPlayerOwner() const {
  return IsPlayerOwner(ProjectServicesLocator::Locate<IGameFlow>().UserId());
}

OverworldTile::Speech OverworldTile::GetSomethingToSay(const RandomDialogues* randomDialogues) {
  if (!dynamicData) {
    VortisanLogger::LogError("Asked for something to say in a tile with characters");
    return {0, randomDialogues ? randomDialogues->Get() : RandomDialogues().Get()};
  }
  // One turn picks both speaker and line, and the counter then moves on. With 3 characters, turn 4
  // falls to 4 % 3 = 1, the second of them.
  const int32_t turn = currThingToSay++;
  return {HasCharacters() ? turn % Count(dynamicData->characters) : 0, dynamicData->GetSomethingToSay(turn)};
}

std::string OverworldTile::GetSomethingToSay(const std::vector<std::string>& lines) {
  // An empty list leaves the counter alone, so the next real line is not skipped.
  return lines.empty() ? std::string() : OverworldDynamicTileData::GetSomethingToSay(currThingToSay++, lines);
}

std::string OverworldTile::GetSomethingToSayAboutStructure() {
  return SayOrLooksEmpty(AllTileTypes::ThingsToSayForStructureType(TileStructure()));
}

std::string OverworldTile::GetSomethingToSayAboutTileRequirements() {
  // Without a requirement the default structure text is given and the counter does not move.
  if (!dynamicData || !dynamicData->requirement) return SayOrLooksEmpty({});
  return SayOrLooksEmpty(dynamicData->requirement->thingsToSayLocked);
}

std::string OverworldTile::SayOrLooksEmpty(const std::vector<std::string>& lines) {
  const std::string line = GetSomethingToSay(lines);
  // Covers both an empty list and a chosen line that is itself empty.
  return line.empty() ? GameConsts::Structures::DEFAULT_STRUCTURE_TEXT : line;
}

// Compares contents, not references. If either tile lacks dynamic data, they are equal only when
// both lack it. Visibility and the speech counter take no part.
bool OverworldTile::Equals(const OverworldTile& other) const {
  if (*staticData != *other.staticData) return false;
  return dynamicData && other.dynamicData ? dynamicData->Equals(*other.dynamicData) : dynamicData == other.dynamicData;
}

}  // namespace velmora
