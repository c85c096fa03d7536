#include "game/arena/leagues/hero_reward_choice.h"

#include "game/arena/arena_league.h"
#include "game/backend/i_leagues_backend.h"
#include "game/events/live_event.h"

namespace velmora::HeroRewardChoice {

namespace {

template <class ChosenFor>
Task<bool> Keep(Task<BackendResult<int32_t>> choosing, Ref<ChosenFor> chosenFor) {
  const BackendResult<int32_t> chosen = co_await choosing;
  if (!chosen.IsOk()) co_return false;
  chosenFor->ChooseHeroReward(chosen.Value());
  co_return true;
}

}  // namespace

// The asking reads what it asks for before `Keep` takes its own hold, which no order of evaluating the arguments may
// empty first.
Task<bool> Choose(ILeaguesBackend& backend, Ref<ArenaLeague> league, int32_t heroId) {
  return Keep(backend.ChooseHeroReward(*league, heroId), league);
}

Task<bool> Choose(ILeaguesBackend& backend, Ref<LiveEvent> liveEvent, int32_t heroId) {
  return Keep(backend.ChooseHeroReward(*liveEvent, heroId), liveEvent);
}

}  // namespace velmora::HeroRewardChoice
