#pragma once

#include "core/di/inject.h"
#include "engine/input/input.h"

namespace velmora {

// The switch for all input. It stays off until every disabling has been matched by an enabling.
class IEventSystemUtil {
 public:
  virtual ~IEventSystemUtil() = default;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool value) = 0;
};

class EventSystemUtil : public IEventSystemUtil {
 public:
  bool Enabled() const override { return input->IsEnabled(); }
  void SetEnabled(bool value) override { input->SetEnabled(value); }

 private:
  Inject<engine::Input> input;
};

}  // namespace velmora
