#pragma once

namespace velmora {

// What the gateway and the cloud save wait for.
class IFirebaseStateProvider {
 public:
  virtual ~IFirebaseStateProvider() = default;

  // From the run's first successful login on, even after a sign-out.
  virtual bool IsLoggedIn() const = 0;
  virtual bool IsDependencyCheckOk() const = 0;
  // Whether the start-up check has come to an end, passed or failed for good; it may end long after the game has
  // stopped waiting for it.
  virtual bool IsDependencyCheckOver() const = 0;
};

}  // namespace velmora
