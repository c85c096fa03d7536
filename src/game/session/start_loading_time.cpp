/*
 * Keeps one moment in the runtime's per-type state; `DateTime::MinValue()`, the initial value,
 * stands for no moment, and clearing writes it back.
 */
#include "game/session/start_loading_time.h"

#include "core/runtime/runtime.h"

namespace velmora {

namespace {

struct StartTime {
  DateTime value = DateTime::MinValue();
};

}  // namespace

namespace StartLoadingTime {

DateTime Get() { return Runtime::State<StartTime>().value; }

void Set(DateTime moment) { Runtime::State<StartTime>().value = moment; }

void Clear() { Runtime::State<StartTime>().value = DateTime::MinValue(); }

}  // namespace StartLoadingTime

}  // namespace velmora
