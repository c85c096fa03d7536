/*
 * Prepares what a summon entry shows and answers the view's questions about timers, marks and
 * looks. The constructor copies the fixed texts and colours from the config and picks the heroes
 * once, while the other answers are worked out from the summon's data on each call.
 * SeasonalSummonListItemViewModel finds the season's summon, wraps it in such a model, hands it to
 * a callback and opens the tavern when the entry is selected.
 */
#include "screens/ui/summons/summon_list_item_view_model.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "game/data/consts/summon_consts.h"
#include "game/data/summons/summon_config_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/viewing_context_scope.h"
#include "game/player/player.h"
#include "game/rewards/stages/immutable_player_reward.h"
#include "game/save/summons/featured_hero_event_data.h"
#include "game/save/summons/featured_hero_event_dto.h"
#include "game/save/summons/summon_instance_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/summons/i_player_summon_manager.h"
#include "game/shop/summons/summon_definitions.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

namespace {

using namespace GameConsts::Summon;

// Makes a hero for show only, from its id and not from the player's own heroes. The player is
// passed weakly and may be missing.
Ref<Character> DisplayHero(int32_t heroId, const Ref<Player>& player) {
  return MakeRef<Character>(heroId, 1, player ? Weak<IPlayer>(player.Get()) : Weak<IPlayer>{}, 1, 0);
}

}  // namespace

SummonListItemViewModel::SummonListItemViewModel(Ref<SummonInstanceData> summon, IPlayerSummonManager& summons,
                                                 const SummonDefinitions& definitions, ILocalPlayerProvider& players,
                                                 IPlayerViewingContextManager* viewingContexts)
    : summonData(std::move(summon)), summonManager(summons) {
  const SummonConfigData& config = *summonData->config;
  title = config.displayName;
  description = config.descriptionText;
  background = config.backgroundsScenery;
  outlineShadowAndTimerTint = config.outlineShadowAndTimerTint;
  iconSprite = definitions.SafelyGetIcon(config.iconSpriteIndex);
  // Follows the same precedence as TimerRefreshMethod, so the words match the time beside them: a
  // limit comes before the free summon.
  timerLeftText = config.HasTimeLimit() ? TIMER_ENDS : TIMER_FREE_SUMMON;
  // Lives to the end of the constructor, so the heroes below are both chosen and built within this
  // context.
  const ViewingContextScope context(viewingContexts, PlayerViewingContextSource::SummonListItemViewModel,
                                    PushMode::PushIgnoringLock);
  const Ref<Player> player = players.LocalPlayer();
  ChooseDisplayHeroes(player);
  // Decided once, here: the featured hero is built only if the event is active at this moment.
  if (ShouldShowFeatured())
    featuredHeroCharacter = DisplayHero(summonData->featuredHeroEventData->selectedHeroId, player);
}

void SummonListItemViewModel::ChooseDisplayHeroes(const Ref<Player>& player) {
  const SummonConfigData& config = *summonData->config;
  if (!config.predefinedDisplayCharacters.empty()) {
    // Stops at the shorter of the two lists; spare slots stay as they are and spare ids are not
    // shown.
    for (size_t i = 0; i < charactersToDisplay.size() && i < config.predefinedDisplayCharacters.size(); ++i)
      charactersToDisplay[i] = DisplayHero(config.predefinedDisplayCharacters[i], player);
    return;
  }
  // A copy of the rewards, as the drawing below removes entries from it.
  std::vector<ImmutablePlayerReward> rewards = summonManager.GetPresentableRewards(*summonData);
  if (rewards.empty()) {
    VortisanLogger::LogReportedError("Couldn't find heroes in summon config (" + config.displayName + ")");
    return;
  }
  for (Ref<Character>& slot : charactersToDisplay) {
    // The upper bound is the last index, and it shrinks with the list. The list cannot become
    // empty, because the last entry is not erased.
    const auto index = static_cast<size_t>(GameRandom::NextIntInRange(0, static_cast<int32_t>(rewards.size()) - 1));
    const Ref<Character> hero = rewards[index].CharacterOrEvo();
    // A reward without a hero uses up this slot's turn: the slot stays as it was and the entry
    // remains in the draw.
    if (!hero) continue;
    // Built anew from the base id, so the entry shows a plain display hero and not the reward's
    // own object. With two hero rewards and three slots, the first two differ and the third
    // repeats the second.
    slot = DisplayHero(hero->BaseId(), player);
    // Heroes repeat only once a single entry is left.
    if (rewards.size() > 1) rewards.erase(rewards.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

bool SummonListItemViewModel::ShouldEnableSummonTutorialTag() const {
  return summonData->config->fixedId == HERO_SUMMON_FIXED_ID;
}

bool SummonListItemViewModel::HasEnoughToSummon() const {
  return summonManager.HasEnoughForSummon(*summonData->config);
}

bool SummonListItemViewModel::HasWatchAdSummon() const { return summonManager.HasWatchAdSummon(*summonData->config); }

bool SummonListItemViewModel::ShouldShowNotification() const {
  // One reason is enough: a free summon that is ready, enough currency, or a summon for watching
  // an ad.
  return summonData->HasFreeSummonReady() || HasEnoughToSummon() || HasWatchAdSummon();
}

bool SummonListItemViewModel::ShouldShowFreeSummonTimer() const {
  // Only while waiting; once the free summon is ready, the notification takes over from the timer.
  return summonData->config->HasFreeSummon() && !summonData->HasFreeSummonReady();
}

bool SummonListItemViewModel::ShouldShowLimitTimer() const { return summonData->config->HasTimeLimit(); }

int64_t SummonListItemViewModel::TimerRefreshMethod() const {
  if (!HasTimer()) return 0;
  // The limit wins where a summon has both a limit and a free summon. Times already past are
  // raised to 0, so the view never gets a negative number.
  if (ShouldShowLimitTimer()) return std::max<int64_t>(0, summonData->TimeUntilLimitExpires());
  return std::max<int64_t>(0, summonData->TimerUntilFreeSummonIsReady());
}

bool SummonListItemViewModel::ShouldShowFeatured() const { return summonData->HasActiveEvent(); }

int64_t SummonListItemViewModel::FeaturedHeroTimerRefreshMethod() const {
  // Reads the event data only while the event is active, and gives 0 otherwise.
  return ShouldShowFeatured() ? std::max<int64_t>(0, summonData->featuredHeroEventData->TimeUntilExpires()) : 0;
}

std::string SummonListItemViewModel::FeaturedHeroOfferText() const {
  // Tests only that event data exists, not that the event is still running.
  if (!summonData->featuredHeroEventData) return "";
  return GameConsts::FeaturedHero::OfferText(summonData->featuredHeroEventData->eventDto->featured.weightMultiplier);
}

SummonPanelState SummonListItemViewModel::GetPanelState() const {
  // An active event comes before the config's single-hero display, so that look returns when the
  // event ends.
  if (ShouldShowFeatured()) return PanelState::FeaturedHero;
  if (summonData->config->predefinedCharactersDisplayMode == PredefinedCharactersDisplayMode::Single)
    return PanelState::HighlightedHero;
  return PanelState::Regular;
}

void SummonListItemViewModel::TimerExpiredMethod() {
  // The end of a free summon's wait raises no event; the view's own Refresh is enough for it.
  // Listeners here may replace the model, so the caller has to hold a reference during the call.
  if (summonData->config->HasTimeLimit()) OnLimitTimerExpired(summonData);
}

void SeasonalSummonListItemViewModel::HandleOnEnable(ItemCallback callback) {
  // Must come before the model is made, since its constructor looks at the featured event only
  // once.
  summonManager->RefreshFeaturedHeroEvents();
  const auto& summons = summonManager->SummonsData();
  const auto seasonal = std::ranges::find_if(summons, [](const Ref<SummonInstanceData>& summon) {
    // The first summon marked as seasonal is taken; entries without a config are passed over.
    return summon->config && summon->config->isSeasonalSummon;
  });
  if (seasonal != summons.end()) {
    // Unsubscribes from the previous model before it is replaced, as afterwards there would be no
    // pointer left to remove the handler through.
    HandleOnDisable();
    itemViewModel = MakeRef<SummonListItemViewModel>(*seasonal, *summonManager, *definitions, *localPlayerProvider,
                                                     viewingContexts.TryGet());
  }
  // Runs whether or not a seasonal summon was found, so the callback has to accept an empty
  // reference.
  callback(itemViewModel);
  if (itemViewModel) itemViewModel->OnItemSelected.Add(this, &SeasonalSummonListItemViewModel::ItemSelected);
}

// Removes only the handler; the model itself is kept until the next enabling finds a summon to
// replace it.
void SeasonalSummonListItemViewModel::HandleOnDisable() {
  if (itemViewModel) itemViewModel->OnItemSelected.Remove(this, &SeasonalSummonListItemViewModel::ItemSelected);
}

void SeasonalSummonListItemViewModel::ItemSelected(const Ref<SummonInstanceData>& summon) {
  tavernUIController->ShowTavern(summon);
}

}  // namespace velmora
