/*
 * Stands between the game and its server so that a test can delay, refuse or alter replies. Each
 * request passes RuleFor, which counts it and picks a rule; the connection refuses it at once or
 * remembers a copy of the rule under the request's id and passes it on. The server's reply finds
 * that copy by id, is rewritten if asked, and is delivered or queued until a frame update finds it
 * due. Rules and counts live in the ScriptedBackend, which the installed objects hold by
 * reference.
 */
#include "support/scripted_backend.h"

#include <deque>

#include "core/async/frame_loop.h"
#include "core/async/waits.h"
#include "core/di/container.h"
#include "platform/cloud/cloud_dependencies.h"

namespace velmora {

namespace {

std::string FunctionName(const nlohmann::json& request) {
  if (request.value("op", "") != CloudOps::CALL_FUNCTION) return "";
  const auto args = request.find("args");
  return args != request.end() && args->is_object() ? args->value("name", "") : "";
}

}  // namespace

int32_t ScriptedBackend::Count(const std::string& request) const {
  const auto found = counts.find(request);
  return found != counts.end() ? found->second : 0;
}

// Both keys are counted even when the first has a rule, so one remote call adds to the count of
// its operation and of its function. Where both have rules, the operation's wins whole; the two
// are not merged.
const ScriptedBackend::Rule* ScriptedBackend::RuleFor(const nlohmann::json& request) {
  const Rule* found = nullptr;
  for (const std::string& key : {request.value("op", ""), FunctionName(request)}) {
    if (key.empty()) continue;
    ++counts[key];
    if (const auto rule = rules.find(key); rule != rules.end() && !found) found = &rule->second;
  }
  return found;
}

// One run's end of the script: the endpoint that the game's transport connects to.
class ScriptedBackend::Switchboard final : public ICloudEndpoint, public Tracked {
 public:
  Switchboard(ScriptedBackend& script, Ref<ICloudEndpoint> server)
      : script(script), server(std::move(server)), loop(FrameLoop::Current()) {
    loop.Subscribe(FrameStage::Update, *this, [this] { Pump(); });
  }

  std::unique_ptr<ICloudConnection> Connect(Deliver deliver) override {
    return std::make_unique<Connection>(*this, std::move(deliver));
  }

 private:
  struct Held {
    std::string message;
    double dueTime;
  };

  class Connection final : public ICloudConnection {
   public:
    Connection(Switchboard& board, Deliver given) : board(board), deliver(std::move(given)) {
      inner = board.server->Connect([this](std::string message) { Answer(std::move(message)); });
      board.connections.push_back(this);
    }
    ~Connection() override { std::erase(board.connections, this); }

    // A message that holds an error instead of a request has no rule and goes straight through. A
    // rule with a failure ends here, so its rewrite is not used.
    void Receive(Expected<Json> message) override {
      const Rule* rule = message ? board.script.RuleFor(*message) : nullptr;
      if (!rule) return inner->Receive(std::move(message));
      const Json& request = *message;
      const auto id = request.value("id", int64_t{0});
      if (rule->failure) {
        const nlohmann::json error = {{"code", ToWireName(rule->failure->code)}, {"message", rule->failure->what()}};
        return Send(nlohmann::json{{"id", id}, {"error", error}}.dump(), rule->holdSeconds);
      }
      // Stored before the server gets the request, since the reply may come within that call.
      // Being a copy, it outlasts a Mend() made while the request is under way.
      scripted[id] = *rule;
      inner->Receive(std::move(message));
    }

    // Delivers what is due, oldest first.
    void Pump(double now) {
      while (!held.empty() && held.front().dueTime <= now) {
        const std::string message = std::move(held.front().message);
        held.pop_front();
        deliver(message);
      }
    }

   private:
    // Text that does not parse gives a discarded value instead of throwing, and is delivered as it
    // came, like a reply whose id has no rule waiting. An error reply skips the rewrite but is
    // still held.
    void Answer(std::string message) {
      auto reply = nlohmann::json::parse(message, nullptr, false);
      const auto entry =
          reply.is_object() && reply.contains("id") ? scripted.find(reply.value("id", int64_t{0})) : scripted.end();
      if (entry == scripted.end()) return deliver(std::move(message));
      const Rule rule = std::move(entry->second);
      scripted.erase(entry);
      if (rule.rewrite && reply.contains("result")) {
        rule.rewrite(reply["result"]);
        message = reply.dump();
      }
      Send(std::move(message), rule.holdSeconds);
    }

    void Send(std::string message, double holdSeconds) {
      if (holdSeconds <= 0) return deliver(std::move(message));
      // Held replies keep their order among themselves.
      const double due = std::max(board.loop.RealTime() + holdSeconds, held.empty() ? 0 : held.back().dueTime);
      held.push_back({std::move(message), due});
    }

    Switchboard& board;
    Deliver deliver;
    std::unique_ptr<ICloudConnection> inner;
    std::map<int64_t, Rule> scripted;
    std::deque<Held> held;
  };

  void Pump() {
    const double now = loop.RealTime();
    // A delivery may close a connection, so each is looked up again.
    for (size_t index = 0; index < connections.size(); ++index) connections[index]->Pump(now);
  }

  ScriptedBackend& script;
  Ref<ICloudEndpoint> server;
  FrameLoop& loop;
  // Not owned: each connection adds itself when made and takes itself out when destroyed.
  std::vector<Connection*> connections;
};

// The device's side of the client's check, timed by the script.
class ScriptedBackend::Dependencies final : public ICloudDependencies, public Tracked {
 public:
  explicit Dependencies(const ScriptedBackend& script) : script(script) {}

  Task<bool> Check() override {
    // A check that begins under FOREVER stays waiting even if the script is changed later.
    if (script.dependencyCheckSeconds == FOREVER) {
      co_await WaitUntil([] { return false; });
    }
    co_await WaitRealSeconds(script.dependencyCheckSeconds);
    // Read after the wait, so a change made meanwhile decides the outcome.
    co_return !script.dependencyCheckFails;
  }
  Task<> Fix() override { co_await NextFrame(); }

 private:
  const ScriptedBackend& script;
};

void ScriptedBackend::Install(Container& container) {
  // Resolved before the unbinding, because the switchboard passes requests on to this very server.
  const Ref<ICloudEndpoint> server = container.ResolveRef<ICloudEndpoint>();
  container.Unbind<ICloudEndpoint>();
  container.BindInstance(MakeRef<Switchboard>(*this, server)).As<ICloudEndpoint>();
  container.Unbind<ICloudDependencies>();
  container.BindInstance(MakeRef<Dependencies>(*this)).As<ICloudDependencies>();
}

}  // namespace velmora
