/*
 * Plays the cloud's side of the protocol in memory. A connection logs each request, passes it to
 * `Answer`, which picks a handler by the operation's name, and delivers the result or the error
 * under the request's id. The handlers share one JSON tree, one map of files and one list of
 * providers across connections, while listeners belong to the connection that opened them. A write
 * to the tree goes through `Put`, which also sends listeners their new values.
 */
#include "support/fakes/scripted_server.h"

#include "core/text/string_functions.h"
#include "platform/cloud/database/query_filter.h"

namespace velmora {
namespace {

const std::string FUNCTION_PREFIX = "main-";

// An empty path points at the root of the tree, and "a/b" becomes "/a/b".
Json::json_pointer PointerTo(const std::string& path) { return Json::json_pointer(path.empty() ? "" : "/" + path); }

}  // namespace

// The server keeps plain pointers to its connections, added and removed by the constructor and
// destructor, so it has to outlive them.
class ScriptedServer::Connection final : public ICloudConnection {
 public:
  Connection(ScriptedServer& server, Deliver deliver) : server(server), deliver(std::move(deliver)) {
    server.connections.push_back(this);
  }
  ~Connection() override { std::erase(server.connections, this); }

  void Receive(Expected<Json> message) override {
    const Json request = std::move(*message);
    // Logged before it is answered, so that requests which fail are found by `Requests` and
    // `Calls` too.
    server.requests.push_back(request);
    Json reply = {{"id", request.at("id")}};
    try {
      Json result = server.Answer(*this, request.at("op"), request.at("args"));
      // Handlers with nothing to say return null, which goes out as an empty object.
      reply["result"] = result.is_null() ? Json::object() : std::move(result);
    } catch (const CloudError& error) {
      reply["error"] = {{"code", ToWireName(error.code)}, {"message", error.what()}};
    }
    deliver(reply.dump());
  }

  ScriptedServer& server;
  Deliver deliver;
  std::map<int64_t, Json> listeners;
};

std::unique_ptr<ICloudConnection> ScriptedServer::Connect(Deliver deliver) {
  return std::make_unique<Connection>(*this, std::move(deliver));
}

void ScriptedServer::Put(const std::string& path, const Json& value) {
  const std::vector<std::string> keys = Split(path, '/');
  Json* parent = &tree;
  // Walks to the last key's parent, making the levels that are missing: "a/b/c" passes through a
  // and b, and c is set below.
  for (size_t index = 0; index + 1 < keys.size(); ++index) parent = &(*parent)[keys[index]];
  (*parent)[keys.back()] = value;
  // Erasing removes the key that the assignment has just set to null. Parents stay: putting null
  // at "a/b" in an empty tree leaves a as an empty object.
  if (value.is_null()) parent->erase(keys.back());

  // Each listener is sent its own selection again, whichever path was written. When the write came
  // from a request, these messages go out before its reply.
  for (Connection* connection : connections) {
    for (const auto& [id, args] : connection->listeners) {
      connection->deliver(Json{{"listener", id}, {"value", Select(args)}}.dump());
    }
  }
}

Json ScriptedServer::At(const std::string& path) const {
  // A missing path reads as null, where `at` alone would throw.
  return tree.contains(PointerTo(path)) ? tree.at(PointerTo(path)) : Json();
}

void ScriptedServer::Reply(const std::string& function, Json data) {
  functions[function] = [data](const Json&) { return data; };
}

void ScriptedServer::Refuse(const std::string& function, const std::string& message, int32_t code, int32_t funcResult) {
  const Json failure = {{"message", message}, {"code", code}, {"funcResult", funcResult}};
  functions[function] = [failure](const Json&) -> Json {
    // The message, code and result travel together as JSON text inside the error's message.
    throw CloudError(CloudErrorCode::FunctionFailed, failure.dump());
  };
}

void ScriptedServer::Break(const std::string& op, CloudErrorCode code, const std::string& message) {
  brokenOps.insert_or_assign(op, CloudError(code, message));
}

void ScriptedServer::SendToAll(const std::string& message) {
  for (Connection* connection : connections) connection->deliver(message);
}

std::vector<Json> ScriptedServer::Calls(const std::string& function) const {
  std::vector<Json> calls;
  for (const Json& args : Requests(CloudOps::CALL_FUNCTION)) {
    if (args.at("name") != FUNCTION_PREFIX + function) continue;
    calls.push_back(args.at("data"));
    // Erasing a key that is absent does nothing, so a call without these parameters is fine.
    for (const char* common : {"appVersion", "buildNumber", "platform", "devUserId"}) calls.back().erase(common);
  }
  return calls;
}

std::vector<Json> ScriptedServer::Requests(const std::string& op) const {
  std::vector<Json> matching;
  for (const Json& request : requests) {
    if (request.at("op") == op) matching.push_back(request.at("args"));
  }
  return matching;
}

size_t ScriptedServer::ListenerCount() const {
  size_t count = 0;
  for (const Connection* connection : connections) count += connection->listeners.size();
  return count;
}

Json ScriptedServer::Answer(Connection& connection, const std::string& op, const Json& args) {
  // Checked before any handler, so a broken operation changes neither the tree nor the files.
  if (const auto broken = brokenOps.find(op); broken != brokenOps.end()) throw broken->second;
  if (op.starts_with("auth.")) return AnswerAuth(op, args);
  if (op.starts_with("db.")) return AnswerDatabase(connection, op, args);
  if (op.starts_with("storage.")) return AnswerStorage(op, args);
  // Web addresses are looked up among the stored files. Storage answers give a file's path as its
  // url, so fetching that url finds the same file.
  if (op == CloudOps::WEB_GET) return {{"data", ToBase64(FindFile(args.at("url")).bytes)}};
  if (op == CloudOps::FETCH_CONFIG) return {{"values", config}};
  if (op == CloudOps::REGISTER_PUSH) return {{"token", "push-token"}};
  if (op != CloudOps::CALL_FUNCTION) return {};
  // The prefix is cut by length, so "main-buy" is looked up as "buy".
  const auto script = functions.find(args.at("name").get<std::string>().substr(FUNCTION_PREFIX.size()));
  return {{"data", script == functions.end() ? Json::object() : script->second(args.at("data"))}};
}

Json ScriptedServer::AnswerAuth(const std::string& op, const Json& args) {
  if (args.contains("credential")) providers.push_back(args["credential"].at("provider"));
  // A provider that was added twice is listed twice, and one unlink removes both entries.
  if (op == CloudOps::UNLINK) std::erase(providers, args.at("provider").get<std::string>());
  return {{"token", "session-token"}, {"user", {{"id", USER_ID}, {"providers", providers}}}};
}

Json ScriptedServer::AnswerDatabase(Connection& connection, const std::string& op, const Json& args) {
  if (op == CloudOps::DB_UNLISTEN) {
    connection.listeners.erase(args.at("listener").get<int64_t>());
    return {};
  }
  if (op == CloudOps::DB_SET) {
    Put(args.at("path"), args.at("value"));
    return {};
  }
  if (op == CloudOps::DB_PUSH) {
    // The counter is shared by all paths and starts at 1000, so the first key is "k1001".
    const std::string key = "k" + std::to_string(++lastPushKey);
    Put(args.at("path").get<std::string>() + "/" + key, args.at("value"));
    return {{"key", key}};
  }
  // The arguments are kept whole, query included, for `Put` to select by later. The current value
  // is then answered as for a plain read.
  if (op == CloudOps::DB_LISTEN) connection.listeners[args.at("listener")] = args;
  return {{"value", Select(args)}};
}

Json ScriptedServer::AnswerStorage(const std::string& op, const Json& args) {
  const std::string path = args.at("path");
  const FileMetadata metadata = args.value("metadata", FileMetadata());
  // Stored before the lookup below, which throws `NotFound` for the other operations when the file
  // does not exist.
  if (op == CloudOps::STORAGE_PUT) files[path] = {*FromBase64(args.at("data").get<std::string>()), metadata};
  File& file = FindFile(path);
  for (const auto& [key, value] : metadata) file.metadata[key] = value;
  // Built before the deletion, since `file` refers into the map and is gone after it.
  const Json result = {{"metadata", file.metadata}, {"url", path}};
  if (op == CloudOps::STORAGE_DELETE) files.erase(path);
  return result;
}

Json ScriptedServer::Select(const Json& args) const {
  return QueryFilter::FromWire(args.value("query", Json()))->Apply(At(args.at("path")));
}

ScriptedServer::File& ScriptedServer::FindFile(const std::string& path) {
  // Tested first because indexing the map would create an empty file.
  if (!files.contains(path)) throw CloudError(CloudErrorCode::NotFound, "No such file.");
  return files[path];
}

}  // namespace velmora
