/*
 * Checks through MarksUpdatedSignal that marking and unmarking an id keeps MarkerService's answer
 * and its signals in step, for plain markers first and then for a dominant one.
 */
#include "game/progress/markers/marker_service.h"
#include "core/signals/signal_bus.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using MarkerServiceTest = TestGame;

TEST_F(MarkerServiceTest, AnIdStaysMarkedUntilItsLastOrADominantMarkerGoes) {
  MarkerService markers;
  const Tracked listener;
  std::vector<bool> signals;
  Get<IProjectContextSignalBus>().Subscribe<MarksUpdatedSignal>(&listener, [&](const MarksUpdatedSignal& signal) {
    // The service must change its state before it signals, or this comparison inside the callback
    // fails.
    EXPECT_EQ(signal.hasMarks, markers.IsMarked(signal.markedId));
    signals.push_back(signal.hasMarks);
  });

  markers.Mark("banner", "seen");
  markers.Mark("banner", "seen");
  markers.RemoveMarker("banner", "other");
  markers.RemoveMarker("banner", "seen");
  markers.RemoveMarker("banner", "seen");
  markers.RemoveAllMarkers("banner");
  EXPECT_EQ(signals, (std::vector{true, true, true, false}));

  // Removing the dominant marker unmarks the id, though "seen" was not removed.
  markers.Mark("gate", "open", true);
  markers.Mark("gate", "seen");
  markers.RemoveMarker("gate", "open");
  EXPECT_FALSE(markers.IsMarked("gate"));
}

}  // namespace

}  // namespace velmora
