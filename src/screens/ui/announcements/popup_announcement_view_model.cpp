/*
 * Answers for the season's announcement from the season it holds, asking it anew at each call.
 * Without a season each answer has a fallback: empty texts, no time left, default scenery, no
 * characters and the standard boost colour.
 */
#include "screens/ui/announcements/popup_announcement_view_model.h"

#include <algorithm>

#include "game/progress/seasons/season.h"
#include "game/progress/seasons/season_config.h"

namespace velmora {

SeasonAnnouncementViewModel::SeasonAnnouncementViewModel(Ref<Season> currentSeason,
                                                         std::function<int64_t()> nowMilliseconds)
    : season(std::move(currentSeason)), nowMilliseconds(std::move(nowMilliseconds)) {}

std::string SeasonAnnouncementViewModel::Id() const { return season ? season->Config().id : ""; }

std::string SeasonAnnouncementViewModel::TitleText() const { return season ? season->Title() : ""; }

std::string SeasonAnnouncementViewModel::DescriptionText() const { return season ? season->Description() : ""; }

int64_t SeasonAnnouncementViewModel::TimerRefreshMethod() const {
  if (!season) return 0;
  // Milliseconds become whole seconds, cut towards zero: 61,999 left gives 61. A season that is
  // over gives 0, not a negative time.
  return std::max<int64_t>(0, (season->EndDate() - nowMilliseconds()) / 1000);
}

BattleScenery SeasonAnnouncementViewModel::Background() const {
  return season ? season->Background() : BattleScenery{};
}

const std::vector<int32_t>& SeasonAnnouncementViewModel::DisplayedCharacters() const {
  // Static because the method returns a reference: an ordinary local list would be destroyed on
  // return.
  static const std::vector<int32_t> none;
  return season ? season->Config().boostedHeroes : none;
}

Color SeasonAnnouncementViewModel::DisplayNameColor() const {
  return season ? season->Config().boostColor : SeasonConfig::SEASONAL_BOOST_COLOR;
}

}  // namespace velmora
