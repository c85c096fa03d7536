#include "server/game_server.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "core/time/timestamps.h"
#include "server/functions/arena_functions.h"
#include "server/functions/chat_functions.h"
#include "server/functions/content_functions.h"
#include "server/functions/event_scores.h"
#include "server/functions/function_paces.h"
#include "server/functions/guild_campaign_functions.h"
#include "server/functions/guild_functions.h"
#include "server/functions/league_functions.h"
#include "server/functions/user_functions.h"
#include "server/requests/failures.h"
#include "server/sql/sqlite_store.h"

namespace velmora::server {
namespace {

bool IsTooLargeAnId(const Json& id) {
  if (id.is_number_unsigned()) return !std::in_range<int64_t>(id.get<uint64_t>());
  return id.is_number_float() && id.get<double>() >= 0x1p63 && std::isfinite(id.get<double>()) &&
         id.get<double>() == std::floor(id.get<double>());
}

// The reply's text, with an id that the game's numbers cannot hold written out in whole digits, as it was most likely
// sent, rather than in the exponent's form that a decimal takes: 2^64 comes back as 18446744073709551616.
std::string ReplyText(const Json& reply) {
  const Json& id = reply["id"];
  if (!id.is_number_float() || !IsTooLargeAnId(id) || id.get<double>() >= 1e21) return ToJsonText(reply);
  Json rest = reply;
  rest.erase("id");
  std::string text = ToJsonText(rest);
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.0f", id.get<double>());
  return std::string(R"({"id":)") + digits + (rest.empty() ? "}" : "," + text.substr(1));
}

// Among the places that a transaction noted for the other servers, the line that says it signed a session out: no
// key holds a control character.
constexpr char SIGNED_OUT[] = "\x01signed out";

}  // namespace

struct GameServer::Batch {
  // A request as it came, to be served in its turn, and again should the store start the batch again.
  struct Request {
    // Its connection's, which lives through every batch that it takes part in.
    const Client* client;
    const Deliver* deliver;
    Expected<Json> parsed;
  };
  std::vector<Request> requests;
  // A request met a place out of order: the batch is rolled back and served again, alone.
  bool mustStartAgain = false;
  // A reply or an event, in the order they were made.
  struct Message {
    // Its connection's, which lives through every batch that it takes part in.
    const Deliver* deliver;
    std::string text;
    // Of the request that it answers; null for an event.
    Json answers;
  };
  std::vector<Message> held;
  // All that the batch wrote.
  std::vector<TreePath> changes;
};

class GameServer::Connection final : public ICloudConnection {
 public:
  Connection(GameServer& server, Deliver deliver, std::string from)
      : server(server),
        deliver(std::move(deliver)),
        client{[this](std::string message) { this->server.Send(this->deliver, std::move(message), nullptr); },
               std::move(from)} {}
  ~Connection() override {
    server.database.RemoveListenersOf(client);
    server.ForgetConnection(client);
  }

  void Receive(Expected<Json> message) override { server.Serve(client, deliver, std::move(message)); }

 private:
  GameServer& server;
  const Deliver deliver;
  const Client client;
};

GameServer::GameServer(const std::filesystem::path& databaseFile, ServerContent published, BattleDice seeds)
    : GameServer(std::make_unique<SqliteStore>(databaseFile), std::move(published), seeds) {}

GameServer::GameServer(std::unique_ptr<Store> opened, ServerContent published, BattleDice seeds,
                       std::shared_ptr<Ledger> shared)
    : content(std::move(published)),
      dice(seeds),
      store(std::move(opened)),
      ledger(shared ? std::move(shared) : std::make_shared<Ledger>()) {
  operations[CloudOps::PING] = {Audience::Anybody, [](const Request&) { return Json::object(); }};
  operations[CloudOps::FETCH_CONFIG] = {
      Audience::Anybody, [this](const Request&) { return Json{{"values", ParseTree(content.remoteConfig)}}; }};
  AddUserFunctions(functions);
  AddContentFunctions(functions, content);
  AddArenaFunctions(functions, content, dice);
  AddGuildFunctions(functions, content);
  AddGuildCampaignFunctions(functions, content);
  AddChatFunctions(functions, content);
  AddLeagueFunctions(functions, content, dice);
  PaceFunctions(functions);
  AcceptEventActivities(database, functions, tree, content, eventPayouts);
  // Several servers on one store pace each player as one would; each connection's own paces stay on its server.
  functions.CountPacesIn(*store);
  database.CountPacesIn(*store);
}

GameServer::~GameServer() {
  // The ledger may outlive it, with the other servers of its process.
  for (const auto& [client, users] : accountsOfConnection) {
    for (const std::string& userId : users) ledger->ForgetConnection(userId);
  }
}

std::unique_ptr<ICloudConnection> GameServer::Connect(Deliver deliver) {
  return std::make_unique<Connection>(*this, std::move(deliver), "");
}

std::unique_ptr<ICloudConnection> GameServer::ConnectFrom(Deliver deliver, std::string from) {
  return std::make_unique<Connection>(*this, std::move(deliver), std::move(from));
}

void GameServer::ServeTogether(const std::function<void()>& serve) {
  if (batch) return serve();
  Announce(KeepUp());
  batch = std::make_unique<Batch>();
  bool isKept = true;
  bool signedOut = false;
  for (bool isFirst = true, isDone = false; !isDone; isFirst = false) {
    isDone = true;
    try {
      store->Transact([&] {
        const int64_t signOuts = accounts.SignedOutHere();
        // Each request is answered as it comes, and taken down, should the store ask for all of them again.
        if (isFirst) {
          serve();
        } else {
          for (const Batch::Request& request : batch->requests) {
            Answer(*request.client, *request.deliver, request.parsed);
          }
        }
        if (batch->mustStartAgain) throw StoreRetry();
        signedOut = accounts.SignedOutHere() != signOuts;
        NoteForOthers(batch->changes, signedOut);
      });
      if (signedOut) accounts.TellServersOfProcess();
    } catch (const StoreRetry&) {
      // Served again from the start, alone, once the listeners are set back to what stands.
      tree.TakeChanges();
      batch->held.clear();
      batch->mustStartAgain = false;
      Announce(std::exchange(batch->changes, {}), false);
      isDone = false;
    } catch (const std::exception& failure) {
      tree.TakeChanges();
      VortisanLogger::LogError(std::string("Requests served together could not be committed: ") + failure.what());
      isKept = false;
      // Its listeners hear nothing of it, and each request is told.
      std::erase_if(batch->held, [](const Batch::Message& message) { return message.answers.is_null(); });
      for (Batch::Message& reply : batch->held) {
        reply.text = ToJsonText({{"id", reply.answers}, {"error", DescribeFailure(failure)}});
      }
    }
  }
  const std::unique_ptr<Batch> done = std::move(batch);
  for (Batch::Message& message : done->held) (*message.deliver)(std::move(message.text));
  // Listeners that saw what was undone see again what is kept.
  if (!isKept) Announce(done->changes);
}

std::vector<TreePath> GameServer::KeepUp() {
  // The leagues' rounds turn over first, as if the server had done it on time.
  const int64_t now = ToTimestamp(DateTime::Now());
  if (!leagueCycles.IsDue(now) && !eventPayouts.IsDue(now)) return {};
  for (;;) {
    try {
      std::vector<TreePath> changes;
      store->Transact([&] {
        if (leagueCycles.IsDue(now)) leagueCycles.Publish(tree, now);
        if (eventPayouts.IsDue(now)) eventPayouts.Pay(tree, now);
        changes = tree.TakeChanges();
        NoteForOthers(changes);
      });
      return changes;
    } catch (const StoreRetry&) {
      // Again, alone.
      tree.TakeChanges();
    } catch (const std::exception& failure) {
      tree.TakeChanges();
      VortisanLogger::LogError(std::string("The leagues' rounds or the events' places could not be paid: ") +
                               failure.what());
      return {};
    }
  }
}

void GameServer::Serve(const Client& client, const Deliver& deliver, Expected<Json> parsed) {
  if (!batch) return ServeTogether([&] { Serve(client, deliver, std::move(parsed)); });
  batch->requests.push_back({&client, &deliver, std::move(parsed)});
  // Once the batch is to start again, the rest wait for that.
  if (!batch->mustStartAgain) Answer(client, deliver, batch->requests.back().parsed);
}

void GameServer::Answer(const Client& client, const Deliver& deliver, const Expected<Json>& parsed) {
  Json id = 0;
  std::string reply;
  try {
    try {
      if (!parsed) RejectRequest(parsed.Error());
      // An id too large to take is refused, but answered as it was sent, so that its sender can tell which request it
      // was.
      if (const auto found = parsed->find("id"); found != parsed->end() && IsTooLargeAnId(*found)) id = *found;
      const Arguments arguments(*parsed);
      id = arguments.Integer("id", 1);
      store->Transact([&] { reply = ToMessage({{"id", id}, {"result", Run(client, arguments)}}); });
    } catch (const std::exception& failure) {
      tree.TakeChanges();
      reply = ReplyText({{"id", id}, {"error", DescribeFailure(failure)}});
    }
    // Events go first, so that a caller who hears of a success already sees its effect.
    const std::vector<TreePath> changes = tree.TakeChanges();
    Announce(changes);
    batch->changes.insert(batch->changes.end(), changes.begin(), changes.end());
    Send(deliver, std::move(reply), std::move(id));
  } catch (const StoreRetry&) {
    tree.TakeChanges();
    batch->mustStartAgain = true;
  }
}

void GameServer::Send(const Deliver& deliver, std::string message, Json answers) {
  if (!batch) return deliver(std::move(message));
  batch->held.push_back({&deliver, std::move(message), std::move(answers)});
}

void GameServer::Announce(const std::vector<TreePath>& changes, bool tell) {
  if (changes.empty()) return;
  try {
    // The listeners' reads share one transaction, which takes the file's lock once instead of once a listener, and
    // fifty listeners of one record read it once.
    // They tell what stands, and decide nothing: they wait for no place.
    store->Transact([&] {
      const UnlockedReads reads(*store);
      tree.RememberReads();
      const ScopeGuard forget([&] { tree.ForgetReads(); });
      database.Announce(changes, tell);
    });
  } catch (const std::exception& failure) {
    VortisanLogger::LogError(
        std::string(tell ? "The listeners could not be told of a change: " : "The listeners could not be set back: ") +
        failure.what());
  }
}

void GameServer::NoteForOthers(const std::vector<TreePath>& changes, bool signedOut) {
  if (changes.empty() && !signedOut) return;
  // A key holds no line break, so each place is a line.
  std::string places;
  for (const TreePath& change : changes) places += change.Text() + '\n';
  // Their listeners of the session that ended hear no more, as this server's do not.
  if (signedOut) places += std::string(SIGNED_OUT) + '\n';
  store->NoteChange(places);
}

void GameServer::HearOthers() {
  std::vector<TreePath> changes;
  try {
    for (const std::string& places : store->OthersChanges()) {
      for (size_t start = 0, end; (end = places.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view line = std::string_view(places).substr(start, end - start);
        if (line == SIGNED_OUT) {
          accounts.CountSignOutElsewhere();
        } else {
          changes.emplace_back(line);
        }
      }
    }
  } catch (const std::exception& failure) {
    VortisanLogger::LogError(std::string("The other servers' changes could not be read: ") + failure.what());
  }
  // Each listener reads its place as it stands now, which is past every change read so far: it hears the changes of
  // every server in the order they were committed, two that came quickly as one.
  Announce(changes);
}

Json GameServer::Run(const Client& client, const Arguments& request) {
  const auto found = operations.find(request.Text("op"));
  if (found == operations.end()) Arguments::Reject("op");
  const Operation& operation = found->second;
  const Caller caller = request.Has("token") ? accounts.Identify(request.Text("token")) : Caller();
  if (operation.audience == Audience::SignedIn && caller.userId.empty()) {
    throw CloudError(CloudErrorCode::Unauthenticated, "Nobody is signed in.");
  }
  if (!caller.userId.empty()) CountConnection(client, caller.userId);
  return operation.run({client, caller, request.Object("args"), ToTimestamp(DateTime::Now())});
}

void GameServer::CountConnection(const Client& client, const std::string& userId) {
  // A connection is served by this server alone, which counts it once for each account in the ledger.
  const auto [found, isNew] = accountsOfConnection.try_emplace(&client);
  if (found->second.contains(userId)) return;
  if (!ledger->CountConnection(userId, MAX_CONNECTIONS_PER_ACCOUNT)) {
    if (isNew) accountsOfConnection.erase(found);
    throw CloudError(CloudErrorCode::PermissionDenied, "This account is connected too many times at once.");
  }
  found->second.insert(userId);
}

void GameServer::ForgetConnection(const Client& client) {
  const auto found = accountsOfConnection.find(&client);
  if (found == accountsOfConnection.end()) return;
  for (const std::string& userId : found->second) ledger->ForgetConnection(userId);
  accountsOfConnection.erase(found);
}

}  // namespace velmora::server
