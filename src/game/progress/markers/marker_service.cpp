/*
 * Adds and removes the marks kept under an id, and fires a signal once the table has been updated.
 */
#include "game/progress/markers/marker_service.h"

#include <algorithm>

#include "core/signals/signal_bus.h"

namespace velmora {

void MarkerService::Mark(const std::string& markedId, const std::string& markerId, bool dominantMarker) {
  auto& marks = idToMarkers[markedId];
  marks.push_back({markerId, dominantMarker});
  signalBus->Fire(MarksUpdatedSignal{markedId, true, marks});
}

void MarkerService::RemoveMarker(const std::string& markedId, const std::string& markerId) {
  // Indexing the table with an unknown id would add an empty entry, and IsMarked would then be
  // true for it.
  if (!IsMarked(markedId)) return;
  auto& marks = idToMarkers[markedId];
  const auto latest = std::ranges::find(marks.rbegin(), marks.rend(), markerId, &velmora::Mark::markerId);
  if (latest == marks.rend()) return;
  const bool wasDominant = latest->dominantMarker;
  // Turns the reverse iterator into a forward one to the same element: in [a, b, a], removing a
  // erases index 2 and leaves [a, b].
  marks.erase(std::next(latest).base());

  const MarksUpdatedSignal signal{markedId, !wasDominant && !marks.empty(), marks};
  // This erase leaves marks dangling, so the signal has taken its copy beforehand.
  if (!signal.hasMarks) idToMarkers.erase(signal.markedId);
  signalBus->Fire(signal);
}

void MarkerService::RemoveAllMarkers(const std::string& markedId) {
  const MarksUpdatedSignal signal{markedId, false};
  if (idToMarkers.erase(signal.markedId) > 0) signalBus->Fire(signal);
}

}  // namespace velmora
