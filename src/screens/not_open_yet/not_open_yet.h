#pragma once

#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "screens/not_open_yet/screen_controllers.h"

namespace velmora {

class IAlertDialogs;
class Container;

// Stands in for every screen that the game cannot show yet: the advisor says so, and nothing else happens.
class NotOpenYet : public Tracked {
 public:
  static constexpr char TEXT[] = "My lord, that part of the realm is not open to us yet.";

  // The advisor's line, above whatever is open.
  void Say();

 private:
  Inject<IAlertDialogs> alertDialogs;
};

// Binds the stand-in.
void InstallNotOpenYet(Container& container);

}  // namespace velmora
