#include "server/game_server.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "core/time/timestamps.h"
#include "server/functions/arena_functions.h"
#include "server/functions/chat_functions.h"
#include "server/functions/content_functions.h"
#include "server/functions/event_scores.h"
#include "server/functions/guild_campaign_functions.h"
#include "server/functions/guild_functions.h"
#include "server/functions/league_functions.h"
#include "server/functions/user_functions.h"
#include "server/requests/failures.h"

namespace velmora::server {
namespace {

bool IsTooLargeAnId(const Json& id) {
  if (id.is_number_unsigned()) return !std::in_range<int64_t>(id.get<uint64_t>());
  return id.is_number_float() && id.get<double>() >= 0x1p63 && std::isfinite(id.get<double>()) &&
         id.get<double>() == std::floor(id.get<double>());
}

}  // namespace

class GameServer::Connection final : public ICloudConnection {
 public:
  Connection(GameServer& server, Deliver deliver) : server(server), client{std::move(deliver)} {}
  ~Connection() override { server.database.RemoveListenersOf(client); }

  void Receive(Expected<Json> message) override { server.Serve(client, message); }

 private:
  GameServer& server;
  const Client client;
};

GameServer::GameServer(const std::filesystem::path& databaseFile, ServerContent published)
    : content(std::move(published)), sql(databaseFile) {
  operations[CloudOps::PING] = {Audience::Anybody, [](const Request&) { return Json::object(); }};
  operations[CloudOps::FETCH_CONFIG] = {
      Audience::Anybody, [this](const Request&) { return Json{{"values", ParseTree(content.remoteConfig)}}; }};
  AddUserFunctions(functions);
  AddContentFunctions(functions, content);
  AddArenaFunctions(functions, content);
  AddGuildFunctions(functions, content);
  AddGuildCampaignFunctions(functions, content);
  AddChatFunctions(functions, content);
  AddLeagueFunctions(functions, content);
  AcceptEventActivities(database, tree, content, eventPayouts);
}

std::unique_ptr<ICloudConnection> GameServer::Connect(Deliver deliver) {
  return std::make_unique<Connection>(*this, std::move(deliver));
}

void GameServer::Serve(const Client& client, const Expected<Json>& parsed) {
  // The leagues' rounds turn over first, in a transaction of their own, as if the server had done it on time.
  std::vector<TreePath> upkeep;
  if (const int64_t now = ToTimestamp(DateTime::Now()); leagueCycles.IsDue(now) || eventPayouts.IsDue(now)) {
    try {
      sql.Transact([&] {
        if (leagueCycles.IsDue(now)) leagueCycles.Publish(tree, now);
        if (eventPayouts.IsDue(now)) eventPayouts.Pay(tree, now);
      });
      upkeep = tree.TakeChanges();
    } catch (const std::exception& failure) {
      tree.TakeChanges();
      VortisanLogger::LogError(std::string("The leagues' rounds or the events' places could not be paid: ") +
                               failure.what());
    }
  }
  Json id = 0;
  std::string reply;
  try {
    if (!parsed) RejectRequest(parsed.Error());
    // An id too large to take is refused, but answered as it was sent, so that its sender can tell which request it
    // was.
    if (const auto found = parsed->find("id"); found != parsed->end() && IsTooLargeAnId(*found)) id = *found;
    const Arguments request(*parsed);
    id = request.Integer("id", 1);
    sql.Transact([&] { reply = ToMessage({{"id", id}, {"result", Run(client, request)}}); });
  } catch (const std::exception& failure) {
    tree.TakeChanges();
    reply = ToJsonText({{"id", id}, {"error", DescribeFailure(failure)}});
  }
  // Events go first, so that a caller who hears of a success already sees its effect. Their reads share one
  // transaction, which takes the file's lock once instead of once a listener.
  std::vector<TreePath> changes = tree.TakeChanges();
  changes.insert(changes.begin(), upkeep.begin(), upkeep.end());
  if (!changes.empty()) {
    sql.Transact([&] {
      // Fifty listeners of one record read it once.
      tree.RememberReads();
      const ScopeGuard forget([&] { tree.ForgetReads(); });
      database.Announce(changes);
    });
  }
  client.deliver(std::move(reply));
}

Json GameServer::Run(const Client& client, const Arguments& request) {
  const auto found = operations.find(request.Text("op"));
  if (found == operations.end()) Arguments::Reject("op");
  const Operation& operation = found->second;
  const Caller caller = request.Has("token") ? accounts.Identify(request.Text("token")) : Caller();
  if (operation.audience == Audience::SignedIn && caller.userId.empty()) {
    throw CloudError(CloudErrorCode::Unauthenticated, "Nobody is signed in.");
  }
  return operation.run({client, caller, request.Object("args"), ToTimestamp(DateTime::Now())});
}

}  // namespace velmora::server
