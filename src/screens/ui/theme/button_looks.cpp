/*
 * Sets the sprites of buttons and currency images by address, composed of a base picture and a
 * palette suffix such as "ui/button@ui_gold". The button functions all end in `SetLook`, which
 * loads through the assets of the button's own engine.
 */
#include "screens/ui/theme/button_looks.h"

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/view.h"

namespace velmora {
inline namespace ButtonExtensionMethods {
namespace {

void SetLook(engine::Button& button, const std::string& address) {
  // Only the normal picture is given; the other states stay at their defaults.
  button.SetSprites({.normal = button.GetEngine().GetAssets().LoadSprite(address)});
}

// Gold pays, in whichever currency: the icon beside the price says which.
std::string PaletteOf(PurchaseCurrency) { return "@ui_gold"; }

}  // namespace

void SetButtonState(engine::Button& button, PurchaseCurrency currency) {
  SetLook(button, "ui/button" + PaletteOf(currency));
}

void SetSmallButtonState(engine::Button& button, PurchaseCurrency currency) {
  SetLook(button, "ui/button_small" + PaletteOf(currency));
}

void SetButtonStateAccept(engine::Button& button) { SetLook(button, "ui/button@ui_green"); }

void SetButtonStateReject(engine::Button& button) { SetLook(button, "ui/button@ui_red"); }

void SetButtonStateCollect(engine::Button& button) { SetButtonState(button, PurchaseCurrency::Gold); }

void SetSpriteState(engine::Image& image, PurchaseCurrency currency) {
  // Any currency other than diamonds gets the gold icon.
  image.SetSprite(currency == PurchaseCurrency::Diamonds ? "icons/currencies/diamond" : "icons/currencies/gold");
}

}  // namespace ButtonExtensionMethods
}  // namespace velmora
