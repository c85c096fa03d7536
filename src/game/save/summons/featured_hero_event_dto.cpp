/*
 * Decides whether an announced event is on now and open to this version of the game.
 */
#include "game/save/summons/featured_hero_event_dto.h"

#include "core/build_info.h"
#include "core/json/archive.h"
#include "core/text/version.h"
#include "core/time/timestamps.h"

namespace velmora {

void FeaturedHeroEventDto::Featured::Fields(Archive& a) {
  a("typeId", typeId);
  a("heroId", heroId);
  a("weightMultiplier", weightMultiplier);
  a("rarities", rarities);
}

void FeaturedHeroEventDto::UI::Fields(Archive& a) { a("id", id); }

bool FeaturedHeroEventDto::IsRunning() const { return IsInPast(startTime) && IsInFuture(endTime); }

bool FeaturedHeroEventDto::IsRelevant() const {
  // A minimum that can't be parsed leaves this empty, and the event isn't relevant. An event
  // already set up isn't held to the minimum, as FeaturedHeroEventData asks IsRunning instead.
  const std::optional<Version> minimum = Version::TryParse(minAppVersion);
  return IsRunning() && minimum && Version::Parse(BuildInfo::APP_VERSION) >= *minimum;
}

void FeaturedHeroEventDto::Fields(Archive& a) {
  a("id", id);
  a("startTime", startTime);
  a("endTime", endTime);
  a("summonId", summonId);
  a("minAppVersion", minAppVersion);
  a("configuration", configuration);
  a("featured", featured);
  a("ui", ui);
}

}  // namespace velmora
