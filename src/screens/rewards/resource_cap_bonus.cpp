/*
 * Shows how far a resource's cap has risen, by writing the amounts before and after beside its
 * picture.
 */
#include "screens/rewards/resource_cap_bonus.h"

namespace velmora {

void ResourceCapBonus::Bind(Binder& b) {
  Component::Bind(b);
  b("titleText", titleText);
  b("startAmountText", startAmountText);
  b("endAmountText", endAmountText);
  b("startImage", startImage);
  b("endImage", endImage);
}

void ResourceCapBonus::Show(const std::string& title, const std::string& resourceSprite, int32_t startAmount,
                            int32_t endAmount) {
  titleText->SetText(title);
  // Both pictures take the same sprite, since only the amount differs between the two sides.
  startImage->SetSprite(resourceSprite);
  endImage->SetSprite(resourceSprite);
  startAmountText->SetText(std::to_string(startAmount));
  endAmountText->SetText(std::to_string(endAmount));
}

}  // namespace velmora
