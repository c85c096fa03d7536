#pragma once

#include <cstdint>
#include <string>

#include "screens/ui/theme/title_view.h"

namespace velmora {

// The heading of the episode on show in its scene's HUD: the episode's number over its name.
class EpisodeMapTitleView : public TitleView {
 public:
  void Bind(Binder& b) override;
  // "Prologue" or "Episode N" over the episode's name in capitals.
  void SetTitle(int32_t episodeNumber, const std::string& episodeName);
  void SetTitle(const std::string& topHeader, const std::string& mainHeader);

 private:
  Weak<Text> episodeNumberingTitleText;
};

}  // namespace velmora
