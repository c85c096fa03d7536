/*
 * Creates and stores the player's progress in one live event, tied to its record by the event id.
 */
#include "game/events/live/live_event_progress.h"

#include "core/json/archive.h"
#include "game/events/live/live_event_data.h"
#include "game/progress/quests/side_quest_progress.h"

namespace velmora {

LiveEventProgress::LiveEventProgress(const LiveEventData& data) : eventId(data.id), isNew(true) {
  // Three point goals give three entries in progress, for tiers 0, 1 and 2.
  for (int32_t tier = 0; tier < std::ssize(data.variable1Levels); ++tier) {
    progresses.push_back(MakeRef<SideQuestProgress>(data.questID, QuestStatus::InProgress, tier));
  }
}

void LiveEventProgress::Fields(Archive& a) {
  a("eventId", eventId);
  a("overallScore", overallScore);
  a("isNew", isNew);
  a("hasSeenAnnouncement", hasSeenAnnouncement);
  a("progresses", progresses);
}

}  // namespace velmora
