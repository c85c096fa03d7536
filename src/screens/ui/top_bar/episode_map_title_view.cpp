/*
 * Splits an episode's heading over two texts: the numeric name goes to this view's own field, the
 * capitalised name to the TitleView beneath. The overload taking a number builds both strings for
 * the other.
 */
#include "screens/ui/top_bar/episode_map_title_view.h"

#include "core/text/string_functions.h"
#include "game/data/stages/episode_data.h"

namespace velmora {

void EpisodeMapTitleView::Bind(Binder& b) {
  TitleView::Bind(b);
  b("episodeNumberingTitleText", episodeNumberingTitleText);
}

void EpisodeMapTitleView::SetTitle(int32_t episodeNumber, const std::string& episodeName) {
  SetTitle(EpisodeData::GetEpisodeNumericName(episodeNumber), ToUpper(episodeName));
}

void EpisodeMapTitleView::SetTitle(const std::string& topHeader, const std::string& mainHeader) {
  episodeNumberingTitleText->SetText(topHeader);
  TitleView::SetTitle(mainHeader);
}

}  // namespace velmora
