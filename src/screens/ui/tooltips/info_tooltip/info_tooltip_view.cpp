/*
 * Fills the reward tooltip from its payload. `ReloadScreenData` sets the mode first, which
 * switches the containers, and the texts second; the order matters, as the amount's text depends
 * on the `tooltipMode` just stored. From creation to destruction the popup is also registered with
 * the screens manager, where there is one.
 */
#include "screens/ui/tooltips/info_tooltip/info_tooltip_view.h"

#include "core/text/number_text.h"
#include "engine/templates/binder.h"
#include "engine/text/text.h"
#include "screens/ui/stack/screens_manager.h"

namespace velmora {

void InfoTooltipView::Bind(Binder& b) {
  PayloadPopup::Bind(b);
  b("titleContainer", titleContainer);
  b("shortDescriptionContainer", shortDescriptionContainer);
  b("longDescriptionContainer", longDescriptionContainer);
  b("amountAndCapContainer", amountAndCapContainer);
  // "title" is the popup's own ribbon.
  b("titleLabel", title);
  b("shortDescription", shortDescription);
  b("longDescription", longDescription);
  b("amountAndCap", amountAndCap);
}

void InfoTooltipView::OnCreated() {
  PayloadPopup::OnCreated();
  // Outside a home-type scene there is no registry to join.
  if (auto* screens = screensManager.TryGet()) screens->RegisterPopup(Object());
}

void InfoTooltipView::OnDestroyed() {
  // The reverse of `OnCreated`: the popup leaves the registry before the base class does its own
  // part.
  if (auto* screens = screensManager.TryGet()) screens->UnregisterPopup(Object());
  PayloadPopup::OnDestroyed();
}

// Drawn each time it is shown, and again when a new payload comes while it is open.
void InfoTooltipView::ReloadScreenData() {
  // Without a payload the view keeps what it drew last.
  if (!payload) return;
  SetMode(payload->Mode);
  SetProperties(payload->Properties);
}

void InfoTooltipView::SetMode(TooltipMode mode) {
  tooltipMode = mode;
  if (shortDescriptionContainer) shortDescriptionContainer->SetActive(ShouldShowShortDescription());
  if (longDescriptionContainer) longDescriptionContainer->SetActive(ShouldShowLongDescription());
  if (titleContainer) titleContainer->SetActive(ShouldShowTitle());
  if (amountAndCapContainer) amountAndCapContainer->SetActive(ShouldShowAmount());
}

void InfoTooltipView::SetProperties(const InfoTooltipProperties& properties) {
  // Both descriptions get the same text, hidden or not; the container that `SetMode` left active
  // decides which one is seen.
  if (shortDescription) shortDescription->SetText(properties.Description);
  if (longDescription) longDescription->SetText(properties.Description);
  if (title) title->SetText(properties.Title);
  if (!amountAndCap) return;
  // With a cap, 5 out of 20 reads "5/20"; in the other modes the amount stands alone, as "5", and
  // is written even while its container is hidden.
  if (ShouldShowCap()) {
    constexpr auto SHORT = GameStringShortenFormatCondition::From100K;
    amountAndCap->SetText(ToGameString(properties.Amount, SHORT) + "/" + ToGameString(properties.Cap, SHORT));
  } else {
    amountAndCap->SetText(std::to_string(properties.Amount));
  }
}

}  // namespace velmora
