#include "server/functions/event_scores.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/collections/sort.h"
#include "game/arena/arena_message.h"
#include "game/arena/leagues/arena_score_data.h"
#include "game/arena/leagues/reward_tier.h"
#include "game/backend/contract/server_contract.h"
#include "game/events/i_live_events_manager.h"
#include "game/events/live_events_score_utils.h"
#include "server/content/server_content.h"
#include "server/database/database_service.h"
#include "server/database/tree_store.h"
#include "server/database/user_records.h"
#include "server/functions/function_registry.h"
#include "server/functions/inbox.h"

namespace velmora::server {
namespace {

constexpr size_t MAX_ACTIVITY_BYTES = 2048;
// More than any one action of the game earns.
constexpr int32_t MAX_ACTIVITY_POINTS = 1'000'000;
// A board's score is a 32-bit number in the game.
constexpr int64_t MAX_BOARD_SCORE = std::numeric_limits<int32_t>::max();
// The ranked events whose boards wait to be paid, each an `OpenEvent`. Nobody reads it but the server.
const TreePath OPEN("eventKeep/open");

// What paying an event's board needs: when the event ends, its group, whether guilds rank in it, and its tiers, each
// a `RewardTier`.
struct OpenEvent {
  struct Keys {
    static constexpr char END_TIME[] = "endTime";
    static constexpr char GROUP_ID[] = "groupId";
    static constexpr char GUILD[] = "guild";
    static constexpr char REWARD_TIERS[] = "rewardTiers";
  };
};
using OpenKeys = OpenEvent::Keys;

TreePath Board(const std::string& eventId, const std::string& groupId) {
  return TreePath(ServerContract::Paths::LEAGUES_CYCLES) / LiveEventsScoreUtils::EVENT_LEAGUES_NAME / eventId /
         ServerContract::Paths::Steps::GROUPS / groupId;
}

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
  using Keys = ArenaScoreData::Keys;
  if (!board.contains(rankerId)) board[rankerId] = {{Keys::SCORE, 0}, {Keys::RANK, board.size() + 1}};
  board[rankerId][Keys::SCORE] = std::min(board[rankerId].value(Keys::SCORE, int64_t{0}) + points, MAX_BOARD_SCORE);

  std::vector<std::string> order = QueryFilter{.orderBy = Keys::RANK}.OrderedKeys(board);
  StableSort(order,
             [&](const std::string& a, const std::string& b) { return board[a][Keys::SCORE] > board[b][Keys::SCORE]; });
  for (int32_t rank = 1; const std::string& id : order) {
    Json& entry = board[id];
    const bool hasMoved = std::exchange(entry[ArenaScoreData::Keys::RANK], rank) != rank;
    if (hasMoved || id == rankerId) tree.Set(boardPath / id, entry);
    ++rank;
  }
}

// Points count while the event runs, and in a guild event only for a guild.
bool Count(TreeStore& tree, const LiveEventDataDto& event, const Request& request, int32_t points,
           EventPayouts& payouts) {
  const std::string& userId = request.caller.userId;
  const std::string rankerId =
      event.type == SideQuestType::GuildLiveEvent ? UserRecords::GuildOf(tree, userId) : userId;
  if (request.now < event.startTime || rankerId.empty()) return false;
  AddScore(tree, Board(event.id, event.groupId), rankerId, points);
  if (!event.rewardTiers.empty() && tree.Get(OPEN / event.id).is_null()) {
    tree.Set(OPEN / event.id, {{OpenKeys::END_TIME, event.endTime},
                               {OpenKeys::GROUP_ID, event.groupId},
                               {OpenKeys::GUILD, event.type == SideQuestType::GuildLiveEvent},
                               {OpenKeys::REWARD_TIERS, ToTree(event.rewardTiers)}});
    payouts.Opened(event.endTime);
  }
  return true;
}

// What the tier that holds the place wins; nothing past the last tier.
Json RewardsFor(const Json& tiers, int32_t rank) {
  for (const Json& tier : tiers) {
    const RewardTier range{.ranks = tier.value(RewardTier::Keys::RANKS, "")};
    if (rank >= range.MinRank() && rank <= range.MaxRank()) return tier.value(RewardTier::Keys::REWARDS, Json::array());
  }
  return Json::array();
}

void PayBoard(TreeStore& tree, const std::string& eventId, const Json& open, int64_t now) {
  const std::string groupId = open.value(OpenKeys::GROUP_ID, "");
  const Json board = tree.Get(Board(eventId, groupId));
  if (!board.is_object()) return;
  for (const auto& [rankerId, entry] : board.items()) {
    const int32_t rank = entry.value(ArenaScoreData::Keys::RANK, 0);
    const Json rewards = RewardsFor(open.value(OpenKeys::REWARD_TIERS, Json::array()), rank);
    // A guild's place is paid to each of its members.
    std::vector<std::string> players{rankerId};
    if (open.value(OpenKeys::GUILD, false)) {
      players.clear();
      const Json members =
          tree.Get(TreePath(ServerContract::Paths::GUILDS_EXTENDED) / rankerId / ServerContract::Paths::Steps::MEMBERS);
      if (members.is_object()) {
        for (const auto& [memberId, member] : members.items()) players.push_back(memberId);
      }
    }
    for (const std::string& userId : players) {
      if (!UserRecords::Exists(tree, userId)) continue;
      ArenaMessage message;
      message.type = ArenaMessageType::LeagueEnded;
      message.time = now;
      message.league = LiveEventsScoreUtils::EVENT_LEAGUES_NAME;
      message.cycle = eventId;
      message.score =
          ArenaScoreData(rankerId, static_cast<int32_t>(entry.value(ArenaScoreData::Keys::SCORE, int64_t{0})), rank);
      message.groupingName = groupId;
      LeaveInInbox(tree, userId, "events-" + eventId, message, rewards);
    }
  }
}

}  // namespace

void EventPayouts::Pay(TreeStore& tree, int64_t now) {
  int64_t next = std::numeric_limits<int64_t>::max();
  const Json open = tree.Get(OPEN);
  if (open.is_object()) {
    for (const auto& [eventId, record] : open.items()) {
      const int64_t endTime = record.value(OpenKeys::END_TIME, int64_t{0});
      if (endTime > now) {
        next = std::min(next, endTime);
        continue;
      }
      PayBoard(tree, eventId, record, now);
      tree.Set(OPEN / eventId, nullptr);
    }
  }
  paidAt = now;
  nextEnd = next;
}

void AcceptEventActivities(DatabaseService& database, FunctionRegistry& functions, TreeStore& tree,
                           const ServerContent& content, EventPayouts& payouts) {
  // A game sends an activity for what the player did in a battle or a summon, a few a minute.
  Paces& paces = functions.PaceOfItsOwn("event activities", 20, 5'000);
  database.AcceptAppends(std::string(ServerContract::Paths::EVENTS_ACTIVITIES) + "/*/*", [&](const Request& request,
                                                                                             const TreePath& list) {
    const std::vector<LiveEventDataDto> events = content.EventsAt(request.now);
    const auto event = std::ranges::find(events, list.Keys()[2], &LiveEventDataDto::id);
    // Each listed event has a pace of its own; the names of events that are not listed share one, or a new name
    // would be twenty more.
    const std::string paced = event != events.end() ? list.Keys()[2] : std::string();
    if (!paces.Take(request.caller.userId + "/" + paced, request.now)) RefuseTooFast();
    LiveEventActivityData activity = ReadActivity(request.args);
    activity.counted = event != events.end() && Count(tree, *event, request, activity.scoreToAdd, payouts);
    return ToTree(activity);
  });
}

}  // namespace velmora::server
