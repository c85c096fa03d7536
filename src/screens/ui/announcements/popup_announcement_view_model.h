#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/math/color.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "engine/view.h"
#include "game/data/enums/battle_scenery.h"
#include "game/save/player_data.h"

namespace velmora {

class Season;

// What an announcement popup shows: its title, its text and how long it lasts.
class IPopupAnnouncementViewModel {
 public:
  virtual ~IPopupAnnouncementViewModel() = default;
  virtual std::string Id() const = 0;
  virtual std::string TitleText() const = 0;
  virtual std::string DescriptionText() const = 0;
  virtual PopupAnnouncementType GetPopupAnnouncementType() const = 0;
  virtual int64_t TimerRefreshMethod() const = 0;
};

// A popup that shows announcements. Closing it raises `OnPopupClosed`; a listener that shows another announcement in
// it keeps it open.
class IPopupAnnouncementView {
 public:
  virtual ~IPopupAnnouncementView() = default;
  virtual void ShowPopup(Ref<IPopupAnnouncementViewModel> next) = 0;
  Event<> OnPopupClosed;
};

class ISeasonAnnouncementViewModel {
 public:
  virtual ~ISeasonAnnouncementViewModel() = default;
  virtual BattleScenery Background() const = 0;
  virtual SpriteRef TitleBackground() const = 0;
  virtual const std::vector<int32_t>& DisplayedCharacters() const = 0;
  virtual Color DisplayNameColor() const = 0;
};

// The season now running, as its announcement shows it.
class SeasonAnnouncementViewModel : public ISeasonAnnouncementViewModel, public IPopupAnnouncementViewModel {
 public:
  // `nowMilliseconds` reads the clock, for the time left.
  SeasonAnnouncementViewModel(Ref<Season> currentSeason, std::function<int64_t()> nowMilliseconds);

  std::string Id() const override;
  std::string TitleText() const override;
  std::string DescriptionText() const override;
  PopupAnnouncementType GetPopupAnnouncementType() const override { return PopupAnnouncementType::Season; }
  int64_t TimerRefreshMethod() const override;

  BattleScenery Background() const override;
  // The season's configuration names no picture for the title; the image stays empty.
  SpriteRef TitleBackground() const override { return {}; }
  const std::vector<int32_t>& DisplayedCharacters() const override;
  Color DisplayNameColor() const override;

 private:
  Ref<Season> season;
  std::function<int64_t()> nowMilliseconds;
};

}  // namespace velmora
