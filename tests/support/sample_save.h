#pragma once

#include <cstdint>

#include "core/ownership/ref.h"

namespace velmora {

struct PlayerSaveData;

// A valid save of version 5.0.1 whose heroes all differ and are as large as those of a long game. Needs no static data.
Ref<PlayerSaveData> MakeSampleSave(int32_t heroCount);

}  // namespace velmora
