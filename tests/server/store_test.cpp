// What the server keeps, the same in each of its stores: SQLite's file and a PostgreSQL database.

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "game/backend/contract/server_contract.h"
#include "platform/folders.h"
#include "server/database/tree_store.h"
#include "server/raw_client.h"
#include "server/server_process.h"
#include "server/store/store_copy.h"
#include "server/test_store.h"

namespace velmora::server {
namespace {

using testing::ElementsAre;

class StoreTest : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (GetParam() == "postgresql") {
      if (!TestCluster()) GTEST_SKIP() << NO_CLUSTER;
      schema.emplace();
    }
    store = Open();
  }

  std::unique_ptr<Store> Open() const {
    if (schema) return std::make_unique<PostgresStore>(schema->Address());
    return std::make_unique<SqliteStore>(Folders::Data() / "store.db");
  }

  std::optional<TestSchema> schema;
  std::unique_ptr<Store> store;
};

std::vector<std::string> Names(const std::vector<Store::Leaf>& leaves) {
  std::vector<std::string> names;
  for (const Store::Leaf& leaf : leaves) names.push_back(leaf.name);
  return names;
}

// Names sort as bytes, the highest byte past every text; a value holds any bytes, and an empty one is not none.
TEST_P(StoreTest, LeavesSortAsBytesAndKeepEveryByteOfTheirValues) {
  const std::string bytes = std::string("\0\x01\xff", 3) + "'); DROP TABLE leaves; --";
  store->Transact([&] {
    for (const char* name : {"a/b/", "a/", "a/\xc3\xa9/", "a-b/", "ab/", "b/"}) store->InsertLeaf(name, name);
    store->InsertLeaf("a/z/", bytes);
    store->InsertLeaf("a/empty/", "");
  });
  store->Transact([&] {
    EXPECT_THAT(Names(store->Leaves("a/", "a/\xff")), ElementsAre("a/", "a/b/", "a/empty/", "a/z/", "a/\xc3\xa9/"));
    EXPECT_EQ(store->Leaves("a/z/", "a/z/\xff").at(0).value, bytes);
    EXPECT_EQ(store->Leaves("a/empty/", "a/empty/\xff").at(0).value, "");
    EXPECT_TRUE(store->HasLeaves("a-", "a."));
    EXPECT_FALSE(store->HasLeaves("c/", "c/\xff"));
    EXPECT_TRUE(store->DeleteLeaf("a/b/"));
    EXPECT_FALSE(store->DeleteLeaf("a/b/"));
    store->DeleteLeaves("a/", "a/\xff");
    EXPECT_THAT(Names(store->Leaves("", "\xff")), ElementsAre("a-b/", "ab/", "b/"));
    // A write's failure may come only at the end of its transaction, but within it.
    EXPECT_ANY_THROW(store->Transact([&] { store->InsertLeaf("b/", "again"); }));
  });
}

// A failure undoes all of its transaction, and within another only its own part, which the outer one then commits
// without it; what was committed is there once the store is opened again, and a counter goes on from where it was.
TEST_P(StoreTest, ATransactionKeepsAllOrNothingAndWhatIsCommittedOutlivesTheConnection) {
  EXPECT_THROW(store->Transact([&] {
    store->InsertLeaf("lost/", "1");
    throw std::runtime_error("no");
  }),
               std::runtime_error);
  store->Transact([&] {
    EXPECT_EQ(store->NextCount("push"), 1);
    store->InsertLeaf("kept/", "1");
    EXPECT_ANY_THROW(store->Transact([&] {
      store->InsertLeaf("undone/", "1");
      store->InsertLeaf("kept/", "again");
    }));
    EXPECT_EQ(store->NextCount("push"), 2);
    EXPECT_EQ(store->NextCount("other"), 1);
  });
  store.reset();
  store = Open();
  store->Transact([&] {
    EXPECT_THAT(Names(store->Leaves("", "\xff")), ElementsAre("kept/"));
    EXPECT_EQ(store->NextCount("push"), 3);
  });
}

TEST_P(StoreTest, SessionsAndCredentialsBelongToOneUserEach) {
  store->Transact([&] {
    store->OpenSession("s1", "ann");
    store->AddCredential("social", "hash-a", "ann");
    store->AddCredential("openid", "hash-b", "ann");
    EXPECT_EQ(store->SessionUser("s1"), "ann");
    EXPECT_EQ(store->SessionUser("s2"), std::nullopt);
    EXPECT_EQ(store->CredentialOwner("social", "hash-a"), "ann");
    EXPECT_EQ(store->CredentialOwner("social", "hash-b"), std::nullopt);
    EXPECT_TRUE(store->HasCredential("ann", "openid"));
    EXPECT_FALSE(store->HasCredential("bob", "openid"));
    EXPECT_THAT(store->Providers("ann"), ElementsAre("openid", "social"));
  });
  // One credential of a provider a user, and one user a credential.
  EXPECT_ANY_THROW(store->Transact([&] { store->AddCredential("social", "hash-c", "ann"); }));
  EXPECT_ANY_THROW(store->Transact([&] { store->AddCredential("social", "hash-a", "bob"); }));
  store->Transact([&] {
    EXPECT_TRUE(store->RemoveCredential("ann", "social"));
    EXPECT_FALSE(store->RemoveCredential("ann", "social"));
    store->CloseSession("s1");
    EXPECT_EQ(store->SessionUser("s1"), std::nullopt);
    EXPECT_THAT(store->Providers("ann"), ElementsAre("openid"));
  });
}

TEST_P(StoreTest, AFolderCountsItsFilesAndTheirBytesButTheOneReplaced) {
  store->Transact([&] {
    store->PutFile("u/ann/a", "{}", "12345");
    store->PutFile("u/ann/b", "{}", std::string(1000, 'x'));
    store->PutFile("u/ann0", "{}", "elsewhere");
    store->PutFile("u/ann/a", R"({"v":2})", "123");
    const Store::Usage kept = store->FilesBetween("u/ann/", "u/ann0", "u/ann/b");
    EXPECT_EQ(kept.files, 1u);
    EXPECT_EQ(kept.bytes, 3u);
    EXPECT_EQ(store->FilesBetween("u/bob/", "u/bob0", "").files, 0u);
    EXPECT_EQ(store->FileData("u/ann/a"), "123");
    EXPECT_EQ(store->FileMetadata("u/ann/a"), R"({"v":2})");
    store->SetFileMetadata("u/ann/a", R"({"v":3})");
    EXPECT_EQ(store->FileMetadata("u/ann/a"), R"({"v":3})");
    EXPECT_TRUE(store->HasFile("u/ann/b"));
    EXPECT_TRUE(store->DeleteFile("u/ann/b"));
    EXPECT_FALSE(store->DeleteFile("u/ann/b"));
    EXPECT_FALSE(store->HasFile("u/ann/b"));
    EXPECT_EQ(store->FileData("u/ann/b"), std::nullopt);
  });
}

// A copy holds every row of every table, also past the pages it reads them in, byte for byte; a store that holds
// anything is not copied into.
TEST_P(StoreTest, ACopyHoldsEveryRowOfEveryTableAndGoesOnlyIntoAnEmptyStore) {
  const std::string bytes = std::string("\0\x01\xff", 3) + "'); DROP TABLE files; --";
  store->Transact([&] {
    for (int i = 0; i < 600; ++i) store->InsertLeaf("users/" + std::to_string(i) + "\xc3\xa9/", bytes);
    for (int i = 0; i < 3; ++i) store->NextCount("pushes");
    store->OpenSession("session", "ann");
    store->AddCredential("social", bytes, "ann");
    for (int i = 0; i < 300; ++i) store->PutFile("UserSaveFiles/ann/" + std::to_string(i), "{}", bytes);
  });
  SqliteStore copy(Folders::Data() / "copy.db");
  EXPECT_THAT(CopyStore(*store, copy), ElementsAre(600, 1, 1, 1, 300));
  copy.Transact([&] {
    EXPECT_EQ(Names(copy.Leaves("", "\xff")), Names(store->Leaves("", "\xff")));
    EXPECT_EQ(copy.Leaves("users/7\xc3\xa9/", "users/7\xc3\xa9/\xff").at(0).value, bytes);
    EXPECT_EQ(copy.NextCount("pushes"), 4);
    EXPECT_EQ(copy.SessionUser("session"), "ann");
    EXPECT_EQ(copy.CredentialOwner("social", bytes), "ann");
    const Store::Usage files = copy.FilesBetween("UserSaveFiles/ann/", "UserSaveFiles/ann/\xff", "");
    EXPECT_EQ(files.files, 300u);
    EXPECT_EQ(files.bytes, 300 * bytes.size());
    EXPECT_EQ(copy.FileData("UserSaveFiles/ann/299"), bytes);
  });
  EXPECT_THROW(CopyStore(*store, copy), StoreRefused);
  EXPECT_THROW(CopyStore(copy, *store), StoreRefused);
}

// A leaf above what the tree writes is taken away, and is among the changes taken before the commit, as the place it
// stood; a part undone before it is not, and leaves nothing.
TEST_P(StoreTest, ALeafAboveWhatTheTreeWritesIsAmongItsChanges) {
  TreeStore tree(*store);
  store->Transact([&] {
    tree.Set(TreePath("a"), 1);
    tree.Set(TreePath("p"), 5);
  });
  tree.TakeChanges();
  std::vector<std::string> changed;
  store->Transact([&] {
    EXPECT_THROW(store->Transact([&] {
      tree.Set(TreePath("p/n"), 3);
      throw std::runtime_error("undone");
    }),
                 std::runtime_error);
    tree.TakeChanges();
    tree.Update(TreePath("a/b"), {{"x", 1}, {"y", 2}});
    for (const TreePath& change : tree.TakeChanges()) changed.push_back(change.Text());
  });
  EXPECT_THAT(changed, testing::UnorderedElementsAre("a", "a/b/x", "a/b/y"));
  store->Transact([&] { EXPECT_EQ(tree.Get(TreePath()), Json::parse(R"({"a": {"b": {"x": 1, "y": 2}}, "p": 5})")); });
}

// What the server worked out of a file is kept while the file stands as it was, across transactions: forgotten when
// the file is written or deleted, and with a transaction that wrote a file and was rolled back, in which it may have
// been worked out of what was undone.
TEST_P(StoreTest, WhatIsRememberedOfAFileLastsUntilTheFileChanges) {
  store->Transact([&] { store->PutFile("saves/ann", "{}", "1"); });
  const auto remembered = [&](const char* path) {
    const int* value = store->Remembered<int>(path);
    return value ? *value : 0;
  };
  store->Remember("saves/ann", 1);
  store->Remember("saves/bob", 2);
  store->Transact([&] { store->PutFile("saves/cid", "{}", "3"); });
  EXPECT_EQ(remembered("saves/ann"), 1);
  EXPECT_EQ(store->Remembered<std::string>("saves/ann"), nullptr);
  store->Transact([&] { store->PutFile("saves/ann", "{}", "11"); });
  EXPECT_EQ(remembered("saves/ann"), 0);
  EXPECT_EQ(remembered("saves/bob"), 2);
  store->Transact([&] { EXPECT_FALSE(store->DeleteFile("saves/bob")); });
  EXPECT_EQ(remembered("saves/bob"), 0);

  // Worked out within a transaction of what it wrote, and rolled back with it; or with a part of it.
  store->Remember("saves/bob", 2);
  EXPECT_ANY_THROW(store->Transact([&] {
    store->PutFile("saves/ann", "{}", "12");
    store->Remember("saves/ann", 12);
    throw std::runtime_error("undone");
  }));
  EXPECT_EQ(remembered("saves/ann"), 0);
  EXPECT_EQ(remembered("saves/bob"), 0);
  store->Transact([&] {
    EXPECT_ANY_THROW(store->Transact([&] {
      store->PutFile("saves/ann", "{}", "13");
      store->Remember("saves/ann", 13);
      throw std::runtime_error("undone");
    }));
  });
  EXPECT_EQ(remembered("saves/ann"), 0);
  // A failure in a transaction that wrote no file forgets nothing.
  store->Remember("saves/ann", 11);
  EXPECT_ANY_THROW(store->Transact([&] { throw std::runtime_error("undone"); }));
  EXPECT_EQ(remembered("saves/ann"), 11);
  store->Transact([&] { EXPECT_EQ(store->FileData("saves/ann"), "11"); });
}

INSTANTIATE_TEST_SUITE_P(EachStore, StoreTest, testing::Values("sqlite", "postgresql"),
                         [](const testing::TestParamInfo<std::string>& store) { return store.param; });

// The server makes its tables on a new database, finds them on the next start, and will not serve those of a later
// version than it knows.
TEST(PostgresStoreTest, MakesItsTablesOnceAndRefusesThoseOfALaterVersion) {
  if (!TestCluster()) GTEST_SKIP() << NO_CLUSTER;
  const TestSchema schema;
  PostgresStore(schema.Address()).Transact([] {});
  {
    PostgresStore again(schema.Address());
    again.Transact([&] { again.InsertLeaf("a/", "1"); });
  }
  {
    PostgresStore later(schema.Address());
    later.Transact([&] { EXPECT_EQ(later.Leaves("", "\xff").size(), 1u); });
  }
  schema.Command("UPDATE " + schema.Name() + ".schema_version SET version = version + 1");
  EXPECT_THROW(PostgresStore{schema.Address()}, StoreRefused);
  EXPECT_THROW(PostgresStore("host=/nonexistent-folder dbname=none connect_timeout=1"), StoreTrouble);
}

// A file written through one server is forgotten by another, of what it worked out of it, once it reads the changes
// of the others; the line that says so is the store's own and none of the server's changes.
TEST(PostgresStoreTest, AFileWrittenOnOneServerIsForgottenOnTheOthers) {
  if (!TestCluster()) GTEST_SKIP() << NO_CLUSTER;
  const TestSchema schema;
  PostgresStore writing(schema.Address());
  PostgresStore other(schema.Address());
  other.Remember("saves/ann", 1);
  other.Remember("saves/bob", 2);
  writing.Transact([&] {
    writing.PutFile("saves/ann", "{}", "new");
    writing.InsertLeaf("users/ann/", "1");
    writing.NoteChange("users/ann\n");
  });
  writing.Transact([&] { EXPECT_FALSE(writing.DeleteFile("saves/cid")); });
  EXPECT_NE(other.Remembered<int>("saves/ann"), nullptr);
  EXPECT_THAT(other.OthersChanges(), ElementsAre("users/ann\n"));
  EXPECT_EQ(other.Remembered<int>("saves/ann"), nullptr);
  EXPECT_NE(other.Remembered<int>("saves/bob"), nullptr);
  // Its own are no news to the server that wrote them.
  writing.Remember("saves/ann", 3);
  EXPECT_THAT(writing.OthersChanges(), ElementsAre());
  EXPECT_NE(writing.Remembered<int>("saves/ann"), nullptr);
}

// Each statement is prepared once on its connection; one whose preparation was skipped after a failure in the same
// transaction is prepared again when it is next sent.
TEST(PostgresStoreTest, AStatementIsPreparedAgainWhereItsPreparationWasSkipped) {
  if (!TestCluster()) GTEST_SKIP() << NO_CLUSTER;
  const TestSchema schema;
  PostgresStore store(schema.Address());
  store.Transact([&] {
    store.InsertLeaf("a/", "1");
    store.PutFile("f", "{}", "1");
  });
  EXPECT_ANY_THROW(store.Transact([&] {
    store.InsertLeaf("a/", "again");
    store.SetCount("pushes", 7);
    store.FileMetadata("f");
  }));
  store.Transact([&] {
    store.SetCount("pushes", 7);
    EXPECT_EQ(store.NextCount("pushes"), 8);
    EXPECT_EQ(store.FileMetadata("f"), "{}");
    EXPECT_EQ(store.FileData("f"), "1");
    EXPECT_THAT(Names(store.Leaves("", "\xff")), ElementsAre("a/"));
  });
}

// Two servers' connections to one database each raise one count, reading it and writing it back: every raise counts
// and none fails, as if one server had served them all in turn.
TEST(PostgresStoreTest, TwoServersOnOneDatabaseServeEachTransactionInTurn) {
  if (!TestCluster()) GTEST_SKIP() << NO_CLUSTER;
  const TestSchema schema;
  constexpr int RAISES = 300;
  std::atomic<int> failures = 0;
  const auto raise = [&] {
    PostgresStore store(schema.Address());
    TreeStore tree(store);
    for (int i = 0; i < RAISES; ++i) {
      try {
        store.Transact([&] {
          const Json count = tree.Get(TreePath("count"));
          tree.Set(TreePath("count"), (count.is_null() ? 0 : count.get<int>()) + 1);
        });
      } catch (const std::exception&) {
        ++failures;
      }
    }
  };
  std::thread first(raise);
  std::thread second(raise);
  first.join();
  second.join();
  EXPECT_EQ(failures, 0);
  PostgresStore store(schema.Address());
  store.Transact([&] { EXPECT_EQ(TreeStore(store).Get(TreePath("count")), 2 * RAISES); });
}

// Servers take the places that their transactions read and write, not the world: one of another place goes on while
// a place is held, one that reads the held place waits for it and sees what was written there, and one that comes to
// the held place out of the order of their names, after one of its own, is turned back to be done again alone, which
// waits for everything under way and then sees it.
TEST(PostgresStoreTest, TransactionsOfOtherPlacesGoOnSideBySideAndOneOutOfOrderIsDoneAgainAlone) {
  if (!TestCluster()) GTEST_SKIP() << NO_CLUSTER;
  const TestSchema schema;
  PostgresStore holding(schema.Address());
  PostgresStore other(schema.Address());
  TreeStore held(holding);
  TreeStore tree(other);
  const TreePath b("guilds/base/b");
  const TreePath c("guilds/base/c");
  std::promise<void> taken;
  std::promise<void> letGo;
  std::thread holder([&] {
    holding.Transact([&] {
      held.Set(b, 10);
      // A read waits for all that was sent before it, the place taken with it.
      held.Get(b);
      taken.set_value();
      letGo.get_future().wait();
    });
  });
  taken.get_future().wait();
  // Within seconds, where the world's lock would wait for good.
  const auto within = [](std::future<void>& done) {
    return done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  };
  std::future<void> beside = std::async(std::launch::async, [&] { other.Transact([&] { tree.Set(c, 1); }); });
  EXPECT_TRUE(within(beside));
  beside.get();
  EXPECT_THROW(other.Transact([&] {
    tree.Set(c, 2);
    tree.Set(c, tree.Get(b));
  }),
               StoreRetry);
  Json seen;
  std::future<void> alone = std::async(std::launch::async, [&] {
    other.Transact([&] {
      tree.Set(c, 2);
      seen = tree.Get(b);
    });
  });
  letGo.set_value();
  holder.join();
  ASSERT_TRUE(within(alone));
  alone.get();
  EXPECT_EQ(seen, 10);
  other.Transact([&] { EXPECT_EQ(tree.Get(c), 2); });
}

// A world in a schema of its own takes its places apart from another world's of the same names: advisory locks are
// the database's, and the tests' worlds, side by side in one cluster, once found each other's and were done again.
TEST(PostgresStoreTest, AWorldInItsOwnSchemaNeverWaitsOnTheSamePlaceOfAnother) {
  if (!TestCluster()) GTEST_SKIP() << NO_CLUSTER;
  const TestSchema first;
  const TestSchema second;
  PostgresStore holding(first.Address());
  PostgresStore other(second.Address());
  TreeStore held(holding);
  TreeStore tree(other);
  const TreePath b("guilds/base/b");
  const TreePath c("guilds/base/c");
  holding.Transact([&] {
    held.Set(b, 10);
    held.Get(b);
    // Out of order in the other world would be done again, were its place "b" the first world's.
    EXPECT_NO_THROW(other.Transact([&] {
      tree.Set(c, 1);
      tree.Set(c, tree.Get(b));
    }));
  });
  other.Transact([&] { EXPECT_EQ(tree.Get(c), Json()); });
}

// `velmora-server --database` serves its world from PostgreSQL, on as many workers as it is told, and a server
// started again on it, on as many as it chooses, finds every player and file there.
TEST(PostgresStoreTest, TheServerProgramServesAWorldFromPostgresqlAndFindsItAgainAfterARestart) {
  if (!TestCluster()) GTEST_SKIP() << NO_CLUSTER;
  const TestSchema schema;
  const std::vector<std::string> arguments = {"--database", schema.Uri(), "--port", "0"};
  std::string token;
  std::string userId;
  {
    std::vector<std::string> three = arguments;
    three.insert(three.end(), {"--workers", "3"});
    const auto server = ServerProcess::With(three);
    EXPECT_THAT(server->Printed(), testing::Not(testing::HasSubstr(schema.Uri())));
    EXPECT_THAT(server->Printed(), testing::HasSubstr("3 requests at a time"));
    RawClient ann(server->Port());
    ann.Handshake();
    const Json session = ann.Ask(CloudOps::SIGN_IN_ANONYMOUSLY)["result"];
    token = session["token"];
    userId = session["user"]["id"];
    ann.token = token;
    const Json put =
        ann.Ask(CloudOps::STORAGE_PUT,
                {{"path", "UserSaveFiles/" + userId + "/save"}, {"data", "c2F2ZQ=="}, {"metadata", Json::object()}});
    EXPECT_EQ(put, Json({{"id", 1}, {"result", Json::object()}}));
    EXPECT_EQ(server->Stop(SIGTERM), 0);
  }
  const auto server = ServerProcess::With(arguments);
  RawClient again(server->Port());
  again.Handshake();
  again.token = token;
  EXPECT_EQ(again.Ask(CloudOps::USER)["result"]["user"]["id"], userId);
  const Json url = again.Ask(CloudOps::STORAGE_GET_DOWNLOAD_URL, {{"path", "UserSaveFiles/" + userId + "/save"}});
  EXPECT_EQ(again.Ask(CloudOps::WEB_GET, {{"url", url["result"]["url"]}})["result"]["data"], "c2F2ZQ==");
}

// `velmora-server --copy-to` moves the world of a server.db into an empty PostgreSQL database: a server on that
// database knows each player by the token they kept, with their records and files; the database is not copied into
// twice.
TEST(PostgresStoreTest, CopyToMovesEveryPlayerAndFileOfAServerFileIntoAnEmptyDatabase) {
  if (!TestCluster()) GTEST_SKIP() << NO_CLUSTER;
  const TestSchema schema;
  const std::filesystem::path folder = Folders::Data() / "world";
  struct Player {
    std::string token;
    std::string id;
  };
  std::vector<Player> players;
  {
    ServerProcess server(folder, 0);
    for (int i = 0; i < 3; ++i) {
      RawClient player(server.Port());
      player.Handshake();
      const Json session = player.Ask(CloudOps::SIGN_IN_ANONYMOUSLY)["result"];
      player.token = session["token"];
      players.push_back({session["token"], session["user"]["id"]});
      const std::string& id = players.back().id;
      ASSERT_EQ(player.Ask(CloudOps::DB_SET, {{"path", "users/prefs/" + id + "/sound"}, {"value", i % 2 == 0}}),
                Json({{"id", 1}, {"result", Json::object()}}));
      const Json put = player.Ask(CloudOps::STORAGE_PUT, {{"path", "UserSaveFiles/" + id + "/save"},
                                                          {"data", "c2F2ZQ=="},
                                                          {"metadata", {{"actions", std::to_string(i)}}}});
      ASSERT_EQ(put, Json({{"id", 1}, {"result", Json::object()}}));
    }
    ASSERT_EQ(server.Stop(SIGTERM), 0);
  }
  const std::vector<std::string> copy = {"--data-dir", folder.string(), "--copy-to", schema.Uri()};
  const auto [copied, said] = ServerProcess::RunToEnd(copy);
  ASSERT_EQ(copied, 0) << said;
  const auto [again, refused] = ServerProcess::RunToEnd(copy);
  EXPECT_EQ(again, 1);
  EXPECT_THAT(refused, testing::HasSubstr("already holds a world"));
  EXPECT_THAT(refused, testing::Not(testing::HasSubstr(schema.Uri())));

  const auto server = ServerProcess::With({"--database", schema.Uri(), "--port", "0"});
  for (size_t i = 0; i < players.size(); ++i) {
    RawClient player(server->Port());
    player.Handshake();
    player.token = players[i].token;
    const std::string& id = players[i].id;
    EXPECT_EQ(player.Ask(CloudOps::USER)["result"]["user"]["id"], id);
    EXPECT_EQ(player.Ask(CloudOps::DB_GET, {{"path", "users/prefs/" + id}})["result"]["value"],
              Json({{"sound", i % 2 == 0}}));
    const std::string save = "UserSaveFiles/" + id + "/save";
    EXPECT_EQ(player.Ask(CloudOps::STORAGE_GET_METADATA, {{"path", save}})["result"]["metadata"]["actions"],
              std::to_string(i));
    const Json url = player.Ask(CloudOps::STORAGE_GET_DOWNLOAD_URL, {{"path", save}});
    EXPECT_EQ(player.Ask(CloudOps::WEB_GET, {{"url", url["result"]["url"]}})["result"]["data"], "c2F2ZQ==");
  }
  // A new player's id is not one that the copied world has handed out already.
  RawClient newcomer(server->Port());
  newcomer.Handshake();
  const std::string newId = newcomer.Ask(CloudOps::SIGN_IN_ANONYMOUSLY)["result"]["user"]["id"];
  for (const Player& player : players) EXPECT_NE(newId, player.id);
}

}  // namespace
}  // namespace velmora::server
