#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/build_paths.h"
#include "core/time/manual_clock.h"
#include "core/time/timestamps.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "server/content/battle_rules.h"
#include "server/database/tree_store.h"
#include "server/game_server.h"
#include "server/test_store.h"
#include "support/log_capture.h"

namespace velmora::server {

// A client that speaks the protocol by hand, and so can say what the game never would.
class Peer {
 public:
  explicit Peer(GameServer& server)
      : connection(server.Connect([this](const std::string& text) {
          const Json message = Json::parse(text);
          (message.contains("id") ? replies : events).push_back(message);
          heard.push_back(message);
        })) {
    // Both stay empty when the sign-in is refused.
    const Json session = Ask(CloudOps::SIGN_IN_ANONYMOUSLY);
    if (!session.is_object()) return;
    token = session["token"];
    id = session["user"]["id"];
  }

  Json Send(const std::string& text) {
    replies.clear();
    connection->Receive(ParseCloudMessage(text));
    EXPECT_EQ(replies.size(), 1u);
    return replies.at(0);
  }

  // The result, or the error's code.
  Json Ask(const char* op, const Json& args = Json::object()) {
    Json reply = Exchange(op, args);
    return reply.contains("error") ? reply["error"]["code"] : reply["result"];
  }

  // The function's reply, or the number of its refusal.
  Json Call(const std::string& name, const Json& data = Json::object()) {
    Json reply = Exchange(CloudOps::CALL_FUNCTION, {{"name", "main-" + name}, {"data", data}});
    if (!reply.contains("error")) return reply["result"]["data"];
    const Json& error = reply["error"];
    return error["code"] == "function-failed" ? Json::parse(error["message"].get<std::string>())["code"]
                                              : error["code"];
  }

  // The value, or the error's code.
  Json Read(const std::string& path, const Json& query = nullptr) {
    Json result = Ask(CloudOps::DB_GET, {{"path", path}, {"query", query}});
    return result.is_object() ? result["value"] : result;
  }

  // Hands the server a request without waiting for its reply, as one of many served together.
  void Post(int64_t requestId, const char* op, const Json& args = Json::object()) {
    connection->Receive(
        ParseCloudMessage(Json{{"id", requestId}, {"op", op}, {"token", token}, {"args", args}}.dump()));
  }
  void PostCall(int64_t requestId, const std::string& name, const Json& data = Json::object()) {
    Post(requestId, CloudOps::CALL_FUNCTION, {{"name", "main-" + name}, {"data", data}});
  }

  Json SaveRecord(const std::string& name, const Json& changes = Json::object()) {
    Json data = {{"name", name},        {"power", 10},          {"totalArmyPower", 20}, {"pushToken", "push"},
                 {"facebookId", "soc"}, {"appsflyerId", "att"}, {"characters", "[]"}};
    data.update(changes);
    return Call("users-updateUserData", data);
  }

  std::string token;
  std::string id;
  std::vector<Json> events;
  // Replies and events, in the order they came.
  std::vector<Json> heard;

 private:
  Json Exchange(const char* op, const Json& args) {
    return Send(Json{{"id", 1}, {"op", op}, {"token", token}, {"args", args}}.dump());
  }

  std::vector<Json> replies;
  std::unique_ptr<ICloudConnection> connection;
};

inline const Json DONE = Json::object();
inline const Json DENIED = "permission-denied";
inline const Json INVALID = "invalid-request";
inline const Json NOT_FOUND = "not-found";

// Empty content, but for those files.
inline ServerContent LoadWith(const std::map<std::string, std::string>& files) {
  const std::filesystem::path folder = Folders::Data() / "content";
  const auto write = [&](const std::string& name, const std::string& text) {
    Files::WriteAtomically(folder / name, text).OrThrow();
  };
  write("remote_config.json", "{}");
  write("arena_bots.json", "{}");
  for (const std::string list : {"sales", "offers", "events", "featured_heroes", "seasons", "arena_cycles",
                                 "arena_tiers", "leagues", "guild_campaigns"})
    write(list + ".json", "[]");
  for (const auto& [name, text] : files) write(name, text);
  return ServerContent::Load(folder);
}

// The real server with two signed-in users.
class WireTest : public testing::Test {
 protected:
  explicit WireTest(ServerContent content = {}) : server(store.Open(), std::move(content)) {
    server.Functions().Add("seed", [](const FunctionCall& call) {
      call.tree.Set(TreePath(call.params.Text("path")), call.params.Value("value"));
      return DONE;
    });
  }
  ~WireTest() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }
  void SetUp() override {
    if (PlaysOnPostgres() && !TestCluster()) GTEST_SKIP() << NO_CLUSTER;
  }

  static std::filesystem::path File() { return Folders::Data() / "server.db"; }
  void Seed(const std::string& path, const Json& value) {
    ASSERT_EQ(ann.Call("seed", {{"path", path}, {"value", value}}), DONE);
  }
  // What the store holds at that place, read past the access rules, for what only the server reads.
  Json Kept(const std::string& path) const {
    const std::unique_ptr<Store> opened = store.Open();
    Json value;
    opened->Transact([&] { value = TreeStore(*opened).Get(TreePath(path)); });
    return value;
  }
  int64_t Now() const { return ToTimestamp(clock.Now()); }

  LogCapture log;
  // The game's rules, as a server outside a game holds them: a player's power is weighed by them.
  const BattleRules rules{BuildPaths::ContentDir()};
  ManualClock clock{DateTime(2024, 3, 13, 12)};
  TestStore store{File()};
  GameServer server;
  Peer ann{server};
  Peer bob{server};
};

}  // namespace velmora::server
