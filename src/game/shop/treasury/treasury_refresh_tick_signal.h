#pragma once

namespace velmora {

// On the project bus: the treasury has new stock.
struct TreasuryRefreshTickSignal {};

}  // namespace velmora
