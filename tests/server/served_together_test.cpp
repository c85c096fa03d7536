#include <nlohmann/json.hpp>

#include "game/backend/gateway/error_codes.h"
#include "server/wire_test.h"

namespace velmora::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Requests that wait for the server are served in one transaction, each in a savepoint of its own.
class ServedTogetherTest : public WireTest {
 protected:
  ServedTogetherTest() {
    server.Functions().Add("writeThenRefuse", [](const FunctionCall& call) -> Json {
      call.tree.Set(TreePath(call.params.Text("path")), call.params.Value("value"));
      Refuse(ErrorCodes::Maps::ShieldedTile, "Shielded");
    });
    // Adds one to the count at the path and gives what it found there.
    server.Functions().Add("count", [](const FunctionCall& call) {
      const TreePath path(call.params.Text("path"));
      const Json found = call.tree.Get(path);
      const int64_t count = found.is_null() ? 0 : found.get<int64_t>();
      call.tree.Set(path, count + 1);
      return Json{{"found", count}};
    });
    ann.heard.clear();
    bob.heard.clear();
  }

  static Json Reply(int64_t id, const Json& data) { return {{"id", id}, {"result", {{"data", data}}}}; }
};

TEST_F(ServedTogetherTest, ARequestThatFailsAmongOthersIsUndoneAloneAndAnsweredWithItsFailure) {
  bob.Ask(CloudOps::DB_LISTEN, {{"listener", 7}, {"path", "maps"}});
  bob.heard.clear();
  server.ServeTogether([&] {
    ann.PostCall(1, "seed", {{"path", "maps/a"}, {"value", 1}});
    ann.PostCall(2, "writeThenRefuse", {{"path", "maps/b"}, {"value", 2}});
    ann.PostCall(3, "seed", {{"path", "maps/c"}, {"value", 3}});
    // Nothing leaves before all of it is committed.
    EXPECT_THAT(ann.heard, IsEmpty());
    EXPECT_THAT(bob.heard, IsEmpty());
  });
  ASSERT_EQ(ann.heard.size(), 3u);
  EXPECT_EQ(ann.heard[0], Reply(1, DONE));
  EXPECT_EQ(ann.heard[1]["id"], 2);
  EXPECT_EQ(Json::parse(ann.heard[1]["error"]["message"].get<std::string>())["code"], ErrorCodes::Maps::ShieldedTile);
  EXPECT_EQ(ann.heard[2], Reply(3, DONE));
  EXPECT_EQ(ann.Read("maps"), Json({{"a", 1}, {"c", 3}}));
  // Each good request's listeners hear of it, and of nothing that was undone.
  EXPECT_THAT(bob.heard, ElementsAre(Json({{"listener", 7}, {"value", {{"a", 1}}}}),
                                     Json({{"listener", 7}, {"value", {{"a", 1}, {"c", 3}}}})));
}

TEST_F(ServedTogetherTest, RequestsOnOneRecordSeeEachOthersWritesInTurn) {
  server.ServeTogether([&] {
    ann.PostCall(1, "count", {{"path", "maps/count"}});
    bob.PostCall(2, "count", {{"path", "maps/count"}});
    ann.PostCall(3, "count", {{"path", "maps/count"}});
    ann.Post(4, CloudOps::DB_GET, {{"path", "maps/count"}});
  });
  EXPECT_THAT(ann.heard, ElementsAre(Reply(1, {{"found", 0}}), Reply(3, {{"found", 2}}),
                                     Json({{"id", 4}, {"result", {{"value", 3}}}})));
  EXPECT_THAT(bob.heard, ElementsAre(Reply(2, {{"found", 1}})));
  EXPECT_EQ(bob.Read("maps/count"), 3);
}

// As if each had been served alone: a listener made among the requests answers with what it saw and then hears of
// what came after it, and a writer hears of its write before its reply.
TEST_F(ServedTogetherTest, EachConnectionHearsItsRepliesAndEventsInTheOrderTheyWereMade) {
  server.ServeTogether([&] {
    ann.PostCall(1, "seed", {{"path", "maps/a"}, {"value", 1}});
    bob.Post(2, CloudOps::DB_LISTEN, {{"listener", 5}, {"path", "maps"}});
    ann.Post(3, CloudOps::DB_LISTEN, {{"listener", 6}, {"path", "maps/a"}});
    ann.PostCall(4, "seed", {{"path", "maps/a"}, {"value", 2}});
  });
  EXPECT_THAT(bob.heard, ElementsAre(Json({{"id", 2}, {"result", {{"value", {{"a", 1}}}}}}),
                                     Json({{"listener", 5}, {"value", {{"a", 2}}}})));
  EXPECT_THAT(ann.heard, ElementsAre(Reply(1, DONE), Json({{"id", 3}, {"result", {{"value", 1}}}}),
                                     Json({{"listener", 6}, {"value", 2}}), Reply(4, DONE)));
}

}  // namespace
}  // namespace velmora::server
