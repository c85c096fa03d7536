/*
 * Turns the places in a stage's JSON into a flat list of markers and merges the edited list back
 * into that JSON. Read keeps the text beside the markers, and each marker remembers its position
 * in its state's list. Place and RemoveAt change the markers alone, while AddState changes the
 * text and the labels too. Write parses the kept text again and rebuilds the lists from the
 * markers, so the text and the indexes must keep matching. States are told apart by label.
 */
#include "game/maps/editing/stage_markers.h"

#include <nlohmann/json.hpp>

#include "core/collections/list_functions.h"
#include "core/text/guid.h"
#include "game/data/content/content_store.h"

namespace velmora {

namespace {

using Json = nlohmann::ordered_json;

// Read and Write compare these three names by address, not by content. Loops over the lists must
// therefore use the constants themselves; a literal with the same letters need not compare equal.
constexpr char SPAWNS[] = "spawnInfos";
constexpr char GOALS[] = "victoryConditions";
constexpr char REQUIREMENTS[] = "tileRequirements";

Json Parse(std::string_view text) {
  // Parsing allows comments in the text and does not throw. Malformed text gives a discarded
  // value, which is no object, so it ends in the ContentError below like any other file that is no
  // stage.
  Json json = Json::parse(text, nullptr, false, true);
  if (!json.is_object() || !json.contains("stageStates") || !json["stageStates"].is_array())
    throw ContentError("the file is no stage: it has no stageStates");
  return json;
}

// Missing parts fall back one by one: a record without a location lands on row 0, column 0 of the
// given map, and a location without a mapID is taken to be on that map.
OverworldLocation LocationOf(const Json& record, int32_t mapId) {
  if (!record.is_object() || !record.contains("location")) return {0, 0, mapId};
  const Json& location = record["location"];
  return {location.value("row", 0), location.value("col", 0), location.value("mapID", mapId)};
}

Json ToJson(const OverworldLocation& location) {
  return Json{{"row", location.row}, {"col", location.col}, {"mapID", location.mapID}};
}

// The type may be written as a name or as a number, and a record without one counts as an enemy.
// Whatever is neither enemy nor reward becomes a plain Spawn.
StageMarkerKind KindOfSpawn(const Json& spawn) {
  const Json type = spawn.value("type", Json("Enemy"));
  if (type == "Enemy" || type == 0) return StageMarkerKind::Enemy;
  if (type == "Reward" || type == 1) return StageMarkerKind::Treasure;
  return StageMarkerKind::Spawn;
}

const char* ListOf(StageMarkerKind kind) {
  switch (kind) {
    case StageMarkerKind::Goal:
      return GOALS;
    case StageMarkerKind::Requirement:
      return REQUIREMENTS;
    default:
      return SPAWNS;
  }
}

// Moves a record, and the tile data inside it that names the same place.
void Move(Json& record, const OverworldLocation& location) {
  record["location"] = ToJson(location);
  // The inner copies of the location are changed where they exist and are not added where they are
  // missing.
  for (const char* inner : {"staticTileData", "dynamicTileData"}) {
    if (record.contains(inner) && record[inner].is_object() && record[inner].contains("location"))
      record[inner]["location"] = ToJson(location);
  }
}

}  // namespace

StageMarkers StageMarkers::Read(std::string_view text) {
  const Json json = Parse(text);
  StageMarkers stage{.file = std::string(text)};
  const int32_t mapId = json.value("mapId", 0);
  // The start and the exit are bare locations in the file, so they are wrapped as a record for
  // LocationOf to read.
  if (json.contains("startLocation"))
    stage.markers.push_back({StageMarkerKind::Start, {}, LocationOf({{"location", json["startLocation"]}}, mapId)});
  if (json.contains("exitLocation"))
    stage.markers.push_back({StageMarkerKind::Exit, {}, LocationOf({{"location", json["exitLocation"]}}, mapId)});
  for (const Json& state : json["stageStates"]) {
    const std::string label = state.value("label", "");
    stage.stateLabels.push_back(label);
    for (const char* list : {SPAWNS, GOALS, REQUIREMENTS}) {
      if (!state.contains(list)) continue;
      // Counts anew for each list of each state, because Write uses the index to fetch the
      // original record from that same list.
      int32_t index = 0;
      for (const Json& record : state[list]) {
        const StageMarkerKind kind = list == SPAWNS  ? KindOfSpawn(record)
                                     : list == GOALS ? StageMarkerKind::Goal
                                                     : StageMarkerKind::Requirement;
        stage.markers.push_back({kind, label, LocationOf(record, mapId), index++});
      }
    }
  }
  return stage;
}

// Rewrites the template's JSON first and then passes it through Read, so that the kept text and
// the markers agree from the outset.
StageMarkers StageMarkers::New(std::string_view templateJson, int32_t mapId, const std::string& title) {
  Json json = Parse(templateJson);
  json["stageID"] = NewGuid();
  json["title"] = title;
  json["mapId"] = mapId;
  // Everything the template places is on the new map.
  for (const char* place : {"startLocation", "exitLocation"}) {
    if (json.contains(place)) json[place]["mapID"] = mapId;
  }
  for (Json& state : json["stageStates"]) {
    for (const char* list : {SPAWNS, GOALS, REQUIREMENTS}) {
      if (!state.contains(list)) continue;
      // Row and column stay and the map is replaced: a record at row 3, column 4 of map 1 goes to
      // row 3, column 4 of map 7 when mapId is 7. Both are read before Move overwrites the
      // location.
      for (Json& record : state[list])
        Move(record, {LocationOf(record, mapId).row, LocationOf(record, mapId).col, mapId});
    }
  }
  return Read(json.dump(1));
}

const StageMarker* StageMarkers::Find(StageMarkerKind kind) const {
  return FindPointer(markers, [kind](const StageMarker& marker) { return marker.kind == kind; });
}

void StageMarkers::Place(StageMarkerKind kind, const std::string& questStateId, const OverworldLocation& location) {
  // The start and the exit ignore the state passed in. An existing marker is moved rather than
  // joined by a second one, since Find gives the first of its kind.
  if (kind == StageMarkerKind::Start || kind == StageMarkerKind::Exit) {
    if (auto* marker = FindPointer(markers, [kind](const StageMarker& each) { return each.kind == kind; })) {
      marker->location = location;
    } else {
      markers.push_back({kind, {}, location});
    }
    return;
  }
  // Only the same kind in the same state blocks the tile. A goal may share a tile with an enemy,
  // and Write relies on that to choose the goal's type.
  const bool isThere = Exists(markers, [&](const StageMarker& marker) {
    return marker.kind == kind && marker.questStateId == questStateId && marker.location == location;
  });
  // The index keeps its default of -1, which tells Write that there is no record in the file to
  // start from.
  if (!isThere) markers.push_back({kind, questStateId, location});
}

bool StageMarkers::RemoveAt(const std::string& questStateId, const OverworldLocation& location) {
  return std::erase_if(markers, [&](const StageMarker& marker) {
           return marker.location == location && (!marker.IsStateSpecific() || marker.questStateId == questStateId);
         }) > 0;
}

std::string StageMarkers::AddState() {
  std::string label;
  // Starts at the number after the count and goes up while the label is taken. With "State 1" and
  // "State 3" present it tries "State 3", finds it taken and settles on "State 4". Labels must
  // differ because Write matches markers to states by them.
  for (int32_t number = Count(stateLabels) + 1;
       label.empty() || Exists(stateLabels, [&](const std::string& taken) { return taken == label; }); ++number) {
    label = "State " + std::to_string(number);
  }
  // The state has to enter the kept text as well as the labels, because Write fills only the
  // states it finds there. It is appended, so the indexes of the existing markers stay valid.
  Json json = Parse(file);
  json["stageStates"].push_back({{"label", label},
                                 {"shortDescription", "Find what lies here"},
                                 {"spawnInfos", Json::array()},
                                 {"victoryConditions", Json::array()}});
  file = json.dump(1) + "\n";
  stateLabels.push_back(label);
  return label;
}

// Leaves the kept text as it is. The markers' indexes go on referring to the lists in that text,
// so writing can be repeated after further edits.
std::string StageMarkers::Write() const {
  Json json = Parse(file);
  for (const StageMarkerKind place : {StageMarkerKind::Start, StageMarkerKind::Exit}) {
    const char* key = place == StageMarkerKind::Start ? "startLocation" : "exitLocation";
    if (const StageMarker* marker = Find(place)) {
      json[key] = ToJson(marker->location);
    } else {
      json.erase(key);
    }
  }
  for (Json& state : json["stageStates"]) {
    const std::string label = state.value("label", "");
    const auto ofState = Where(
        markers, [&](const StageMarker& marker) { return marker.IsStateSpecific() && marker.questStateId == label; });
    for (const char* list : {SPAWNS, GOALS, REQUIREMENTS}) {
      // The original list is copied before it is replaced below. A record that no marker points to
      // any more is left out: if the marker with index 1 of three is removed, records 0 and 2 are
      // written.
      const Json old = state.contains(list) ? state[list] : Json::array();
      Json records = Json::array();
      for (const StageMarker& marker : ofState) {
        if (ListOf(marker.kind) != list) continue;
        Json record;
        // A record that came with the file is the base, so its other fields survive a move.
        if (marker.index >= 0 && marker.index < static_cast<int32_t>(old.size())) {
          record = old[marker.index];
        } else if (marker.kind == StageMarkerKind::Goal) {
          // A goal on an enemy is to beat it; anywhere else, to get there.
          const bool onEnemy = Exists(ofState, [&](const StageMarker& other) {
            return other.kind == StageMarkerKind::Enemy && other.location == marker.location;
          });
          record = {{"type", onEnemy ? "DefeatEnemy" : "VisitTile"}};
        } else {
          record = {{"type", marker.kind == StageMarkerKind::Treasure ? "Reward" : "Enemy"}};
        }
        Move(record, marker.location);
        records.push_back(std::move(record));
      }
      // A list that the file has stays, even when it is now empty; one that it lacks is added only
      // when there is something to put in it.
      if (!records.empty() || state.contains(list)) state[list] = std::move(records);
    }
  }
  return json.dump(1) + "\n";
}

}  // namespace velmora
