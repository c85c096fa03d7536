/*
 * Turns a map file into a map that can be edited, and back into text. Read lets MapFile::Parse
 * build the tiles, then goes through the text again for what the tiles do not carry, such as the
 * grounds and the layers. Write reduces a tile to a Look and compares it with the look that a
 * symbol's terms give at the same place, so the two directions meet in that type. Whatever a Look
 * cannot hold, such as labels, links and reserved spots, needs a statement of its own in Write.
 */
#include "game/maps/editing/map_source.h"

#include <map>
#include <stdexcept>

#include "core/collections/list_functions.h"
#include "core/random/game_random.h"
#include "core/text/enum.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/data/content/content_store.h"
#include "game/maps/files/map_file.h"
#include "game/maps/overworld/overworld_map_data.h"
#include "game/maps/overworld/overworld_static_tile_data.h"
#include "game/maps/overworld/overworld_vehicle_data.h"

namespace velmora {

namespace {

using Ground = OverworldTerrainBaseType;
using Overlay = std::pair<OverworldTerrainOverlayType, int32_t>;

// What a symbol puts on a tile, or what a tile holds: the parts of it that a symbol can say.
struct Look {
  Ground ground = Ground::None;
  OverworldObject structure = OverworldObject::Empty;
  // Compared in order: a tile with the same overlays as a symbol, but in another order, does not
  // match it.
  std::vector<Overlay> overlays;
  bool blocked = false;
  bool entrance = false;
  bool ship = false;

  // Takes in every field. One added here has to be filled by LookOfTerms and LookOfTile and said
  // by TermsOf, or tiles stop matching the legend or lose it in the file.
  bool operator==(const Look&) const = default;
};

// The terms stay as text because a range of pictures comes out differently from place to place, so
// they are read for each tile.
struct Symbol {
  char character;
  std::vector<std::string> terms;
};

// Characters that a map may take for symbols of its own, the free ones first. A grid line that starts with "//" would
// be a comment, so the slash is never one.
constexpr std::string_view OWN_SYMBOLS = "0123456789XYZabdejklpqrvzDFGHJNU\"$()-<>?[]`{|}";

std::vector<std::string> Words(std::string_view line) {
  auto words = Split(line, ' ');
  std::erase(words, "");
  return words;
}

// The legend's symbols, each as it last stands there.
std::vector<Symbol> LegendSymbols(std::string_view legend) {
  std::vector<Symbol> symbols;
  for (const std::string& raw : Split(legend, '\n')) {
    const std::vector<std::string> words = Words(Trim(raw));
    // "symbol ." has two words and passes with no terms, which makes it a symbol for plain ground.
    if (words.size() < 2 || words[0] != "symbol" || words[1].size() != 1) continue;
    const char character = words[1].front();
    // A symbol defined again loses its old place as well and goes to the end, which counts because
    // CharacterOf takes the first match.
    std::erase_if(symbols, [&](const Symbol& symbol) { return symbol.character == character; });
    symbols.push_back({character, std::vector<std::string>(words.begin() + 2, words.end())});
  }
  return symbols;
}

// What the terms put on the tile at that place, as the game reads them; none for terms that say more than a look.
std::optional<Look> LookOfTerms(const std::vector<std::string>& terms, const OverworldLocation& location,
                                const MapSource& source) {
  // Starts from the map's ground, so that no terms at all mean a plain tile. A later ground or
  // water term replaces an earlier one.
  Look look{.ground = source.ground};
  for (const std::string& term : terms) {
    const auto [key, value] = Cut(term, ':');
    if (key == "ground") {
      const auto ground = ParseEnum<Ground>(value);
      if (!ground) return std::nullopt;
      look.ground = *ground;
    } else if (term == "water") {
      look.ground = source.water;
    } else if (key == "structure") {
      const auto structure = ParseEnum<OverworldObject>(value);
      if (!structure) return std::nullopt;
      look.structure = *structure;
    } else if (term == "blocked") {
      look.blocked = true;
    } else if (term == "entrance") {
      look.entrance = true;
    } else if (term == "ship") {
      look.ship = true;
    } else if (const auto type = ParseEnum<OverworldTerrainOverlayType>(key)) {
      // "Path:4" gives 4 for both ends and draws nothing; "Path:4-6" asks for Next(4, 7);
      // "Path:6-4" is refused.
      const auto [firstText, lastText] = Cut(value, '-');
      const auto first = ParseInt(firstText);
      const auto last = lastText.empty() ? first : ParseInt(lastText);
      if (!first || !last || *last < *first) return std::nullopt;
      // The same draw as the game's: a range gives each tile its own picture of it.
      const int32_t picture =
          *first == *last ? *first : GetRandomGenerator(location.col, location.row).Next(*first, *last + 1);
      look.overlays.emplace_back(*type, picture);
    } else {
      return std::nullopt;
    }
  }
  return look;
}

// The counterpart of LookOfTerms: a part read on one side only would keep the two looks from being
// equal.
Look LookOfTile(const OverworldStaticTileData& tile, const MapSource& source) {
  Look look{.ground = tile.baseType, .structure = tile.tileStructure, .blocked = tile.manuallyBlocked};
  // A border follows from the grounds around it, so it must neither spoil a match with the legend
  // nor be written as a term.
  for (const OverworldTerrainOverlay& overlay : tile.overlays) {
    if (overlay.type != OverworldTerrainOverlayType::Connection)
      look.overlays.emplace_back(overlay.type, overlay.subType);
  }
  // The flag comes first, so a map without an entrance marks no tile, whatever mapEntrance holds.
  look.entrance = source.hasEntrance && source.map->mapEntrance == tile.location;
  look.ship = Exists(source.map->vehicles, [&](const Ref<OverworldVehicleData>& vehicle) {
    return vehicle->type == OverworldVehicleType::Ship && vehicle->spawnLocation == tile.location;
  });
  return look;
}

// The terms that say the look on their own.
std::vector<std::string> TermsOf(const Look& look, const MapSource& source) {
  // LookOfTerms must read these back to the same look. On a map of Grass, a Water tile with
  // picture 4 of Path that is blocked gives "water Path:4 blocked", and the map's own ground is
  // left unsaid.
  std::vector<std::string> terms;
  if (look.ground == source.water) {
    terms.emplace_back("water");
  } else if (look.ground != source.ground) {
    terms.push_back("ground:" + std::string(EnumName(look.ground)));
  }
  if (look.structure != OverworldObject::Empty) terms.push_back("structure:" + std::string(EnumName(look.structure)));
  for (const auto& [type, picture] : look.overlays) terms.push_back(Format("{0}:{1}", EnumName(type), picture));
  if (look.blocked) terms.emplace_back("blocked");
  if (look.entrance) terms.emplace_back("entrance");
  if (look.ship) terms.emplace_back("ship");
  return terms;
}

// Row before column, the other way round from the generator's arguments above: row 2, column 5 is
// "2,5".
std::string Place(const OverworldLocation& location) { return Format("{0},{1}", location.row, location.col); }

// Chooses the character of each tile: the legend's first symbol that draws it, else one of the map's own.
class GridWriter {
 public:
  GridWriter(const MapSource& source, std::string_view legend) : source(source), legend(LegendSymbols(legend)) {
    for (const char character : OWN_SYMBOLS) {
      // A character of the legend is taken even when its terms cannot be read as a look, since a
      // second definition would change what it means.
      if (!Exists(this->legend, [&](const Symbol& symbol) { return symbol.character == character; }))
        free.push_back(character);
    }
    const auto* plain = FindPointer(this->legend, [](const Symbol& symbol) { return symbol.terms.empty(); });
    // Checked before any tile is looked at, because CharacterOf falls back on this symbol once the
    // free characters run out.
    if (!plain) throw std::invalid_argument("the legend has no symbol for plain ground");
    plainSymbol = plain->character;
  }

  // Changes the writer, so ask once for each tile: a second call could add the same extra line
  // again. If the legend uses no digits, the first look it cannot say gets '0', the next new one
  // '1', and a later tile with the first look '0' again.
  char CharacterOf(const OverworldStaticTileData& tile) {
    const Look look = LookOfTile(tile, source);
    for (const Symbol& symbol : legend) {
      // Terms that cannot be read give an empty optional, which equals no look, so that symbol is
      // passed over.
      if (LookOfTerms(symbol.terms, tile.location, source) == look) return symbol.character;
    }
    const std::string terms = Join(" ", TermsOf(look, source));
    // Looked up before the free characters are counted, so a look that already has one keeps it
    // after they run out.
    if (const auto own = ownSymbols.find(terms); own != ownSymbols.end()) return own->second;
    if (free.empty()) {
      // Out of characters: plain ground, with the rest said of the tile alone.
      extras.push_back(Format("at {0} {1}", Place(tile.location), terms));
      return plainSymbol;
    }
    const char character = free.front();
    free.erase(free.begin());
    ownSymbols.emplace(terms, character);
    ownOrder.push_back(Format("symbol {0} {1}", std::string(1, character), terms));
    return character;
  }

  // Filled by CharacterOf, and complete only when the whole grid has been asked for.
  const std::vector<std::string>& SymbolLines() const { return ownOrder; }
  const std::vector<std::string>& ExtraLines() const { return extras; }

 private:
  // Only a reference: the source must outlive the writer.
  const MapSource& source;
  std::vector<Symbol> legend;
  std::vector<char> free;
  char plainSymbol = '.';
  std::map<std::string, char> ownSymbols;
  // The lines in order of first use, which ownSymbols, sorted by terms, does not keep.
  std::vector<std::string> ownOrder;
  std::vector<std::string> extras;
};

}  // namespace

MapSource MapSource::Empty(int32_t mapId, int32_t rows, int32_t cols) {
  // Both bounds are allowed: 3 and 64 pass, 2 and 65 throw.
  if (rows < MIN_SIDE || cols < MIN_SIDE || rows > MAX_SIDE || cols > MAX_SIDE)
    throw std::invalid_argument(Format("a map is {0} to {1} tiles a side", MIN_SIDE, MAX_SIDE));
  MapSource source;
  // Made of the source's own ground, so each tile of a new map is plain.
  source.map = MakeRef<OverworldMapData>(mapId, rows, cols, source.ground);
  return source;
}

MapSource MapSource::Read(int32_t mapId, std::string_view legend, std::string_view text) {
  MapSource source;
  source.map = MapFile::Parse(mapId, legend, text);
  // Id 0 never has an entrance, so a mapEntrance that still holds 0 is not taken for one.
  source.hasEntrance = source.map->mapEntrance.mapID == mapId && mapId != 0;
  // Holds until the first statement. Blank lines between the opening comments do not end it, but
  // are not kept.
  bool isAtTop = true;
  for (const std::string& raw : Split(text, '\n')) {
    const std::string line = Trim(raw);
    if (line.starts_with("//")) {
      if (isAtTop) source.comments.push_back(line);
      continue;
    }
    if (line.empty()) continue;
    isAtTop = false;
    const std::vector<std::string> words = Words(line);
    // What follows is tiles, and a row could otherwise be taken for a statement.
    if (words.front() == "grid") break;
    // The reading above has refused any name that is not a ground.
    if (words.front() == "ground" && words.size() > 1) source.ground = *ParseEnum<Ground>(words[1]);
    if (words.front() == "water" && words.size() > 1) source.water = *ParseEnum<Ground>(words[1]);
    if (words.front() == "layers") {
      // A later line replaces the whole order instead of adding to it.
      source.layers.clear();
      for (size_t index = 1; index < words.size(); ++index) source.layers.push_back(*ParseEnum<Ground>(words[index]));
    }
  }
  // The borders are the map's own work, and are drawn again from the grounds.
  for (const Ref<OverworldStaticTileData>& tile : source.map->tiles) {
    std::erase_if(tile->overlays,
                  [](const auto& overlay) { return overlay.type == OverworldTerrainOverlayType::Connection; });
  }
  return source;
}

std::string MapSource::Write(std::string_view legend) const {
  // The grid is made first though it stands last in the file: making it is what fills the symbol
  // and extra lines.
  GridWriter writer(*this, legend);
  std::vector<std::string> grid;
  for (int32_t row = 0; row < map->rows; ++row) {
    std::string line;
    // Tiles lie row by row: with 10 columns, row 2 and column 5 is tile 25.
    for (int32_t col = 0; col < map->cols; ++col) line += writer.CharacterOf(*map->tiles.at(col + row * map->cols));
    grid.push_back(std::move(line));
  }

  std::vector<std::string> lines = comments;
  if (!map->mapDisplayName.empty()) lines.push_back("name " + map->mapDisplayName);
  lines.push_back("scenery " + std::string(EnumName(map->battleScenery)));
  lines.push_back("ground " + std::string(EnumName(ground)));
  // Left out when it is the default, which Read then assumes.
  if (water != Ground::Water) lines.push_back("water " + std::string(EnumName(water)));
  if (!layers.empty()) {
    lines.push_back("layers " + Join(" ", Select(layers, [](Ground layer) { return std::string(EnumName(layer)); })));
  }
  if (map->fullyVisibleToPlayer) lines.emplace_back("visible");
  for (const std::string& symbol : writer.SymbolLines()) lines.push_back(symbol);
  for (const std::string& extra : writer.ExtraLines()) lines.push_back(extra);
  for (const OverworldReservedSpot& spot : map->reserveSpots) {
    // A player's spot says only its place. For rescuedId 7, a maximum of 0 gives "rescued:7" and a
    // maximum of 2 gives "rescued:7/2".
    if (spot.IsPlayerSpot()) {
      lines.push_back(Format("at {0} reserve", Place(spot.location)));
    } else if (spot.maxRescuesAtThisLocation == 0) {
      lines.push_back(Format("at {0} rescued:{1}", Place(spot.location), spot.rescuedId));
    } else {
      lines.push_back(
          Format("at {0} rescued:{1}/{2}", Place(spot.location), spot.rescuedId, spot.maxRescuesAtThisLocation));
    }
  }
  for (const Ref<OverworldStaticTileData>& tile : map->tiles) {
    if (!tile->tileName.empty()) lines.push_back(Format("label {0} {1}", Place(tile->location), tile->tileName));
  }
  for (const OverworldMapLinks& link : map->mapLinks) {
    // From 2,5 to 3,4 on map 7, as an entry with vehicle 1: "link 2,5 3,4:7 entry vehicle:1". Only
    // the far end names its map.
    std::string line =
        Format("link {0} {1}:{2}", Place(link.fromLocation), Place(link.toLocation), link.toLocation.mapID);
    if (link.isEntryLocation) line += " entry";
    if (link.toLocationVehicleNumber != 0) line += Format(" vehicle:{0}", link.toLocationVehicleNumber);
    lines.push_back(std::move(line));
  }
  // Read stops looking for statements here, so each of them has to stand above.
  lines.emplace_back("grid");
  for (std::string& line : grid) lines.push_back(std::move(line));
  return Join("\n", lines) + "\n";
}

}  // namespace velmora
