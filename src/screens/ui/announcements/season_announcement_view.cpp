/*
 * Fills the season popup from the announcement handed to it and opens it. ShowPopup stores the
 * announcement together with a season view of the same object, and Show then writes title, text,
 * timer, scenery and heroes before the base popup appears. Both fields must be set before Show
 * runs, as it reads its content from them and otherwise logs an error and stops. The start button
 * closes the popup and opens the season screen at its quests.
 */
#include "screens/ui/announcements/season_announcement_view.h"

#include "core/log/vortisan_logger.h"
#include "core/text/number_text.h"
#include "game/heroes/character.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

void NamedHero::Bind(Binder& b) {
  Component::Bind(b);
  b("nameText", nameText);
  b("hero", hero);
}

void NamedHero::LoadHero(Ref<Character> character, Color textColor) {
  nameText->SetText(WithHTMLColor(character->DisplayName(), textColor));
  hero->LoadAvatar(std::move(character), {.avatarScale = 1,
                                          .forceRecreate = false,
                                          .showHero = true,
                                          .isDead = false,
                                          .shouldShowHP = false,
                                          .shouldShowClassWithLevel = false,
                                          .cardState = CardStates::ViewAndManage});
}

void SeasonAnnouncementView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("titleBackground", titleBackground);
  b("backgroundsManager", backgroundsManager);
  b("titleText", titleText);
  b("descriptionText", descriptionText);
  b("textTimer", textTimer);
  b("namedHeroes", namedHeroes);
  b("StartPressed", &SeasonAnnouncementView::StartPressed);
}

void SeasonAnnouncementView::ShowPopup(Ref<IPopupAnnouncementViewModel> next) {
  announcement = std::move(next);
  // Points into the object that `announcement` holds, so the two must change together. It is null
  // when the announcement is not a seasonal one, which Show checks for.
  viewModel = dynamic_cast<const ISeasonAnnouncementViewModel*>(announcement.Get());
  Show();
  KeepOpen();
}

void SeasonAnnouncementView::Show() {
  if (!announcement || !viewModel) {
    VortisanLogger::LogError("A season announcement without a season");
    return;
  }
  titleText->SetText(announcement->TitleText());
  descriptionText->SetText(announcement->DescriptionText());
  // The timer's callback keeps its own reference, so it goes on reading this announcement even
  // after ShowPopup has stored another.
  const Ref<IPopupAnnouncementViewModel> shown = announcement;
  textTimer->SetRefreshMethod([shown] { return shown->TimerRefreshMethod(); });
  backgroundsManager->ShowBackground(viewModel->Background(), PropTypes::Empty, true, 0, false);
  titleBackground->SetSprite(viewModel->TitleBackground());
  titleBackground->SetActive(viewModel->TitleBackground() != nullptr);
  ShowBoostedHeroes();
  ModalPopup::Show();
  // The overview is loaded behind the announcement, so that its start button opens it at once.
  if (ISeasonOverviewController* overview = seasonOverviewController.TryGet()) overview->Preload();
}

void SeasonAnnouncementView::ShowBoostedHeroes() {
  const std::vector<int32_t>& ids = viewModel->DisplayedCharacters();
  // The layout fixes the slots and the season gives the ids: with three slots and two ids the
  // third slot is hidden, and ids past the last slot are not shown.
  for (size_t i = 0; i < namedHeroes.size(); ++i) {
    if (!namedHeroes[i]) continue;
    const bool shown = i < ids.size();
    namedHeroes[i]->SetActive(shown);
    if (shown)
      namedHeroes[i]->LoadHero(MakeRef<Character>(ids[i], 1, Weak<IPlayer>(), 1, 0), viewModel->DisplayNameColor());
  }
}

void SeasonAnnouncementView::StartPressed() {
  Close();
  if (ISeasonOverviewController* overview = seasonOverviewController.TryGet()) {
    overview->ShowTab(SeasonsScreenTabs::SeasonalQuests);
  }
}

}  // namespace velmora
