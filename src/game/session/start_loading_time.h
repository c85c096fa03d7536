#pragma once

#include "core/time/date_time.h"

namespace velmora {

// The moment the start-up began, which the first stage's map that the game shows reports as its loading time. The
// minimum when there is nothing to report: the player had to choose, or the first map has reported it.
namespace StartLoadingTime {
DateTime Get();
void Set(DateTime moment);
void Clear();
}  // namespace StartLoadingTime

}  // namespace velmora
