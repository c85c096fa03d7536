#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/cloud/cloud_storage.h"
#include "platform/cloud/transport/i_cloud_endpoint.h"
#include "platform/cloud/transport/protocol.h"

namespace velmora {

// A server without rules, which answers as the test has told it to. Bind it as the `ICloudEndpoint`.
//
// Whoever signs in is `USER_ID`. Functions are named without their prefix, and one without a script answers {}.
class ScriptedServer final : public ICloudEndpoint {
 public:
  static constexpr char USER_ID[] = "me";

  struct File {
    std::string bytes;
    FileMetadata metadata;
  };

  std::unique_ptr<ICloudConnection> Connect(Deliver deliver) override;

  // Seeds the database and tells its listeners. Null deletes.
  void Put(const std::string& path, const Json& value);
  Json At(const std::string& path) const;

  void Reply(const std::string& function, Json data);
  void Refuse(const std::string& function, const std::string& message, int32_t code = 0, int32_t funcResult = 0);
  // Every request of that operation fails, until `Mend`.
  void Break(const std::string& op, CloudErrorCode code, const std::string& message = "broken");
  void Mend(const std::string& op) { brokenOps.erase(op); }
  void SendToAll(const std::string& message);

  // The parameters of each call of a function, oldest first, without those that every call has.
  std::vector<Json> Calls(const std::string& function) const;
  // The arguments of each request of an operation.
  std::vector<Json> Requests(const std::string& op) const;
  size_t ListenerCount() const;

  // A script may throw a `CloudError`.
  std::map<std::string, std::function<Json(const Json& params)>> functions;
  std::map<std::string, File> files;
  Json config = Json::object();
  std::vector<std::string> providers;

 private:
  class Connection;

  Json Answer(Connection& connection, const std::string& op, const Json& args);
  Json AnswerAuth(const std::string& op, const Json& args);
  Json AnswerDatabase(Connection& connection, const std::string& op, const Json& args);
  Json AnswerStorage(const std::string& op, const Json& args);
  Json Select(const Json& args) const;
  File& FindFile(const std::string& path);

  Json tree = Json::object();
  std::map<std::string, CloudError> brokenOps;
  std::vector<Connection*> connections;
  std::vector<Json> requests;
  int32_t lastPushKey = 1000;
};

}  // namespace velmora
