#pragma once

#include <optional>
#include <vector>

#include "engine/geometry/rect.h"
#include "engine/layout/layout_groups.h"
#include "screens/ui/announcements/event_announcement_parts.h"
#include "screens/ui/announcements/popup_announcement_view.h"

namespace velmora {

class GuildBanner;
class IEventAnnouncementViewModel;
class TextTimerVisuals;

// Announces a live event that runs now: its picture, title and text, the time it has left, and what it pays: the
// first place's heroes or orbs, the player's guild for a guild event, or the milestones of a personal one.
class EventAnnouncementView : public PopupAnnouncementView {
 public:
  std::string AnalyticsName() const override { return "EventAnnouncementView"; }
  static constexpr char MISSING_REWARDS_ERROR[] = "Event is missing rewards in the configuration";

  void Bind(Binder& b) override;
  void ShowPopup(Ref<IPopupAnnouncementViewModel> next) override;
  void Show() override;

 private:
  void ShowTopSprite();
  void ShowRewards();
  void FillRewardCells(const std::vector<Weak<IEventRewardCell>>& cells);

  Ref<IPopupAnnouncementViewModel> announcement;
  const IEventAnnouncementViewModel* viewModel = nullptr;
  // The picture's own padding, to which each event's adjustment is added.
  std::optional<Insets> originalPadding;
  Weak<Image> topImage;
  Weak<LayoutGroup> topImageContainer;
  Weak<Text> titleText;
  Weak<Text> descriptionText;
  Weak<TextTimerVisuals> textTimer;
  Weak<SceneObject> heroRewardContainer;
  Weak<SceneObject> orbsRewardContainer;
  Weak<SceneObject> guildRewardContainer;
  Weak<IEventMilestonesPanel> liveEventRewardsPanel;
  std::vector<Weak<IEventRewardCell>> heroRewardCells;
  std::vector<Weak<IEventRewardCell>> orbsRewardCells;
  Weak<GuildBanner> guildBanner;
  Weak<Text> guildNameText;
};

}  // namespace velmora
