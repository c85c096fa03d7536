/*
 * Fetches the featured hero events from the backend and keeps each summon's event state in step
 * with them. The path runs from LoadFeaturedHeroEvents through ReceiveFeaturedHeroEvents, which
 * stores the list in the save data, to UpdateFeaturedHeroEvent for each summon. FeatureHero then
 * has the event regenerated and attaches it only if a hero was found.
 */
#include "core/async/waits.h"
#include "core/build_info.h"
#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/backend/i_firebase_manager.h"
#include "game/data/consts/summon_consts.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/save/summons/featured_hero_event_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/summons/featured_hero_logic.h"
#include "game/shop/summons/player_summon_manager.h"

namespace velmora {

namespace {

// Drops the oldest ids first, so the list ends with the newest and never exceeds the maximum.
void UpdateLatestFeaturedHeroes(std::vector<int32_t>& latest, int32_t heroId) {
  while (Count(latest) >= GameConsts::FeaturedHero::MAX_LATEST_FEATURED_HEROES) latest.erase(latest.begin());
  latest.push_back(heroId);
}

}  // namespace

Task<> PlayerSummonManager::LoadFeaturedHeroEvents() {
  // The exchange lets one caller wait for sign-in while others return at once. Without a backend
  // the flag is not touched.
  if (!backend || std::exchange(isWaitingForSignIn, true)) co_return;
  co_await WaitUntil([this] { return backend->IsLoggedIn(); });
  isWaitingForSignIn = false;
  const BackendResult<std::vector<FeaturedHeroEventDto>> events = co_await backend->GetFeaturedHeroEvents();
  if (!events.IsOk()) {
    VortisanLogger::LogError(Format("Failed to get featured hero events ({0})", events.Error().ToString()));
    co_return;
  }
  ReceiveFeaturedHeroEvents(events.Value());
}

void PlayerSummonManager::ReceiveFeaturedHeroEvents(const std::vector<FeaturedHeroEventDto>& events) {
  // An empty answer leaves the stored events as they were.
  if (events.empty() || !localPlayerProvider->LocalPlayer()) return;
  Data().allFeaturedHeroEvents = Select(events, [](const auto& event) { return MakeRef<FeaturedHeroEventDto>(event); });
  RefreshFeaturedHeroEvents();
}

Ref<FeaturedHeroEventDto> PlayerSummonManager::GetRelevantFeaturedHeroEvent(int32_t fixedId) const {
  return Find(Data().allFeaturedHeroEvents,
              [&](const auto& event) { return event->summonId == fixedId && event->IsRelevant(); });
}

void PlayerSummonManager::RefreshFeaturedHeroEvents() {
  const ScopedViewingContext context(PlayerViewingContextSource::PlayerSummonManager, PushMode::PushIgnoringLock);
  for (const Ref<SummonInstanceData>& summon : SummonsData()) UpdateFeaturedHeroEvent(*summon);
}

void PlayerSummonManager::UpdateFeaturedHeroEvent(SummonInstanceData& summon) {
  const Ref<FeaturedHeroEventDto> dto = GetRelevantFeaturedHeroEvent(summon.config->fixedId);
  const Ref<FeaturedHeroEventData> state = summon.featuredHeroEventData;
  // The same event, still relevant, keeps its hero and its count of tries. It is rebuilt only when
  // active, made by another client version and not supplied with rewards by the event itself.
  if (dto && state && state->IsRelevant() && state->eventDto->id == dto->id) {
    // An update of the game may have changed the summon's own table.
    if (state->IsActive() && state->clientVersion != BuildInfo::APP_VERSION && !state->AreRewardsFromDto())
      FeatureHero(summon, state, dto);
    return;
  }
  // The event is new, replaced or over, so tries gathered for the former hero must not carry
  // across.
  summon.featuredHeroEventData.Reset();
  summon.summonsSinceLastFeaturedHero = 0;
  if (dto) FeatureHero(summon, MakeRef<FeaturedHeroEventData>(), dto);
}

void PlayerSummonManager::FeatureHero(SummonInstanceData& summon, Ref<FeaturedHeroEventData> state,
                                      const Ref<FeaturedHeroEventDto>& dto) {
  // Read before the regeneration, which works on this same state. The comparison below then keeps
  // a rebuild that retains its hero from listing that hero twice.
  const int32_t formerHeroId = state->selectedHeroId;
  const bool hasHero =
      FeaturedHeroLogic::RegenerateEventForSummon(summon, *state, dto, *localPlayerProvider->LocalPlayer(), *this);
  summon.featuredHeroEventData = hasHero ? state : nullptr;
  if (hasHero && state->selectedHeroId != formerHeroId)
    UpdateLatestFeaturedHeroes(Data().latestFeaturedHeroes, state->selectedHeroId);
}

}  // namespace velmora
