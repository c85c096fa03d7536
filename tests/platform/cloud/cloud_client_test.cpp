/*
 * Runs the cloud client against a scripted server in the same process, with the frame loop moving
 * requests, replies and timeouts along. The fixture binds the server into a container, installs
 * the cloud services there and signs in, so its tests begin with a user. Listener events become
 * strings in one observer's list, which a test drains after letting some frames pass. The filter
 * and protocol tests need neither client nor loop: they call the wire parsers directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "core/runtime/runtime.h"
#include "platform/cloud/accounts/cloud_auth.h"
#include "platform/cloud/cloud_storage.h"
#include "platform/cloud/database/cloud_database.h"
#include "platform/cloud/i_remote_config_service.h"
#include "platform/cloud/install_cloud.h"
#include "platform/cloud/transport/cloud_channel.h"
#include "platform/cloud/transport/local_transport.h"
#include "support/fakes/scripted_server.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = DatabaseEventKind;

// The callbacks share one list, so a test checks the order of events across kinds as well as their
// content.
struct Observer : Tracked {
  void OnValue(const DatabaseEvent& event) {
    // A refusal arrives through the same callback as a value and is recorded by its code's wire
    // name.
    seen.push_back(event.error ? std::string(ToWireName(event.error->code)) : event.snapshot.RawJson());
  }
  void OnAdded(const DatabaseEvent& event) { seen.push_back("+" + event.snapshot.Key()); }
  void OnRemoved(const DatabaseEvent& event) { seen.push_back("-" + event.snapshot.Key()); }

  std::vector<std::string> seen;
};

class CloudClientTest : public testing::Test {
 protected:
  CloudClientTest() {
    StartClient();
    loop.Await(Get<CloudAuth>().SignInAnonymously());
  }

  // Called again within a test, this plays a restart of the game: the services are built anew
  // while the server keeps its data. References taken from Get before the call dangle after it.
  void StartClient() {
    // The old client is gone before the new container is made, so the two never exist together.
    container.reset();
    container = std::make_unique<Container>();
    container->BindInstance(server).As<ICloudEndpoint>();
    InstallCloud(*container);
    container->Start();
  }

  template <class T>
  T& Get() {
    return container->Resolve<T>();
  }
  CloudDatabase& Database() { return Get<CloudDatabase>(); }

  // Gives nullopt when the task succeeds. Only a CloudError is turned into a code; another
  // exception passes through and fails the test.
  std::optional<CloudErrorCode> FailureOf(const Task<>& task) {
    try {
      loop.Await(task);
    } catch (const CloudError& error) {
      return error.code;
    }
    return std::nullopt;
  }

  // Lets three frames deliver what is under way, then empties the list, so a call reports only
  // what came since the last one.
  std::vector<std::string> Seen() {
    loop.RunFrames(3);
    return std::exchange(observer.seen, {});
  }

  FrameLoop& loop = FrameLoop::Current();
  // Declared before the container, so it is destroyed after the client that talks to it.
  Ref<ScriptedServer> server = MakeRef<ScriptedServer>();
  std::unique_ptr<Container> container;
  Observer observer;
};

TEST(QueryFilterTest, SelectsAndOrdersChildren) {
  const Json node = Json::parse(R"({"a": {"v": 5}, "b": {"v": 1.5}, "c": {}, "d": {"v": "x"}, "e": {"v": false},
                                    "f": {"v": 5}, "g": 7})");
  const DatabaseQuery byV = DatabaseQuery("n").OrderByChild("v");
  // Children without a "v" come first (c, and g, which is a plain number), then false, numbers and
  // strings; equal values go by key, so a precedes f. A lower bound of 1.0 therefore still lets
  // the string of d through, and the last two of b, a, f are a and f.
  const std::pair<DatabaseQuery, std::string> cases[] = {
      {byV, "cgebafd"},
      {byV.StartAt(1.0), "bafd"},
      {byV.StartAt(1.0).EndAt(5.0).LimitToLast(2), "af"},
      {byV.StartAt(1.0).LimitToFirst(2), "ba"},
      {byV.EqualTo(false), "e"},
      {byV.EqualTo("x"), "d"},
      {byV.EqualTo(2.0), ""},
  };
  for (const auto& [query, expected] : cases) {
    // The filter goes to its wire form and back before it is applied, so a bound or limit lost on
    // the way shows up as wrong keys.
    const QueryFilter received = *QueryFilter::FromWire(query.Filter().ToWire());
    std::string keys;
    for (const DataSnapshot& child : DataSnapshot(query, received.Apply(node)).Children()) keys += child.Key();
    EXPECT_EQ(keys, expected) << query.Filter().ToWire();
  }
}

// A message is read once, into the tree that the general parser would have made of it.
TEST(CloudProtocolTest, AMessageReadsAsTheGeneralParserReadsIt) {
  for (const std::string& text : std::vector<std::string>{
           R"({"id": 7, "op": "db.set", "args": {"path": "users/a", "value": {"b": [1, -2, 2.5, true, null]}}})",
           R"({"whole": [0, -0, 9223372036854775807, -9223372036854775808, 18446744073709551615]})",
           R"({"beyond": [18446744073709551616, -9223372036854775809, 1e300, -1.5E-7, 0.1]})",
           R"({"texts": ["", "plain", "a\"b\\c\/d\b\f\n\r\t", "\u00e9\u4e2d\ud83d\ude00", "é中😀"]})",
           R"({"twice": 1, "twice": 2, "": {"": []}})",
           "{\"save\": \"" + std::string(200'000, 'Q') + "\"}",
       }) {
    const Expected<Json> read = ParseCloudMessage(text);
    ASSERT_TRUE(read) << text;
    const Json expected = Json::parse(text);
    EXPECT_EQ(*read, expected) << text;
    // Equality of Json treats 1 and 1.0 as the same; the dumped text tells an integer from a
    // floating number.
    EXPECT_EQ(read->dump(), expected.dump());
  }
  // A number beyond a double's range, a cut-off UTF-8 sequence, a lone surrogate, a leading zero
  // and text after the end.
  for (const std::string& text :
       {std::string(R"({"a": 1e400})"), std::string("{\"a\": \"\xc3\"}"), std::string(R"({"a": "\ud800"})"),
        std::string(R"({"a": 01})"), std::string(R"({"a": 1} x)")}) {
    EXPECT_FALSE(ParseCloudMessage(text)) << text;
  }
}

TEST(CloudProtocolTest, RefusesMalformedInput) {
  for (const char* query : {"[]", R"({"limitToLast": 0})", R"({"orderBy": 1})", R"({"startAt": {}})", R"({"x": 1})"}) {
    EXPECT_FALSE(QueryFilter::FromWire(Json::parse(query))) << query;
  }
  // Valid JSON, but a message must be an object.
  EXPECT_FALSE(ParseCloudMessage("[1]"));
  // Well-formed too, but nested 100,000 deep, which could exhaust the stack of a parser that
  // recurses for each level.
  EXPECT_FALSE(ParseCloudMessage("{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}"));
  for (const char* address : {"a/b", "s://bucket", "s://bucket/a//b", "s://bucket/a/../b", "s://bucket/a/"}) {
    EXPECT_FALSE(StorageReference::FromAddress(address)) << address;
  }
  EXPECT_EQ(StorageReference::FromAddress("s://bucket/a/b")->path, "a/b");
}

TEST_F(CloudClientTest, AReplyComesOnALaterFrameAndAfterTheDelay) {
  server->Put("a/b", 42);
  // Surplus slashes in a database path are dropped, so this reads "a/b"; a storage address with an
  // empty segment is refused instead.
  const Task<DataSnapshot> read = Database().Get(DatabaseQuery("/a//b/"));
  EXPECT_FALSE(read.IsDone());
  loop.Step();
  EXPECT_EQ(read.Get().AsLong(), 42);

  Get<LocalTransport>().SetDelay(2);
  const Task<DataSnapshot> slow = Database().Get(DatabaseQuery("a"));
  loop.RunFor(1.9);
  EXPECT_FALSE(slow.IsDone());
  loop.RunFor(0.2);
  EXPECT_TRUE(slow.HasSucceeded());
}

TEST_F(CloudClientTest, NoRequestWaitsForEver) {
  LocalTransport& transport = Get<LocalTransport>();
  transport.LoseRequests([](const std::string&) { return true; });
  EXPECT_EQ(FailureOf(Database().Get(DatabaseQuery("a"))), CloudErrorCode::Timeout);
  transport.LoseRequests({});

  // The content alone fills the size limit, so the message around it exceeds it. The request fails
  // without a file reaching the server.
  EXPECT_EQ(FailureOf(Get<CloudStorage>().Put({"a"}, std::string(MAX_CLOUD_MESSAGE_BYTES, 'x'))),
            CloudErrorCode::InvalidRequest);
  EXPECT_THAT(server->files, IsEmpty());

  // Sent while online and still unanswered when the connection goes: it fails at once as
  // unavailable and does not wait for its timeout.
  const Task<> underWay = Database().Get(DatabaseQuery("a"));
  transport.SetOnline(false);
  EXPECT_EQ(FailureOf(underWay), CloudErrorCode::Unavailable);
  EXPECT_EQ(FailureOf(Database().Get(DatabaseQuery("a"))), CloudErrorCode::Unavailable);
}

TEST_F(CloudClientTest, NonsenseFromTheServerIsIgnored) {
  // Broken JSON, a message that is no object, an id of the wrong type, and an id and a listener
  // that nobody holds.
  for (const char* message : {"{", "7", R"({"id": "x"})", R"({"id": 999})", R"({"listener": 999, "value": 1})"}) {
    server->SendToAll(message);
  }
  EXPECT_EQ(FailureOf(Database().Get(DatabaseQuery("a"))), std::nullopt);
}

TEST_F(CloudClientTest, ChildListenersFollowTheWindowOfTheirQuery) {
  const auto window = [] { return DatabaseQuery("chat").OrderByChild("time").LimitToLast(2); };
  server->Put("chat", Json::parse(R"({"a": {"time": 3}, "b": {"time": 2}, "c": {"time": 1}})"));
  Database().Listen(window(), Kind::ChildAdded, &observer, &Observer::OnAdded);
  Database().Listen(window(), Kind::ChildRemoved, &observer, &Observer::OnRemoved);
  // The window holds the two latest times, 2 and 3, and reports them in query order: b before a.
  EXPECT_THAT(Seen(), ElementsAre("+b", "+a"));

  server->Put("chat/d", {{"time", 4}});
  // d, at time 4, pushes b out of the window; the arrival is told before the removal.
  EXPECT_THAT(Seen(), ElementsAre("+d", "-b"));

  server->Put("chat/e", {{"time", 5}});
  // Unlistening before a frame runs keeps "+e" from being told, though e is already written. The
  // removal listener stays and sees a leave.
  Database().Unlisten(window(), Kind::ChildAdded, &observer, &Observer::OnAdded);
  EXPECT_THAT(Seen(), ElementsAre("-a"));
  EXPECT_EQ(server->ListenerCount(), 1u);
}

TEST_F(CloudClientTest, AListenerCatchesUpAfterALostConnectionOrRequest) {
  Get<LocalTransport>().LoseRequests([](const std::string&) { return true; });
  Database().Listen(DatabaseQuery("n"), Kind::Value, &observer, &Observer::OnValue);
  Get<LocalTransport>().LoseRequests({});
  // The listen request was lost, so the wait outlasts its timeout by a second to let the client
  // ask again.
  loop.RunFor(CloudChannel::REQUEST_TIMEOUT_SECONDS + 1);
  EXPECT_THAT(Seen(), ElementsAre(""));

  // The first pass changes n to 1 while offline, so reconnecting brings one event. The second
  // writes the same 1, and catching up stays silent.
  for (const bool changes : {true, false}) {
    Get<LocalTransport>().SetOnline(false);
    server->Put("n", 1);
    EXPECT_THAT(Seen(), IsEmpty());
    Get<LocalTransport>().SetOnline(true);
    EXPECT_EQ(Seen().size(), changes ? 1u : 0u);
  }
}

TEST_F(CloudClientTest, AListenerEndsWithItsOwnerOrARefusal) {
  {
    // Destroyed without unlistening; the server's listener must go all the same.
    Observer gone;
    Database().Listen(DatabaseQuery("n"), Kind::Value, &gone, &Observer::OnValue);
  }
  loop.RunFrames(2);
  EXPECT_EQ(server->ListenerCount(), 0u);

  server->Break(CloudOps::DB_LISTEN, CloudErrorCode::PermissionDenied);
  Database().Listen(DatabaseQuery("n"), Kind::Value, &observer, &Observer::OnValue);
  EXPECT_THAT(Seen(), ElementsAre("permission-denied"));
}

TEST_F(CloudClientTest, TheUserIsRememberedUntilSignedOutOrRejected) {
  loop.Await(Get<CloudAuth>().Link({AuthProviderIds::SOCIAL, "proof"}));
  // The linked user has to outlive the container, since this restart discards the service that
  // signed it in.
  StartClient();
  ASSERT_TRUE(Get<CloudAuth>().CurrentUser());
  EXPECT_TRUE(Get<CloudAuth>().CurrentUser()->HasProvider(AuthProviderIds::SOCIAL));

  Get<CloudAuth>().SignOut();
  StartClient();
  EXPECT_FALSE(Get<CloudAuth>().CurrentUser());

  loop.Await(Get<CloudAuth>().SignInAnonymously());
  // A database reply of unauthenticated signs the user out, not just a refusal from the sign-in
  // itself.
  server->Break(CloudOps::DB_GET, CloudErrorCode::Unauthenticated);
  EXPECT_EQ(FailureOf(Database().Get(DatabaseQuery("a"))), CloudErrorCode::Unauthenticated);
  EXPECT_FALSE(Get<CloudAuth>().CurrentUser());
}

TEST_F(CloudClientTest, FetchedConfigurationCountsOnceItIsActivated) {
  IRemoteConfigService& config = Get<IRemoteConfigService>();
  config.SetDefaults({{"delay", int64_t{60}}, {"ads", true}});
  server->config = {{"delay", 5}, {"name", "x"}};
  ASSERT_TRUE(loop.Await(config.Fetch(100)));
  // Still the default: the fetched 5 replaces 60 only on activation. "ads", which the server does
  // not send, keeps its default afterwards.
  EXPECT_EQ(config.GetLong("delay"), 60);
  config.Activate();
  EXPECT_EQ(config.GetLong("delay"), 5);
  EXPECT_EQ(config.GetString("name"), "x");
  EXPECT_TRUE(config.GetBool("ads"));
  EXPECT_FALSE(config.GetBool("unknown"));

  server->Break(CloudOps::FETCH_CONFIG, CloudErrorCode::Internal);
  // With the server failing, 100 is still met by the earlier fetch, while 0 forces a new request,
  // which fails.
  EXPECT_TRUE(loop.Await(config.Fetch(100)));
  EXPECT_FALSE(loop.Await(config.Fetch(0)));
}

}  // namespace
}  // namespace velmora
