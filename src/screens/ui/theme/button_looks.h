#pragma once

#include "game/player/economy/purchase_currency.h"

namespace velmora {

namespace engine {
class Button;
class Image;
}  // namespace engine

// The standard looks of buttons that pay, accept and refuse. A button that pays looks like gold, whatever it costs.
inline namespace ButtonExtensionMethods {

void SetButtonState(engine::Button& button, PurchaseCurrency currency);
void SetSmallButtonState(engine::Button& button, PurchaseCurrency currency);
void SetButtonStateAccept(engine::Button& button);
void SetButtonStateReject(engine::Button& button);
void SetButtonStateCollect(engine::Button& button);
// Shows the currency's icon.
void SetSpriteState(engine::Image& image, PurchaseCurrency currency);

}  // namespace ButtonExtensionMethods
}  // namespace velmora
