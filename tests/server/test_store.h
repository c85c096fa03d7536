#pragma once

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "server/postgres/postgres_store.h"
#include "server/sql/sqlite_store.h"

namespace velmora::server {

// The PostgreSQL cluster that the tests were given: its address in PostgreSQL's key=value form, as .ci/run and
// `make test` give it in VELMORA_TEST_POSTGRESQL. Tests that need one skip without it.
inline std::optional<std::string> TestCluster() {
  const char* address = std::getenv("VELMORA_TEST_POSTGRESQL");
  if (!address || !*address) return std::nullopt;
  return std::string(address);
}

inline constexpr char NO_CLUSTER[] =
    "no PostgreSQL cluster was given: VELMORA_TEST_POSTGRESQL names one (.ci/run and make test start their own)";

// Whether the server's tests play on PostgreSQL, as their second run does (VELMORA_TEST_STORE=postgresql).
inline bool PlaysOnPostgres() {
  const char* store = std::getenv("VELMORA_TEST_STORE");
  return store && std::string_view(store) == "postgresql";
}

// A schema of its own in the cluster, for one test, dropped with all it holds when the test ends.
class TestSchema {
 public:
  TestSchema() {
    static std::atomic<int> made = 0;
    name = "test_" + std::to_string(getpid()) + "_" + std::to_string(made++);
    Command("CREATE SCHEMA " + name);
  }
  TestSchema(const TestSchema&) = delete;
  ~TestSchema() {
    try {
      Command("DROP SCHEMA " + name + " CASCADE");
    } catch (const std::exception& failure) {
      ADD_FAILURE() << failure.what();
    }
  }

  // The cluster's address, with the schema as the only one that its statements see.
  std::string Address() const { return *TestCluster() + " options='-csearch_path=" + name + "'"; }
  const std::string& Name() const { return name; }
  // The same as an address that `velmora-server --database` takes: postgresql:///NAME?host=…&….
  std::string Uri() const {
    std::string uri = "postgresql:///";
    std::string query;
    std::istringstream pairs(*TestCluster());
    for (std::string pair; pairs >> pair;) {
      const size_t equals = pair.find('=');
      const std::string key = pair.substr(0, equals);
      if (key == "dbname") {
        uri += pair.substr(equals + 1);
      } else {
        query += (query.empty() ? "?" : "&") + pair;
      }
    }
    return uri + query + "&options=-csearch_path%3D" + name;
  }

  // A statement of the test's own, of no values.
  void Command(const std::string& statement) const {
    PGconn* connection = PQconnectdb(TestCluster()->c_str());
    PGresult* result = PQexec(connection, statement.c_str());
    const bool done = PQresultStatus(result) == PGRES_COMMAND_OK;
    const std::string message = PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
    if (!done) throw std::runtime_error(statement + ": " + message);
  }

 private:
  std::string name;
};

// The store of a server under test: the SQLite file, or a schema of its own in the cluster when the tests play on
// PostgreSQL.
class TestStore {
 public:
  explicit TestStore(std::filesystem::path file) : file(std::move(file)) {
    if (PlaysOnPostgres() && TestCluster()) schema.emplace();
  }
  std::unique_ptr<Store> Open() const {
    if (schema) return std::make_unique<PostgresStore>(schema->Address());
    return std::make_unique<SqliteStore>(file);
  }
  bool IsPostgres() const { return schema.has_value(); }

 private:
  std::filesystem::path file;
  std::optional<TestSchema> schema;
};

}  // namespace velmora::server
