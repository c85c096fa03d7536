/*
 * Turns map data into picture names: for ground, overlays, structures, treasures, clouds and
 * borders it picks the sprite, with a turn or a mirror where one drawing serves several
 * directions. It draws nothing and keeps no state; the answers come from the map, the tile
 * catalogue and, for chests, the season. Many names are put together from a folder, a kind, a
 * number and a palette after an "@". An empty string or list means that there is no picture. Roads
 * and walls also look at their four neighbours, so changing one tile can alter the pictures around
 * it.
 */
#include "screens/maps_view/explore/map/explore_tile_art.h"

#include <array>

#include "core/di/project_services_locator.h"
#include "core/text/enum.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/pictures/all_tile_types.h"
#include "game/player/rewards/player_reward.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"

namespace velmora::ExploreTileArt {

namespace {

// Chests dress for the holidays while the season says so.
bool IsHolidaySeason() {
  // There may be no season manager, or no current season; chests then keep their everyday look.
  const auto* seasons = ProjectServicesLocator::TryLocate<ISeasonManager>();
  const Ref<Season> season = seasons ? seasons->CurrentSeason() : nullptr;
  return season && season->Config().hasChristmasChests;
}

using enum OverworldTerrainBaseType;

// The legend's order, for a map that names none of its own.
constexpr std::array DEFAULT_LAYERS{
    Water,    WaterCanal, DiabolicWater, HolyWater,    SewersWater,  DesertBottom, TaintedGroveBottom, Sand,
    Desert,   DesertTop,  OasisGrass,    TaintedGrove, TaintedGrass, Temple,       IronCity,           Sewers,
    Diabolic, Grass,      TempleGrass,   Haunted,      Barbarians,   Goblins,      PsychedelicRealm,   Snow};

// An overlay's subType is the index into this list, so reordering it would change the look of
// existing maps; new names belong at the end.
constexpr std::array DECORATIONS{"tufts_0", "tufts_1", "tufts_2", "flowers_0", "flowers_1",
                                 "pebbles", "crops",   "bones",   "mushrooms", "reeds"};
// Blocking 4 to 20; the trees 0 to 3 depend on the ground, and 12 is a fence.
constexpr std::array PROPS{"props/bush_0",    "props/bush_1",   "props/boulder_0",
                           "props/boulder_1", "props/mountain", "props/house_0",
                           "props/house_1",   "props/house_2",  "",
                           "props/crates",    "props/tent",     "props/grave",
                           "props/pillar",    "trees/dead_0",   "props/well",
                           "props/statue",    "props/campfire"};

// A stable choice among `count` pictures for a place, so that a map looks the same each time it is shown.
int32_t Vary(const OverworldLocation& location, int32_t count) {
  // Unsigned arithmetic lets large products and negative places wrap around, and keeps the
  // remainder from being negative. Row 0, column 1 gives 19349663, shifted 1209353, and with a
  // count of 3 picture 2. The count must be above zero.
  const uint32_t mixed =
      static_cast<uint32_t>(location.row) * 73856093u ^ static_cast<uint32_t>(location.col) * 19349663u;
  return static_cast<int32_t>((mixed >> 4) % static_cast<uint32_t>(count));
}

std::string Painted(const std::string& picture, OverworldTerrainBaseType ground) {
  const std::string palette = PaletteOf(ground);
  return palette.empty() ? picture : picture + "@" + palette;
}

// Grounds without a case of their own, Grass and None among them, get oaks.
std::string TreeKind(OverworldTerrainBaseType ground) {
  switch (ground) {
    case Snow:
      return "snow_fir";
    case Sand:
      return "palm";
    case Desert:
    case DesertTop:
    case DesertBottom:
      return "cactus";
    case Haunted:
    case Diabolic:
      return "dead";
    case TaintedGrove:
    case TaintedGrass:
    case TaintedGroveBottom:
    case PsychedelicRealm:
      return "toadstool";
    case Barbarians:
    case Goblins:
    case IronCity:
      return "fir";
    default:
      return "oak";
  }
}

bool HasOverlay(const OverworldMap& map, const OverworldLocation& at, OverworldTerrainOverlayType type) {
  const Ref<OverworldTile> tile = map.TryGetTile(at);
  // A place without a tile counts as not joined, so roads and walls end at the map's edge.
  if (!tile) return false;
  for (const auto& overlay : tile->StaticData()->overlays)
    if (overlay.type == type) return true;
  return false;
}

// Up, right, down, left on the screen.
std::array<bool, 4> Joins(const OverworldMap& map, const OverworldLocation& at, OverworldTerrainOverlayType type) {
  // Only the overlay's type is compared, not its subType, so a road also joins a bridge or paving
  // beside it.
  return {HasOverlay(map, at.OneAbove(), type), HasOverlay(map, at.OneRight(), type),
          HasOverlay(map, at.OneBelow(), type), HasOverlay(map, at.OneLeft(), type)};
}

// The road pieces are drawn leading up, and turned counter-clockwise to fit.
Placed Road(const std::array<bool, 4>& joins, OverworldTerrainBaseType ground) {
  // Each joined side adds one, so the count alone settles the shape except for two sides, which
  // may make a straight or a bend.
  const int count = joins[0] + joins[1] + joins[2] + joins[3];
  // The turn that brings "up" onto each side: up, right, down, left.
  constexpr std::array<float, 4> TOWARD{0, 270, 180, 90};
  const auto piece = [&](const char* name, float rotation) {
    return Placed{Painted(std::string("explore/roads/") + name, ground), rotation};
  };
  if (count == 0) return piece("spot", 0);
  if (count == 4) return piece("cross", 0);
  if (count == 1) {
    // Exactly one side is set, so the loop always returns: a road joined only on the right gets
    // the end piece turned by 270.
    for (int side = 0; side < 4; ++side)
      if (joins[side]) return piece("end", TOWARD[side]);
  }
  if (count == 3) {
    // The tee points away from its one missing side. Unturned it lacks the bottom; when the top is
    // missing, (0 + 2) % 4 = 2 turns it by 180.
    for (int side = 0; side < 4; ++side)
      if (!joins[side]) return piece("tee", TOWARD[(side + 2) % 4]);
  }
  // From here on exactly two sides join: opposite ones make a straight piece, neighbouring ones a
  // bend.
  if (joins[0] && joins[2]) return piece("straight", 0);
  if (joins[1] && joins[3]) return piece("straight", 90);
  // A bend joins up and right; each quarter turn moves it one side on, counter-clockwise.
  if (joins[0] && joins[1]) return piece("bend", 0);
  if (joins[3] && joins[0]) return piece("bend", 90);
  if (joins[2] && joins[3]) return piece("bend", 180);
  // Right and down are the only pair left.
  return piece("bend", 270);
}

std::vector<Placed> WallPieces(const std::string& kind, const std::array<bool, 4>& joins,
                               OverworldTerrainBaseType ground) {
  const auto arm = [&](const char* side) { return Placed{Painted("explore/walls/" + kind + "_" + side, ground)}; };
  std::vector<Placed> pieces;
  if (joins[0]) pieces.push_back(arm("north"));
  if (joins[3]) pieces.push_back(arm("west"));
  if (joins[1]) pieces.push_back(arm("east"));
  // The post is added whatever the joins, so a wall standing alone still has one piece, and one
  // joined on all sides has five. The order of the list is fixed: north, west, east, post, south.
  pieces.push_back(arm("post"));
  if (joins[2]) pieces.push_back(arm("south"));
  return pieces;
}

}  // namespace

// The empty name for None is what tells Painted to add no suffix.
std::string PaletteOf(OverworldTerrainBaseType ground) { return ground == None ? "" : std::string(EnumName(ground)); }

std::string GroundSprite(OverworldTerrainBaseType ground, const OverworldLocation& location) {
  // Turf stands for every ground that none of the tests below picks out.
  const char* kind = "turf";
  if (IsWater(ground)) {
    kind = "water";
  } else if (ground == Sand || ground == Desert || ground == DesertTop || ground == DesertBottom) {
    kind = "sand";
  } else if (ground == Temple || ground == IronCity || ground == Sewers || ground == Diabolic) {
    kind = "stone";
  } else if (ground == None) {
    return "";
  }
  // Each kind has three drawings, numbered 0 to 2, and the tile's place decides between them.
  return Painted(std::string("explore/ground/") + kind + "_" + std::to_string(Vary(location, 3)), ground);
}

// The map's own comma-separated list of ground numbers comes first: in "7,3,12" the ground
// numbered 3 has layer 1. An empty list, or one without this ground, falls back to the default
// order, and a ground in neither gives -1.
int32_t GroundLayer(const OverworldMap& map, OverworldTerrainBaseType ground) {
  const std::string& order = map.MapData()->connections;
  if (!order.empty()) {
    int32_t index = 0;
    size_t start = 0;
    while (start <= order.size()) {
      // When no comma is left, find returns its largest value and min cuts it to the length, so
      // the last entry is read too; the next start then lies past the end and stops the loop.
      const size_t end = std::min(order.find(',', start), order.size());
      if (std::atoi(order.substr(start, end - start).c_str()) == static_cast<int32_t>(ground)) return index;
      ++index;
      start = end + 1;
    }
  }
  for (size_t index = 0; index < DEFAULT_LAYERS.size(); ++index)
    if (DEFAULT_LAYERS[index] == ground) return static_cast<int32_t>(index);
  return -1;
}

std::vector<Placed> OverlaySprites(const OverworldMap& map, const OverworldTile& tile,
                                   const OverworldTerrainOverlay& overlay) {
  using enum OverworldTerrainOverlayType;
  const OverworldTerrainBaseType ground = tile.StaticData()->baseType;
  const int32_t sub = overlay.subType;
  const auto one = [&](const std::string& picture) {
    return std::vector{
        Placed{Painted("explore/" + picture, ground), static_cast<float>(overlay.rotation), overlay.mirrorX}};
  };
  switch (overlay.type) {
    case Decorations:
      if (sub < 0 || sub >= static_cast<int32_t>(DECORATIONS.size())) return {};
      return one(std::string("decorations/") + DECORATIONS[sub]);
    case Blocking:
      if (sub >= 0 && sub <= 3) return one("trees/" + TreeKind(ground) + "_" + std::to_string(sub));
      // Taken before the table is read, since a fence is built from pieces that follow its
      // neighbours.
      if (sub == 12) return WallPieces("fence", Joins(map, tile.Location(), Blocking), ground);
      if (sub < 4 || sub - 4 >= static_cast<int32_t>(PROPS.size())) return {};
      // Sub-type 9 reads entry 5, the first house. The empty entry for 12 is not reached; it keeps
      // the later numbers in step.
      return one(PROPS[sub - 4]);
    case Rock:
      // Numbers out of range are held to the nearest cliff, so 7 gives cliff_3, whereas an unknown
      // decoration or prop gives no picture.
      return one("props/cliff_" + std::to_string(std::clamp(sub, 0, 3)));
    case Wall:
      return WallPieces("wall", Joins(map, tile.Location(), Wall), ground);
    case ArenaWall:
      return WallPieces("palisade", Joins(map, tile.Location(), ArenaWall), ground);
    case Path:
      if (sub == 1) return one("roads/bridge");
      if (sub == 2) return one("roads/paving");
      return {Road(Joins(map, tile.Location(), Path), ground)};
    case Connection:
      return {};
  }
  return {};
}

std::string StructureSprite(const OverworldTile& tile) {
  if (!tile.HasStructure()) return "";
  // A tile without dynamic data shows its structure as at level 1.
  const int32_t level = tile.HasDynamicData() ? tile.DynamicData()->contentLevel : 1;
  return StructureSpriteFor(tile.TileStructure(), level, tile.StaticData()->baseType);
}

std::string StructureSpriteFor(OverworldObject structure, int32_t level, OverworldTerrainBaseType ground) {
  // The catalogue's own pictures of a structure come first.
  if (std::string own = AllTileTypes::Current().spriteForStructType(structure, level); !own.empty()) return own;
  const bool isCamp = structure == OverworldObject::ExpeditionCamp;
  const bool isMine = structure == OverworldObject::MineGold || structure == OverworldObject::MineDiamonds ||
                      structure == OverworldObject::MineGoldBig;
  if (isMine || isCamp) {
    // Mines and camps grow a new picture every few levels.
    const int32_t picture = std::clamp(OverworldTile::TileVisualLevel(structure, level) + 1, 1, 10);
    // Visual level 0 gives picture 1, and 9 or more gives picture 10, so the number stays within 1
    // to 10.
    return Painted(
        std::string(isCamp ? "explore/structures/camp_" : "explore/structures/mine_") + std::to_string(picture),
        ground);
  }
  // Other structures have neither level nor palette in the name, so one picture serves them on
  // every ground.
  return "structures/" + std::string(EnumName(structure));
}

std::string TreasureSprite(const OverworldTile& tile) {
  if (!tile.HasDynamicData()) return "";
  const AllTileTypes& catalog = AllTileTypes::Current();
  // Asked before the single reward, so a tile with a chest shows the chest whatever else its data
  // holds.
  if (tile.HasChest()) return catalog.spriteForChest(tile.StaticData()->IsWater(), IsHolidaySeason());
  if (!tile.HasSingleReward(false)) return "";
  // The reward is dereferenced unchecked: this relies on HasSingleReward being true only when one
  // is set.
  return catalog.spriteForReward(*tile.DynamicData()->reward);
}

// The folder alone marks a pile, so moving those pictures means changing this prefix too.
bool IsPile(const std::string& treasure) { return treasure.starts_with("explore/treasures/"); }

// The sides are bits: 1 top, 2 right, 4 bottom, 8 left. Turns run counter-clockwise, so the top
// line turned by 90 becomes the left one. No sides (0) and the opposite pairs (5 and 10) have no
// single piece and give nullopt.
std::optional<EdgeLook> EdgePiece(unsigned sides) {
  switch (sides) {
    case 1:
      return EdgeLook{"line", 0};
    case 2:
      return EdgeLook{"line", 270};
    case 4:
      return EdgeLook{"line", 180};
    case 8:
      return EdgeLook{"line", 90};
    // The piece of the top and the left, turned.
    case 1 | 8:
      return EdgeLook{"two_lines", 0};
    case 8 | 4:
      return EdgeLook{"two_lines", 90};
    case 4 | 2:
      return EdgeLook{"two_lines", 180};
    case 2 | 1:
      return EdgeLook{"two_lines", 270};
    // The piece open to the left, turned.
    case 1 | 2 | 4:
      return EdgeLook{"three_lines", 0};
    case 8 | 1 | 2:
      return EdgeLook{"three_lines", 90};
    case 4 | 8 | 1:
      return EdgeLook{"three_lines", 180};
    case 2 | 4 | 8:
      return EdgeLook{"three_lines", 270};
    case 15:
      return EdgeLook{"four_lines", 0};
    default:
      return std::nullopt;
  }
}

std::string CloudSprite(const OverworldLocation& location) {
  const std::vector<std::string>& clouds = AllTileTypes::Current().allClouds;
  // The test for an empty list also keeps Vary from dividing by zero.
  return clouds.empty() ? "" : clouds[static_cast<size_t>(Vary(location, static_cast<int32_t>(clouds.size())))];
}

}  // namespace velmora::ExploreTileArt
