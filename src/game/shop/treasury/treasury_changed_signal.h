#pragma once

namespace velmora {

// On the project bus: a chest has entered or left a slot, or its timer has changed.
struct TreasuryChangedSignal {};

}  // namespace velmora
