#include "server/functions/event_scores.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/collections/sort.h"
#include "game/events/i_live_events_manager.h"
#include "server/content/server_content.h"
#include "server/database/database_service.h"
#include "server/database/tree_store.h"
#include "server/database/user_records.h"

namespace velmora::server {
namespace {

constexpr size_t MAX_ACTIVITY_BYTES = 2048;
// More than any one action of the game earns.
constexpr int32_t MAX_ACTIVITY_POINTS = 1'000'000;
// A board's score is a 32-bit number in the game.
constexpr int64_t MAX_BOARD_SCORE = std::numeric_limits<int32_t>::max();

LiveEventActivityData ReadActivity(const Arguments& args) {
  const std::string text = ToJsonText(args.Value("value"));
  if (!args.Value("value").is_object() || text.size() > MAX_ACTIVITY_BYTES) Arguments::Reject("value");
  const auto activity = FromJson<LiveEventActivityData>(text);
  if (!activity || activity->scoreToAdd < 0 || activity->scoreToAdd > MAX_ACTIVITY_POINTS) Arguments::Reject("value");
  return *activity;
}

// Of two equal scores, the one that got there first stays ahead.
void AddScore(TreeStore& tree, const TreePath& boardPath, const std::string& rankerId, int32_t points) {
  Json board = tree.Get(boardPath);
  if (!board.contains(rankerId)) board[rankerId] = {{"score", 0}, {"rank", board.size() + 1}};
  board[rankerId]["score"] = std::min(board[rankerId].value("score", int64_t{0}) + points, MAX_BOARD_SCORE);

  std::vector<std::string> order = QueryFilter{.orderBy = "rank"}.OrderedKeys(board);
  StableSort(order, [&](const std::string& a, const std::string& b) { return board[a]["score"] > board[b]["score"]; });
  for (int32_t rank = 1; const std::string& id : order) {
    Json& entry = board[id];
    const bool hasMoved = std::exchange(entry["rank"], rank) != rank;
    if (hasMoved || id == rankerId) tree.Set(boardPath / id, entry);
    ++rank;
  }
}

// Points count while the event runs, and in a guild event only for a guild.
bool Count(TreeStore& tree, const LiveEventDataDto& event, const Request& request, int32_t points) {
  const std::string& userId = request.caller.userId;
  const std::string rankerId =
      event.type == SideQuestType::GuildLiveEvent ? UserRecords::GuildOf(tree, userId) : userId;
  if (request.now < event.startTime || rankerId.empty()) return false;
  AddScore(tree, TreePath("leagues/cycles/events") / event.id / "groups" / event.groupId, rankerId, points);
  return true;
}

}  // namespace

void AcceptEventActivities(DatabaseService& database, TreeStore& tree, const ServerContent& content) {
  database.AcceptAppends("events/activities/*/*", [&](const Request& request, const TreePath& list) {
    LiveEventActivityData activity = ReadActivity(request.args);
    const std::vector<LiveEventDataDto> events = content.EventsAt(request.now);
    const auto event = std::ranges::find(events, list.Keys()[2], &LiveEventDataDto::id);
    activity.counted = event != events.end() && Count(tree, *event, request, activity.scoreToAdd);
    return ToTree(activity);
  });
}

}  // namespace velmora::server
