#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/cloud/transport/i_cloud_endpoint.h"
#include "server/accounts/account_service.h"
#include "server/content/server_content.h"
#include "server/database/database_service.h"
#include "server/database/tree_store.h"
#include "server/files/file_service.h"
#include "server/functions/event_scores.h"
#include "server/functions/function_registry.h"
#include "server/functions/league_functions.h"
#include "server/sql/sql_database.h"

namespace velmora::server {

// The backend, for any number of clients on one thread. It serves each request at once, in one transaction.
class GameServer final : public ICloudEndpoint {
 public:
  // Throws when the file cannot be used.
  GameServer(const std::filesystem::path& databaseFile, ServerContent content);
  GameServer(const GameServer&) = delete;

  std::unique_ptr<ICloudConnection> Connect(Deliver deliver) override;

  FunctionRegistry& Functions() { return functions; }

 private:
  class Connection;

  void Serve(const Client& client, const Expected<Json>& parsed);
  Json Run(const Client& client, const Arguments& request);

  const ServerContent content;
  Operations operations;
  SqlDatabase sql;
  TreeStore tree{sql};
  AccountService accounts{sql, operations};
  DatabaseService database{tree, accounts, operations};
  FileService files{sql, content.pages, operations};
  FunctionRegistry functions{tree, operations};
  LeagueCycles leagueCycles{content};
  EventPayouts eventPayouts;
};

}  // namespace velmora::server
