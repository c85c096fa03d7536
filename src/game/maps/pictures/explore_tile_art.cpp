/*
 * Works out which picture a tile shows for its ground, overlays, structure and treasure, starting
 * from the catalogue's asset keys. DressOverlay fills the words in braces from the ground and the
 * four neighbours, and adds the palette last, because by then a wall's key may have grown into
 * several parts joined by '+'. Nothing is stored here: the catalogue and the season are looked up
 * on each call, and pictures vary by location rather than by chance, so a tile looks the same each
 * time it is drawn.
 */
#include "game/maps/pictures/explore_tile_art.h"

#include <array>

#include "core/di/project_services_locator.h"
#include "core/text/enum.h"
#include "core/text/string_functions.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/pictures/all_tile_types.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/rewards/records/player_reward.h"

namespace velmora::ExploreTileArt {

namespace {

// Chests dress for the holidays while the season says so.
bool IsHolidaySeason() {
  // Without a season manager, or between seasons, the pointer is null and chests keep their
  // everyday look.
  const auto* seasons = ProjectServicesLocator::TryLocate<ISeasonManager>();
  const Ref<Season> season = seasons ? seasons->CurrentSeason() : nullptr;
  return season && season->Config().hasChristmasChests;
}

using enum OverworldTerrainBaseType;

// Each picture of a composed address that has no palette of its own takes the ground's.
std::string Painted(const std::string& picture, OverworldTerrainBaseType ground) {
  const std::string palette = PaletteOf(ground);
  if (palette.empty()) return picture;
  std::string painted;
  // On Snow, "a+b@gold" becomes "a@Snow+b@gold": the palette has to be added to each part, since
  // one at the end would count for the last part alone.
  for (const std::string& part : Split(picture, '+')) {
    if (!painted.empty()) painted += '+';
    painted += part.find('@') == std::string::npos ? part + "@" + palette : part;
  }
  return painted;
}

// The default blocking list asks for {tree}_0 to {tree}_3, so a kind returned here needs four
// pictures under explore/trees.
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

// Only the type is compared, not the sub-type, so a road also joins a bridge or paving beside it.
// A place off the map has no tile and counts as no neighbour, which ends roads and walls at the
// edge.
bool HasOverlay(const OverworldMap& map, const OverworldLocation& at, OverworldTerrainOverlayType type) {
  const Ref<OverworldTile> tile = map.TryGetTile(at);
  if (!tile) return false;
  for (const auto& overlay : tile->StaticData()->overlays)
    if (overlay.type == type) return true;
  return false;
}

// Up, right, down, left on the screen.
std::array<bool, 4> Joins(const OverworldMap& map, const OverworldLocation& at, OverworldTerrainOverlayType type) {
  return {HasOverlay(map, at.OneAbove(), type), HasOverlay(map, at.OneRight(), type),
          HasOverlay(map, at.OneBelow(), type), HasOverlay(map, at.OneLeft(), type)};
}

// The road pieces are drawn leading up, and turned counter-clockwise to fit.
Placed Road(const std::array<bool, 4>& joins) {
  const int count = joins[0] + joins[1] + joins[2] + joins[3];
  // The turn that brings "up" onto each side: up, right, down, left.
  constexpr std::array<float, 4> TOWARD{0, 270, 180, 90};
  const auto piece = [&](const char* name, float rotation) { return Placed{name, rotation}; };
  if (count == 0) return piece("spot", 0);
  if (count == 4) return piece("cross", 0);
  if (count == 1) {
    for (int side = 0; side < 4; ++side)
      if (joins[side]) return piece("end", TOWARD[side]);
  }
  // The unturned tee lacks its lower arm, so its stem points away from the open side. With left
  // missing, side 3, the stem goes to (3 + 2) % 4 = 1, right, which is a turn of 270.
  if (count == 3) {
    for (int side = 0; side < 4; ++side)
      if (!joins[side]) return piece("tee", TOWARD[(side + 2) % 4]);
  }
  if (joins[0] && joins[2]) return piece("straight", 0);
  if (joins[1] && joins[3]) return piece("straight", 90);
  // A bend joins up and right; each quarter turn moves it one side on, counter-clockwise.
  if (joins[0] && joins[1]) return piece("bend", 0);
  if (joins[3] && joins[0]) return piece("bend", 90);
  if (joins[2] && joins[3]) return piece("bend", 180);
  // Right and down is the one pair left.
  return piece("bend", 270);
}

// A wall's post and its arms towards the neighbours of its kind, laid over each other from the back to the front.
std::string WallPieces(const std::string& kind, const std::array<bool, 4>& joins) {
  std::string pieces;
  // Each part is a complete key, so the kind is repeated: joined above and below, a wall becomes
  // "explore/walls/wall_north+explore/walls/wall_post+explore/walls/wall_south".
  const auto arm = [&](const char* side) { pieces += (pieces.empty() ? "" : "+") + kind + side; };
  if (joins[0]) arm("north");
  if (joins[3]) arm("west");
  if (joins[1]) arm("east");
  arm("post");
  if (joins[2]) arm("south");
  return pieces;
}

}  // namespace

// A fixed hash of the location, from 0 to count - 1; the count must be above zero. Unsigned
// arithmetic lets large products and negative coordinates wrap in a defined way. Both factors are
// odd, so the lowest bit alone would alternate like a chessboard, and the shift drops it. Row 0,
// column 1 gives 19349663 >> 4 = 1209353, and with three pictures 1209353 % 3 = 2.
int32_t Vary(const OverworldLocation& location, int32_t count) {
  const uint32_t mixed =
      static_cast<uint32_t>(location.row) * 73856093u ^ static_cast<uint32_t>(location.col) * 19349663u;
  return static_cast<int32_t>((mixed >> 4) % static_cast<uint32_t>(count));
}

std::string PaletteOf(OverworldTerrainBaseType ground) { return ground == None ? "" : std::string(EnumName(ground)); }

std::string GroundSprite(OverworldTerrainBaseType ground, const OverworldLocation& location) {
  return AllTileTypes::Current().spriteForTileBaseType(ground, Vary(location, 3));
}

Placed DressOverlay(const std::string& sprite, const OverworldMap& map, const OverworldTile& tile,
                    const OverworldTerrainOverlay& overlay) {
  if (sprite.empty()) return {};
  const OverworldTerrainBaseType ground = tile.StaticData()->baseType;
  std::string dressed = sprite;
  float rotation = 0;
  const auto fill = [&](std::string_view word, const std::string& value) {
    if (const size_t at = dressed.find(word); at != std::string::npos) dressed.replace(at, word.size(), value);
  };
  if (dressed.find("{tree}") != std::string::npos) fill("{tree}", TreeKind(ground));
  if (const size_t at = dressed.find("{joins}"); at != std::string::npos) {
    const std::string kind = dressed.substr(0, at);
    // What stands before the word is the prefix for each piece, and 7 is the length of "{joins}".
    // Text after the word stays behind the last piece.
    dressed = WallPieces(kind, Joins(map, tile.Location(), overlay.type)) + dressed.substr(at + 7);
  }
  if (dressed.find("{road}") != std::string::npos) {
    const Placed road = Road(Joins(map, tile.Location(), overlay.type));
    // Neighbours above and to the left give "explore/roads/bend" with a turn of 90, which is
    // passed on beside the picture and not written into the key.
    fill("{road}", road.sprite);
    rotation = road.rotation;
  }
  return {Painted(dressed, ground), rotation};
}

std::string StructureSprite(const OverworldTile& tile) {
  if (!tile.HasStructure()) return "";
  const int32_t level = tile.HasDynamicData() ? tile.DynamicData()->contentLevel : 1;
  return StructureSpriteFor(tile.TileStructure(), level, tile.StaticData()->baseType);
}

std::string StructureSpriteFor(OverworldObject structure, int32_t level, OverworldTerrainBaseType ground) {
  // The catalogue's own pictures of a structure come first.
  if (std::string own = AllTileTypes::Current().spriteForStructType(structure, level); !own.empty()) return own;
  const bool isCamp = structure == OverworldObject::ExpeditionCamp;
  const bool isMine = OverworldTile::IsMineStructure(structure);
  if (isMine || isCamp) {
    // Mines and camps grow a new picture every few levels.
    const int32_t picture = std::clamp(OverworldTile::TileVisualLevel(structure, level) + 1, 1, 10);
    // Pictures are numbered from 1 while visual levels start at 0, so level 0 shows mine_1, and
    // anything from visual level 9 up stays at mine_10.
    return Painted(
        std::string(isCamp ? "explore/structures/camp_" : "explore/structures/mine_") + std::to_string(picture),
        ground);
  }
  return "structures/" + std::string(EnumName(structure));
}

std::string TreasureSprite(const OverworldTile& tile) {
  if (!tile.HasDynamicData()) return "";
  const AllTileTypes& catalog = AllTileTypes::Current();
  // A chest hides a reward on the same tile. The check after it guards the reward that is
  // dereferenced at the end.
  if (tile.HasChest()) return catalog.spriteForChest(tile.StaticData()->IsWater(), IsHolidaySeason());
  if (!tile.HasSingleReward(false)) return "";
  return catalog.spriteForReward(*tile.DynamicData()->reward);
}

// By the catalogue's default keys this takes in chests as well as gold and diamonds.
bool IsPile(const std::string& treasure) { return treasure.starts_with("explore/treasures/"); }

bool ShouldLowerRewardPosition(const PlayerReward& reward) {
  if (reward.rewardType == RewardType::item) return reward.ItemType() == PurchaseableItemTypes::XP;
  // These limits follow the catalogue's third tiers, 3000 gold and 250 diamonds, so the three
  // smallest piles of each are lowered and larger ones are not. A change to those tiers has to be
  // repeated here.
  if (reward.rewardType == RewardType::gold) return reward.amount < 3001;
  if (reward.rewardType == RewardType::diamond) return reward.amount < 251;
  return false;
}

}  // namespace velmora::ExploreTileArt
