#pragma once

#include <string>
#include <string_view>

#include "platform/reporting/local_log_file.h"

namespace velmora {

// One analytics service. Each is bound under its id: `Inject<IAnalyticsSink> product{IAnalyticsSink::PRODUCT};`.
class IAnalyticsSink {
 public:
  static constexpr char BACKEND[] = "backend";
  static constexpr char PRODUCT[] = "product";
  static constexpr char SOCIAL[] = "social";

  virtual ~IAnalyticsSink() = default;

  virtual void Track(const std::string& event, const LogFields& parameters) = 0;
  virtual void Identify(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
  // A property that goes with every later event.
  virtual void Register(const std::string& key, const std::string& value) = 0;
  virtual void Unregister(const std::string& key) = 0;
  // Forgets the user and the registered properties.
  virtual void Reset() = 0;
};

// Writes to logs/analytics-<name>.jsonl.
class LocalAnalyticsSink : public IAnalyticsSink {
 public:
  explicit LocalAnalyticsSink(const std::string& name) : file("analytics-" + name) {}

  void Track(const std::string& event, const LogFields& parameters) override;
  void Identify(const std::string& userId) override { Register("$user", userId); }
  void SetUserProperty(const std::string& key, const std::string& value) override { Track("$set", {{key, value}}); }
  void Register(const std::string& key, const std::string& value) override { registered[key] = value; }
  void Unregister(const std::string& key) override { registered.erase(key); }
  void Reset() override { registered.clear(); }

 private:
  LocalLogFile file;
  LogFields registered;
};

}  // namespace velmora
