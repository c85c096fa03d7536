#pragma once

#include "core/time/date_time.h"

namespace velmora {

// For a test program whose results hang on the time of day: from the next test on, every test's clock starts at this
// local time and stands there until a test or the driver moves it, so that no test reads the machine's clock and a
// run gives the same results at any hour of any day. Called before the tests run, as from a static initializer.
void StartEveryTestAt(DateTime local);

}  // namespace velmora
