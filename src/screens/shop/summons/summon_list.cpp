/*
 * Shows the player's summons as a list and leads from an entry to its summon screen.
 * ReloadScreenData hands the saved summons to the view model, which filters and sorts them and
 * raises OnRefresh; Rebuild answers by filling a pool of entries. Selections and expired timers
 * travel back from the entries' models to the view model, and an expiry raises OnRefresh again.
 * The brew counter stands apart from this flow.
 */
#include "screens/shop/summons/summon_list.h"

#include <algorithm>

#include "core/collections/sort.h"
#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "core/text/format.h"
#include "game/data/consts/item_consts.h"
#include "game/data/consts/summon_consts.h"
#include "game/data/game_colors.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/summons/summon_config_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/viewing_context_scope.h"
#include "game/player/player.h"
#include "game/rewards/records/reward_utils.h"
#include "game/rewards/stages/immutable_player_reward.h"
#include "game/save/summons/featured_hero_event_data.h"
#include "game/save/summons/featured_hero_event_dto.h"
#include "game/save/summons/summon_instance_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/summons/i_player_summon_manager.h"
#include "game/shop/summons/summon_definitions.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

namespace {

using namespace GameConsts::Summon;

}  // namespace

// The brew counter.

void SummonTokensCounter::Bind(Binder& b) {
  b("counterText", counterText);
  b("currencyIcon", currencyIcon);
}

void SummonTokensCounter::Setup(int32_t currentAmount, int32_t summonCost, int32_t currencyId) {
  SetActive(summonCost > 1);
  if (summonCost <= 1) return;
  counterText->SetText(Format("{0}/{1}", currentAmount, summonCost));
  // An unknown item, or one without a sprite, leaves the icon as it was.
  if (const auto item =
          GameConsts::Items::GetConsumableItemByIdAndType(currencyId, PurchaseableItemTypes::Collectible)) {
    if (const std::string sprite = RewardUtils::ItemToSprite(*item); !sprite.empty()) currencyIcon->SetSprite(sprite);
  }
}

// The list.

void SummonListViewModel::Init(const std::vector<Ref<SummonInstanceData>>& summons) {
  shown.clear();
  for (const Ref<SummonInstanceData>& summon : summons) {
    if (!summon->config) continue;
    // Less than one unit of time left counts as expired, so a summon with 0 left is not listed.
    if (summon->config->HasTimeLimit() && summon->TimeUntilLimitExpires() < 1) continue;
    shown.push_back(summon);
  }
  // Limited summons come first, the soonest to expire on top; the others follow by sortingOrder.
  // Limited ones with 200 and 50 left and permanent ones of order 2 and 1 end up as 50, 200, 1, 2.
  // Ties keep the order they came in.
  StableSort(shown, [](const Ref<SummonInstanceData>& x, const Ref<SummonInstanceData>& y) {
    const bool xLimited = x->config->HasTimeLimit();
    const bool yLimited = y->config->HasTimeLimit();
    if (xLimited != yLimited) return xLimited;
    if (!xLimited) return x->config->sortingOrder < y->config->sortingOrder;
    return x->TimeUntilLimitExpires() < y->TimeUntilLimitExpires();
  });
  // Raised for an empty list too, so that Rebuild hides the entries of the last showing.
  OnRefresh();
}

void SummonListViewModel::OnItemSelected(const Ref<SummonInstanceData>& summon) {
  if (tavernUIController) tavernUIController->ShowTavern(summon);
}

void SummonListViewModel::OnLimitTimerExpired(const Ref<SummonInstanceData>& summon) {
  // The remaining summons keep their order, so they need no new filtering or sorting.
  std::erase(shown, summon);
  OnRefresh();
}

// The popup.

void SummonListView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("entryPrefab", entryPrefab);
  b("contentContainer", contentContainer);
}

void SummonListView::OnCreated() {
  ModalPopup::OnCreated();
  // Held until destruction rather than while enabled, so a refresh is heard even when the popup is
  // not showing.
  UntilDestroyed().Add(viewModel->OnRefresh, [this] { Rebuild(); });
}

void SummonListView::ReloadScreenData() {
  // The scope lasts until the method returns and so covers Rebuild as well, which runs inside Init
  // through OnRefresh.
  const ViewingContextScope context(viewingContexts.TryGet(), PlayerViewingContextSource::SummonListManager);
  summonManager->RefreshFeaturedHeroEvents();
  viewModel->Init(summonManager->SummonsData());
}

void SummonListView::Rebuild() {
  for (const auto& entry : entries) {
    if (entry) entry->Object().SetActive(false);
  }
  // Drops the handles of destroyed entries, so that each one reused below by index is alive.
  std::erase_if(entries, [](const Weak<SummonListItemView>& entry) { return !entry; });
  const auto& summons = viewModel->SummonListItemsData();
  for (size_t i = 0; i < summons.size(); ++i) {
    // The pool only grows: with 3 entries, 5 summons add two more, while 2 summons leave the third
    // hidden.
    if (i >= entries.size()) entries.push_back(Instantiate<SummonListItemView>(entryPrefab, contentContainer));
    const Weak<SummonListItemView>& entry = entries[i];
    entry->Object().SetActive(true);
    // Entries are reused but models are not, so the handlers below are never added twice to the
    // same event.
    const auto model = MakeRef<SummonListItemViewModel>(summons[i], *summonManager, *definitions, *localPlayers,
                                                        viewingContexts.TryGet());
    model->OnItemSelected.Add(this,
                              [this](const Ref<SummonInstanceData>& summon) { viewModel->OnItemSelected(summon); });
    model->OnLimitTimerExpired.Add(
        this, [this](const Ref<SummonInstanceData>& summon) { viewModel->OnLimitTimerExpired(summon); });
    entry->Init(model);
  }
}

}  // namespace velmora
