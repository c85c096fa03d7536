#pragma once

#include "game/player/items/item_kinds.h"
#include "screens/ui/controllers/i_ui_controller.h"

namespace velmora {

// The tome class whose tomes are exchanged.
struct ExchangeTomesPayload {
  TomeClass tomeClass = TomeClass::Wisdom;
  bool operator==(const ExchangeTomesPayload&) const = default;
};

// Opens the exchange of one class's lesser tomes for greater ones.
class IExchangeTomesUIController : public IUIController<ExchangeTomesPayload> {};

}  // namespace velmora
