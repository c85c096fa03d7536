#pragma once

#include <string>
#include <vector>
#include "core/collections/ordered_map.h"
#include "core/di/inject.h"
#include "game/progress/markers/mark.h"

namespace velmora {

class IProjectContextSignalBus;

// Fired on the project's bus after the marks of one id changed.
struct MarksUpdatedSignal {
  std::string markedId;
  bool hasMarks = false;
  std::vector<Mark> marks{};
};

// Remembers what the player has already been shown. Callers choose the ids.
class MarkerService {
 public:
  using Table = OrderedMap<std::string, std::vector<velmora::Mark>>;

  // Neither of these two fires a signal.
  void Init(Table table) { idToMarkers = std::move(table); }
  void ClearMarkers() { idToMarkers.clear(); }

  const Table& IdToMarkers() const { return idToMarkers; }
  bool IsMarked(const std::string& markedId) const { return idToMarkers.contains(markedId); }

  void Mark(const std::string& markedId, const std::string& markerId, bool dominantMarker = false);
  // Removes the latest mark of that kind.
  void RemoveMarker(const std::string& markedId, const std::string& markerId);
  void RemoveAllMarkers(const std::string& markedId);

 private:
  Inject<IProjectContextSignalBus> signalBus;
  Table idToMarkers;
};

}  // namespace velmora
