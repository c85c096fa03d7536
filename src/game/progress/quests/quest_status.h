#pragma once

#include "core/text/enum.h"

namespace velmora {

// A Completed quest has reached its goal and waits to be claimed.
VELMORA_ENUM(QuestStatus, NotStarted = 0, InProgress = 1, Completed = 2, Claimed = 3);

}  // namespace velmora
