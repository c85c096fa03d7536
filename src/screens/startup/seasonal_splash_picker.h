#pragma once

#include <optional>
#include <vector>

#include "engine/view.h"
#include "game/progress/seasons/season_config.h"

namespace velmora {

struct LocalSeasons;

// Shows the title picture of the season now running once the player has unlocked seasons, else the usual one. It
// decides before any save is loaded, from what the last run left in the preferences.
class SeasonalSplashPicker : public Component {
 public:
  void Bind(Binder& b) override;

  static bool DidUnlockSeasons();
  static int64_t NowTimestamp();
  // The first season of the list that has begun and not yet ended; one that ends this very moment still counts.
  std::optional<SlimSeasonData> PickCurrentSeason() const;

 protected:
  void OnEnabled() override;

 private:
  std::string defaultSplash;
  Weak<Image> image;
  std::string chosenSplash;
  Inject<LocalSeasons> seasons;
};

}  // namespace velmora
