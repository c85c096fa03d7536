/*
 * Fills the live event popup from an announcement and opens it. ShowPopup stores the announcement
 * and hands over to Show, which writes the picture, the texts, the timer and the rewards first and
 * opens the popup last, so a failure halfway leaves a closed popup closed. The rewards type
 * decides which of four parts is visible. The parts come from Bind, which has to run before the
 * first show.
 */
#include "screens/ui/announcements/event_announcement_view.h"

#include <stdexcept>

#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/events/info/sprite_for_quest_id.h"
#include "game/rewards/records/player_reward.h"
#include "screens/ui/announcements/event_announcement_view_model.h"
#include "screens/ui/guilds/guild_banner.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

void EventAnnouncementView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("topImage", topImage);
  b("topImageContainer", topImageContainer);
  b("titleText", titleText);
  b("descriptionText", descriptionText);
  b("textTimer", textTimer);
  b("heroRewardContainer", heroRewardContainer);
  b("orbsRewardContainer", orbsRewardContainer);
  b("guildRewardContainer", guildRewardContainer);
  b("liveEventRewardsPanel", liveEventRewardsPanel);
  b("heroRewardCells", heroRewardCells);
  b("orbsRewardCells", orbsRewardCells);
  b("guildBanner", guildBanner);
  b("guildNameText", guildNameText);
}

// Both fields point at the same object: the cast finds its event side, and `announcement` is what
// keeps it alive while `viewModel` is used. An announcement without that side, such as a season's,
// gives null here, and Show then closes the popup instead of filling it.
void EventAnnouncementView::ShowPopup(Ref<IPopupAnnouncementViewModel> next) {
  announcement = std::move(next);
  viewModel = dynamic_cast<const IEventAnnouncementViewModel*>(announcement.Get());
  try {
    Show();
  } catch (const std::exception& error) {
    // The announcement counts as shown all the same: a broken one is not offered again.
    ErrorReportWrapper::BreadcrumbException("Error showing event announcement popup", error);
  }
  // Runs after a failed show as well. When a listener of `OnPopupClosed` calls ShowPopup, clearing
  // the flag here is what makes the Close under way return without closing the popup.
  KeepOpen();
}

void EventAnnouncementView::Show() {
  if (!announcement || !viewModel) {
    // Nothing to announce: an open popup goes, one never shown stays so.
    if (Object().IsActiveSelf()) Close();
    return;
  }
  ShowTopSprite();
  titleText->SetText(announcement->TitleText());
  descriptionText->SetText(announcement->DescriptionText());
  // The lambda holds its own reference, so it can still be asked for the time left after
  // `announcement` has been replaced.
  const Ref<IPopupAnnouncementViewModel> shown = announcement;
  textTimer->SetRefreshMethod([shown] { return shown->TimerRefreshMethod(); });
  ShowRewards();
  // A popup that is already open is refilled in place and does not go through the opening again.
  if (!Object().IsActiveSelf()) ModalPopup::Show();
}

void EventAnnouncementView::ShowTopSprite() {
  const std::optional<SpriteForQuestId>& sprite = viewModel->TopSpriteData();
  if (!sprite) return;
  topImage->SetSprite(sprite->sprite);
  // Read once, before the first change, so that adjustments do not add up. With an own left
  // padding of 10 and events that adjust by 5 and then by 3, the results are 15 and 13, not 15 and
  // 18.
  if (!originalPadding) originalPadding = topImageContainer->Padding();
  const SpriteForQuestId::Padding& adjustment = sprite->paddingAdjustment;
  topImageContainer->SetPadding({.left = originalPadding->left + static_cast<float>(adjustment.left),
                                 .top = originalPadding->top + static_cast<float>(adjustment.top),
                                 .right = originalPadding->right + static_cast<float>(adjustment.right),
                                 .bottom = originalPadding->bottom + static_cast<float>(adjustment.bottom)});
}

void EventAnnouncementView::ShowRewards() {
  const EventAnnouncementRewardsType type = viewModel->RewardsType();
  // Tested before any container changes, so an unknown value throws while the parts are still as
  // they were. ShowPopup catches the exception and leaves a breadcrumb.
  if (type != EventAnnouncementRewardsType::Hero && type != EventAnnouncementRewardsType::Orbs &&
      type != EventAnnouncementRewardsType::Guild && type != EventAnnouncementRewardsType::Milestones) {
    throw std::out_of_range("RewardsType");
  }
  heroRewardContainer->SetActive(type == EventAnnouncementRewardsType::Hero);
  orbsRewardContainer->SetActive(type == EventAnnouncementRewardsType::Orbs);
  guildRewardContainer->SetActive(type == EventAnnouncementRewardsType::Guild);
  // Milestones are left out here because the switch below shows the panel itself, ahead of loading
  // the event into it.
  if (type != EventAnnouncementRewardsType::Milestones) liveEventRewardsPanel->SetShown(false);
  switch (type) {
    case EventAnnouncementRewardsType::Hero:
      FillRewardCells(heroRewardCells);
      break;
    case EventAnnouncementRewardsType::Orbs:
      FillRewardCells(orbsRewardCells);
      break;
    case EventAnnouncementRewardsType::Guild:
      guildBanner->DisplayBanner(viewModel->GetGuildBannerData());
      guildNameText->SetText(viewModel->GuildName());
      break;
    case EventAnnouncementRewardsType::Milestones:
      liveEventRewardsPanel->SetShown(true);
      liveEventRewardsPanel->LoadWithEvent(viewModel->GetLiveEvent());
      liveEventRewardsPanel->ShowPersonalRewards(false);
      break;
  }
}

// Pairs rewards with cells by position, up to the end of the shorter list. With 3 rewards and 2
// cells the mismatch is logged, both cells are filled and the third reward is not shown. A missing
// list is logged and touches no cell. Neither case throws by itself, so Show can go on to open the
// popup.
void EventAnnouncementView::FillRewardCells(const std::vector<Weak<IEventRewardCell>>& cells) {
  const auto rewards = viewModel->Rewards();
  if (!rewards) {
    VortisanLogger::LogError(MISSING_REWARDS_ERROR);
    return;
  }
  if (rewards->size() != cells.size()) {
    VortisanLogger::LogError(Format("Got different amount of rewards than existing cells (Rewards: {0}, Cells: {1})",
                                    rewards->size(), cells.size()));
  }
  for (size_t i = 0; i < rewards->size() && i < cells.size(); ++i) cells[i]->Init((*rewards)[i], false, false);
}

}  // namespace velmora
