/*
 * Turns the text of a map into OverworldMapData. One MapReader takes the legend and then the map
 * file, so what the map says replaces what the legend said. Reading only collects settings,
 * symbols, tile statements and grid rows; Build then makes the tiles from the rows, applies the
 * statements to them and adds the connections. Whatever cannot be understood ends the whole read
 * with a ContentError.
 */
#include "game/maps/files/map_file.h"

#include <filesystem>
#include <map>
#include <span>

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"
#include "core/random/game_random.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/data/content/content_store.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_map_connections_overlay.h"
#include "platform/files.h"

namespace velmora {

namespace {

using Words = std::span<const std::string>;

constexpr char LEGEND_FILE[] = "maps/legend.txt";
// Must agree with the names that FileOf makes, or AllMapIds would list no maps that Load can find.
constexpr std::string_view MAP_FILE_PREFIX = "map_";

std::string FileOf(int32_t mapId) { return Format("maps/map_{0}.txt", mapId); }

// A line that remembers its place, as file and line number, so that a mistake found much later, in
// Build, can still be traced to it.
struct Line {
  std::string place;
  std::string text;

  [[noreturn]] void Refuse(const std::string& reason) const { throw ContentError(place + ": " + reason); }

  // Refuses negative numbers as well as words, so coordinates and ids read through it are zero or
  // more.
  int32_t Number(const std::string& word) const {
    const auto number = ParseInt(word);
    if (!number || *number < 0) Refuse("'" + word + "' is not a number");
    return *number;
  }

  template <typename Enum>
  Enum Name(const std::string& word) const {
    const auto value = ParseEnum<Enum>(word);
    if (!value) Refuse("'" + word + "' is not one of " + Join(", ", EnumNames<Enum>()));
    return *value;
  }
};

// A line of the form `keyword first rest...`.
struct Statement : Line {
  // The base is built first, so `text` is ready to be split. Dropping the empty words lets terms
  // be set apart by several spaces.
  explicit Statement(Line line) : Line(std::move(line)), words(Split(text, ' ')) { std::erase(words, ""); }

  const std::string& Word(size_t index) const {
    if (index >= words.size()) Refuse("'" + words.front() + "' needs more");
    return words[index];
  }
  // An index past the end gives an empty span, so a statement without terms is simply looped over
  // zero times. The span points into `words` and must not outlive the statement.
  Words From(size_t index) const { return Words(words).subspan(std::min(index, words.size())); }
  std::string TextFrom(size_t index) const { return Join(" ", {From(index).begin(), From(index).end()}); }

  std::vector<std::string> words;
};

// Serves one map: Read for each text in turn, then Build once, as Build appends its tiles to the
// same data.
class MapReader {
 public:
  explicit MapReader(int32_t mapId) { map->mapID = mapId; }

  void Read(const std::string& file, std::string_view text) {
    int32_t number = 0;
    for (const std::string& raw : Split(text, '\n')) {
      // The number goes up before blank lines and comments are skipped, so it matches what an
      // editor shows.
      Line line{Format("{0}:{1}", file, ++number), Trim(raw)};
      if (line.text.empty() || line.text.starts_with("//")) continue;
      // The flag is never cleared: after `grid`, all remaining lines are rows, in later texts too.
      // The grid therefore comes last in the map file and has no place in the legend.
      if (isInGrid) {
        grid.push_back(std::move(line));
      } else {
        ReadStatement(Statement(std::move(line)));
      }
    }
  }

  Ref<OverworldMapData> Build() {
    if (grid.empty()) throw ContentError(FileOf(map->mapID) + ": there is no grid");
    map->rows = Count(grid);
    // The first row sets the width that AddRow holds the others to. Blank lines never enter the
    // grid, so it is at least 1.
    map->cols = Count(grid.front().text);
    for (int32_t row = 0; row < map->rows; ++row) AddRow(row);
    // Applied after the rows, so `at` adds to or overrides what the symbol gave its tile.
    for (const Statement& statement : tileStatements) ApplyTileStatement(statement);
    map->connections = OverworldMapConnectionsOverlay::ToConnections(layers);
    // Made only now, when the ground and overlays of the tiles are settled.
    OverworldMap live(map);
    OverworldMapConnectionsOverlay::SetTileConnections(live, layers);
    return map;
  }

 private:
  using Ground = OverworldTerrainBaseType;

  void ReadStatement(const Statement& s) {
    const std::string& keyword = s.Word(0);
    if (keyword == "grid") {
      isInGrid = true;
    } else if (keyword == "name") {
      map->mapDisplayName = s.TextFrom(1);
    } else if (keyword == "scenery") {
      map->battleScenery = s.Name<BattleScenery>(s.Word(1));
    } else if (keyword == "ground") {
      // Used only when Build makes the tiles, so the last `ground` read holds for the whole grid;
      // `water` works the same way.
      ground = s.Name<Ground>(s.Word(1));
    } else if (keyword == "water") {
      water = s.Name<Ground>(s.Word(1));
    } else if (keyword == "layers") {
      layers = Select(s.From(1), [&](const std::string& word) { return s.Name<Ground>(word); });
    } else if (keyword == "visible") {
      map->fullyVisibleToPlayer = true;
    } else if (keyword == "symbol") {
      if (s.Word(1).size() != 1) s.Refuse("a symbol is one character");
      // A symbol defined again replaces the earlier one whole, which lets a map give a legend
      // symbol another meaning.
      symbols.insert_or_assign(s.Word(1).front(), s);
    } else if (keyword == "at" || keyword == "label" || keyword == "link") {
      // Kept for Build, since no tiles exist yet for them to act on.
      tileStatements.push_back(s);
    } else {
      s.Refuse("'" + keyword + "' is not a statement");
    }
  }

  void AddRow(int32_t row) {
    const Line& line = grid[row];
    if (Count(line.text) != map->cols)
      line.Refuse(Format("the row has {0} tiles, the first has {1}", Count(line.text), map->cols));
    for (int32_t col = 0; col < map->cols; ++col) {
      const auto symbol = symbols.find(line.text[col]);
      if (symbol == symbols.end()) line.Refuse("'" + line.text.substr(col, 1) + "' is not in the legend");
      // The tile starts on the default ground, and the symbol's terms change it from there. Tiles
      // are stored row by row.
      map->tiles.push_back(MakeRef<OverworldStaticTileData>(row, col, map->mapID, ground, 1.0f));
      // The statement passed is the symbol's definition, so a bad term is reported at the line
      // that defines the symbol, not at the grid row.
      ApplyTerms(symbol->second, *map->tiles.back());
    }
  }

  void ApplyTileStatement(const Statement& s) {
    const OverworldLocation at = Place(s, s.Word(1), map->mapID);
    // Only the upper bounds need a check, because Number has already refused negatives.
    if (at.row >= map->rows || at.col >= map->cols) s.Refuse(s.Word(1) + " is not on the map");
    // On a map of 10 columns, row 2 and column 3 give index 3 + 2 * 10 = 23.
    OverworldStaticTileData& tile = *map->tiles[at.col + at.row * map->cols];
    if (s.Word(0) == "at") {
      ApplyTerms(s, tile);
    } else if (s.Word(0) == "label") {
      tile.tileName = s.TextFrom(2);
    } else {
      AddLink(s, at);
    }
  }

  void AddLink(const Statement& s, const OverworldLocation& from) {
    // The target reads `row,col:map`, so `3,4:12` leads to row 3, column 4 of map 12.
    const auto [place, mapId] = Cut(s.Word(2), ':');
    OverworldMapLinks link{from, Place(s, place, s.Number(mapId))};
    for (const std::string& term : s.From(3)) {
      const auto [key, value] = Cut(term, ':');
      if (term == "entry") {
        link.isEntryLocation = true;
      } else if (key == "vehicle") {
        link.toLocationVehicleNumber = s.Number(value);
      } else {
        s.Refuse("'" + term + "' says nothing about a link");
      }
    }
    map->mapLinks.push_back(link);
  }

  // Serves `symbol` and `at` alike: both have the keyword and one more word before the terms.
  // Terms apply in order, so the last ground named wins, while ships, reserve spots and overlays
  // add up.
  void ApplyTerms(const Statement& s, OverworldStaticTileData& tile) {
    for (const std::string& term : s.From(2)) {
      const auto [key, value] = Cut(term, ':');
      if (key == "ground") {
        tile.baseType = s.Name<Ground>(value);
      } else if (term == "water") {
        tile.baseType = water;
      } else if (key == "structure") {
        tile.tileStructure = s.Name<OverworldObject>(value);
      } else if (term == "blocked") {
        tile.manuallyBlocked = true;
      } else if (term == "entrance") {
        map->mapEntrance = tile.location;
      } else if (term == "ship") {
        // The order of this list matters: PartyPlaces::BoardAtStart takes a vehicle's position in
        // it plus one as its number. Ships in the grid come first, row by row, then those of `at`
        // statements.
        map->vehicles.push_back(MakeRef<OverworldVehicleData>(OverworldVehicleType::Ship, tile.location));
      } else if (term == "reserve") {
        map->reserveSpots.push_back({.location = tile.location});
      } else if (key == "rescued") {
        // `rescued:12/3` gives hero 12 and 3; `rescued:12` leaves the second number at 0.
        const auto [hero, most] = Cut(value, '/');
        map->reserveSpots.push_back({s.Number(hero), most.empty() ? 0 : s.Number(most), tile.location});
      } else if (const auto type = ParseEnum<OverworldTerrainOverlayType>(key)) {
        tile.overlays.push_back({.type = *type, .subType = Picture(s, value, tile.location), .offset = {}});
      } else {
        s.Refuse("'" + term + "' is not a term");
      }
    }
  }

  static OverworldLocation Place(const Line& line, const std::string& word, int32_t mapId) {
    const auto [row, col] = Cut(word, ',');
    return {line.Number(row), line.Number(col), mapId};
  }

  // Of a range, a tile gets the same picture every time.
  static int32_t Picture(const Line& line, const std::string& range, const OverworldLocation& location) {
    const auto [firstText, lastText] = Cut(range, '-');
    const int32_t first = line.Number(firstText);
    if (lastText.empty()) return first;
    const int32_t last = line.Number(lastText);
    if (last < first) line.Refuse("'" + range + "' runs backwards");
    // The location seeds the generator. For `4-7` the call is Next(4, 8), the added one letting
    // picture 7 be drawn too.
    return GetRandomGenerator(location.col, location.row).Next(first, last + 1);
  }

  Ref<OverworldMapData> map = MakeRef<OverworldMapData>();
  Ground ground = Ground::Grass;
  Ground water = Ground::Water;
  OverworldMapConnectionsOverlay::Layers layers;
  std::map<char, Statement> symbols;
  std::vector<Statement> tileStatements;
  std::vector<Line> grid;
  bool isInGrid = false;
};

std::string ReadFile(const ContentStore& content, const std::string& file) {
  auto text = Files::Read(content.Root() / file);
  if (!text) throw ContentError(file + ": " + text.Error());
  return *std::move(text);
}

}  // namespace

Ref<OverworldMapData> MapFile::Parse(int32_t mapId, std::string_view legend, std::string_view text) {
  MapReader reader(mapId);
  reader.Read(LEGEND_FILE, legend);
  reader.Read(FileOf(mapId), text);
  return reader.Build();
}

Ref<OverworldMapData> MapFile::Load(const ContentStore& content, int32_t mapId) {
  // Read before the legend, so if both files are missing the error names the map.
  const std::string text = ReadFile(content, FileOf(mapId));
  return Parse(mapId, ReadFile(content, LEGEND_FILE), text);
}

std::vector<int32_t> MapFile::AllMapIds(const ContentStore& content) {
  std::vector<int32_t> ids;
  // The iterator gives files in no set order, hence the sort below, and throws if the folder is
  // missing.
  for (const auto& entry : std::filesystem::directory_iterator(content.Root() / "maps")) {
    const std::string name = entry.path().stem().string();
    if (!name.starts_with(MAP_FILE_PREFIX)) continue;
    // `map_12.txt` has the stem `map_12` and yields 12; a name with no number after the prefix is
    // passed over.
    if (const auto id = ParseInt(name.substr(MAP_FILE_PREFIX.size()))) ids.push_back(*id);
  }
  StableSort(ids);
  return ids;
}

}  // namespace velmora
