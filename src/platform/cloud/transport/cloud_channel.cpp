/*
 * Matches replies to requests by number. A request waits in `pending` until a reply, a lost
 * connection or its deadline settles it, and it leaves the map before its task ends, so it is
 * settled once. Messages without a number are passed on as events. A new connection or a changed
 * token raises `onSessionChanged`, on which `CloudDatabase` attaches its listeners again.
 */
#include "platform/cloud/transport/cloud_channel.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "core/async/frame_loop.h"
#include "core/log/vortisan_logger.h"
#include "platform/cloud/transport/i_cloud_transport.h"

namespace velmora {
namespace {

CloudError NoConnection() { return {CloudErrorCode::Unavailable, "There is no connection to the server."}; }

// A missing member, or one that is not text, reads as empty, so even a malformed error can be
// turned into a `CloudError`.
std::string TextAt(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

struct CloudChannel::Pending {
  TaskCompletionSource<Json> outcome;
  // The token at the time of sending, which `OnReply` compares with the present one.
  std::string token;
  // The request ends with `failure` once this real time has passed.
  double deadline = 0;
  CloudError failure{CloudErrorCode::Timeout, "The server did not answer in time."};
};

CloudChannel::CloudChannel() = default;
CloudChannel::~CloudChannel() = default;

void CloudChannel::Initialize() {
  transport->onMessage.Add(this, &CloudChannel::OnMessage);
  transport->onDisconnected.Add(this, &CloudChannel::OnDisconnected);
  transport->onConnected.Add(this, [this] { onSessionChanged(); });
  FrameLoop::Current().Subscribe(FrameStage::Update, *this, [this] { ExpireRequests(); });
}

Task<Json> CloudChannel::Request(std::string_view op, const Json& args) {
  const int64_t id = ++lastId;
  Pending& request = *(pending[id] = std::make_unique<Pending>());
  request.token = token;
  // A request that cannot be sent keeps this deadline and fails in a later `ExpireRequests`, once
  // the clock has moved on. The caller thus has its task before the failure arrives.
  request.deadline = FrameLoop::Current().RealTime();
  const Task<Json> task = request.outcome.GetTask();

  std::string message = Compose(id, op, args);
  // Measures the whole message, so the token and any Base64 text count too.
  if (message.size() > MAX_CLOUD_REQUEST_BYTES) {
    request.failure = {CloudErrorCode::InvalidRequest, "The request is too large."};
  } else if (!transport->IsConnected()) {
    request.failure = NoConnection();
  } else {
    // Set before `Send`, as is the task: a reply or lost connection during that call would remove
    // the entry and leave `request` dangling.
    request.deadline += REQUEST_TIMEOUT_SECONDS;
    transport->Send(std::move(message));
  }
  return task;
}

// The number is not entered in `pending`, so `OnReply` drops any reply to it.
void CloudChannel::Notify(std::string_view op, const Json& args) { transport->Send(Compose(++lastId, op, args)); }

void CloudChannel::SetToken(std::string newToken) {
  if (token == newToken) return;
  // Stored before the event is raised, so requests sent by its handlers already carry the new
  // token.
  token = std::move(newToken);
  onSessionChanged();
}

std::string CloudChannel::Compose(int64_t id, std::string_view op, const Json& args) const {
  // An argument written as `{}` arrives as null and is sent as an empty object.
  Json request = {{"id", id}, {"op", op}, {"args", args.is_null() ? Json::object() : args}};
  if (HasToken()) request["token"] = token;
  return ToJsonText(request);
}

void CloudChannel::OnMessage(const std::string& text) {
  Expected<Json> message = ParseCloudMessage(text);
  if (!message) {
    VortisanLogger::LogWarning("Ignoring a message from the server: " + message.Error());
  } else if (const auto id = message->find("id"); id == message->end()) {
    onEvent(*message);
  } else if (id->is_number_integer()) {
    OnReply(id->get<int64_t>(), *message);
  }
}

void CloudChannel::OnReply(int64_t id, Json& reply) {
  const auto node = pending.extract(id);
  // Replies that come after the deadline end here.
  if (!node) return;
  const Pending& request = *node.mapped();
  if (reply.contains("error")) {
    const CloudError error = ReadCloudError(reply["error"]);
    // A refusal counts only against the token the request was sent with. If the token was replaced
    // while the request was under way, the refusal says nothing about the new one.
    if (error.code == CloudErrorCode::Unauthenticated && HasToken() && request.token == token) onTokenRejected();
    request.outcome.SetException(error);
  } else if (reply["result"].is_object()) {
    request.outcome.SetResult(std::move(reply["result"]));
  } else {
    request.outcome.SetException(CloudError(CloudErrorCode::Internal, "The server's reply has no result."));
  }
}

void CloudChannel::OnDisconnected() {
  // The map is emptied first, so a request sent by a resumed caller goes into the new map and not
  // into the one being walked.
  for (const auto& [id, request] : std::exchange(pending, {})) request->outcome.SetException(NoConnection());
  onConnectionLost();
}

void CloudChannel::ExpireRequests() {
  // Expired requests are collected before any is settled, because a resumed caller may send
  // another request and change `pending` during the walk.
  std::vector<std::unique_ptr<Pending>> expired;
  const double now = FrameLoop::Current().RealTime();
  for (auto entry = pending.begin(); entry != pending.end();) {
    if (entry->second->deadline < now) {
      expired.push_back(std::move(entry->second));
      entry = pending.erase(entry);
    } else {
      ++entry;
    }
  }
  for (const auto& request : expired) request->outcome.SetException(request->failure);
}

CloudError ReadCloudError(const Json& error) {
  return {CloudErrorCodeFromWireName(TextAt(error, "code")), TextAt(error, "message")};
}

}  // namespace velmora
