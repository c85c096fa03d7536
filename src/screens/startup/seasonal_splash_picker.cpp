/*
 * Picks the title picture whenever the component is enabled, from a stored preference, the locally
 * known seasons and the clock. The default stands unless all three, and the assets, offer a
 * season's picture.
 */
#include "screens/startup/seasonal_splash_picker.h"

#include "core/time/timestamps.h"
#include "engine/assets/assets.h"
#include "game/data/consts/system_consts.h"
#include "platform/preferences.h"

namespace velmora {

void SeasonalSplashPicker::Bind(Binder& b) {
  b("defaultSplash", defaultSplash);
  b("image", image);
}

bool SeasonalSplashPicker::DidUnlockSeasons() {
  namespace Entry = GameConsts::PlayerPrefEntries::SeasonUnlock;
  return Preferences::GetInt(Entry::KEY, -1) == Entry::Values::UNLOCKED;
}

int64_t SeasonalSplashPicker::NowTimestamp() { return ToTimestamp(DateTime::Now()); }

std::optional<SlimSeasonData> SeasonalSplashPicker::PickCurrentSeason() const {
  const LocalSeasons* known = seasons.TryGet();
  // With no seasons known locally, there is none to show.
  if (!known) return std::nullopt;
  const int64_t now = NowTimestamp();
  for (const SeasonConfigObject& season : known->seasons) {
    // Both ends are included: a season from 100 to 200 is picked at 100 and at 200, but not at
    // 201.
    if (season.slimData.startDate <= now && now <= season.slimData.endDate) return season.slimData;
  }
  return std::nullopt;
}

void SeasonalSplashPicker::OnEnabled() {
  chosenSplash = defaultSplash;
  if (DidUnlockSeasons()) {
    const auto season = PickCurrentSeason();
    // A season whose picture isn't among the assets keeps the default.
    if (season && GetAssets().FindSprite(season->splashImage)) chosenSplash = season->splashImage;
  }
  image->SetSprite(chosenSplash);
}

}  // namespace velmora
