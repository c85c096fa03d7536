#include <gtest/gtest.h>

#include "core/build_paths.h"
#include "game/progress/quests/side_quest_type.h"
#include "server/content/server_content.h"

namespace velmora {
namespace {

// Every hour of a week the server publishes an event that a player outside a guild takes part in, so that the
// kingdom greets a returning player with one whatever the day.
TEST(LiveEventsContentTest, NoHourOfTheWeekIsWithoutAnEventForEveryPlayer) {
  const auto content = server::ServerContent::Load(BuildPaths::ContentDir() / "server");
  constexpr int64_t HOUR = 60 * 60 * 1000;
  // A week of hours, a few years after the first rounds, each a little after the hour so that no round is caught at
  // the instant it starts.
  const int64_t from = 1798761600000;  // 1 January 2027
  for (int64_t now = from + 60 * 1000; now < from + 7 * 24 * HOUR; now += HOUR) {
    bool live = false;
    for (const LiveEventDataDto& event : content.EventsAt(now)) {
      live = live || (event.type != SideQuestType::GuildLiveEvent && event.startTime < now && now < event.endTime);
    }
    EXPECT_TRUE(live) << "no event for every player " << (now - from) / HOUR << " hours into the week";
  }
}

}  // namespace
}  // namespace velmora
