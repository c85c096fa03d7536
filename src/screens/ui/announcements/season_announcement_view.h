#pragma once

#include <vector>

#include "screens/ui/announcements/popup_announcement_view.h"

namespace velmora {

class BackgroundsManager;
class Character;
class ISeasonOverviewController;
class LoadCharacterAvatar;
class TextTimerVisuals;

// One of the season's boosted heroes: its figure, and its name in the season's colour.
class NamedHero : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadHero(Ref<Character> character, Color textColor);

 private:
  Weak<Text> nameText;
  Weak<LoadCharacterAvatar> hero;
};

// Announces the season now running: its title, its text, the time it has left, its scenery and its heroes. Its
// button leads to the season's quests.
class SeasonAnnouncementView : public PopupAnnouncementView {
 public:
  std::string AnalyticsName() const override { return "SeasonAnnouncementView"; }
  void Bind(Binder& b) override;
  void ShowPopup(Ref<IPopupAnnouncementViewModel> next) override;
  void Show() override;
  void StartPressed();

 private:
  void ShowBoostedHeroes();

  Ref<IPopupAnnouncementViewModel> announcement;
  const ISeasonAnnouncementViewModel* viewModel = nullptr;
  Weak<Image> titleBackground;
  Weak<BackgroundsManager> backgroundsManager;
  Weak<Text> titleText;
  Weak<Text> descriptionText;
  Weak<TextTimerVisuals> textTimer;
  std::vector<Weak<NamedHero>> namedHeroes;
  Inject<ISeasonOverviewController> seasonOverviewController;
};

}  // namespace velmora
