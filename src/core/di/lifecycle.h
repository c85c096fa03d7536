#pragma once

namespace velmora {

// A single-instance service that derives from this is made and initialised when its container starts.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

// Called when the container is disposed, while all its services are still there. A destructor must not use them.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

// A single-instance service that derives from this is made when its container starts, and ticked every frame.
class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

}  // namespace velmora
