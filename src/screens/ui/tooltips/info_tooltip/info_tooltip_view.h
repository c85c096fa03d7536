/*
 * Decides from one stored mode which parts of a reward tooltip are visible. The tests read
 * `tooltipMode`, which starts as `ShortDescription` and is replaced when a payload is drawn, so
 * their answers describe the last payload drawn, not one still to come.
 */
#pragma once

#include "screens/ui/controllers/payload_popup.h"
#include "screens/ui/tooltips/info_tooltip/info_tooltip_payload.h"

namespace velmora {

class IScreensManager;

// A small popup that explains a reward: its title, a short or a long description, or an amount.
class InfoTooltipView : public PayloadPopup<InfoTooltipPayload> {
 public:
  std::string AnalyticsName() const override { return "InfoTooltipView"; }
  void Bind(Binder& b) override;
  void ReloadScreenData() override;

  // `NoTitle` is a short description with the title left out, so the two modes share this
  // container. Short description, long description and amount exclude one another: each of the
  // five modes turns on exactly one of them.
  bool ShouldShowShortDescription() const {
    return tooltipMode == TooltipMode::ShortDescription || tooltipMode == TooltipMode::NoTitle;
  }
  bool ShouldShowLongDescription() const { return tooltipMode == TooltipMode::LongDescription; }
  bool ShouldShowTitle() const { return tooltipMode != TooltipMode::NoTitle; }
  bool ShouldShowAmount() const {
    return tooltipMode == TooltipMode::Amount || tooltipMode == TooltipMode::AmountWithCap;
  }
  // Narrower than `ShouldShowAmount`: it does not switch a container but chooses how the amount is
  // written.
  bool ShouldShowCap() const { return tooltipMode == TooltipMode::AmountWithCap; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void SetMode(TooltipMode mode);
  void SetProperties(const InfoTooltipProperties& properties);

  Inject<IScreensManager> screensManager;
  TooltipMode tooltipMode = TooltipMode::ShortDescription;
  Weak<SceneObject> titleContainer;
  Weak<SceneObject> shortDescriptionContainer;
  Weak<SceneObject> longDescriptionContainer;
  Weak<SceneObject> amountAndCapContainer;
  Weak<Text> title;
  Weak<Text> shortDescription;
  Weak<Text> longDescription;
  Weak<Text> amountAndCap;
};

}  // namespace velmora
