/*
 * Fills a popup with one cell per tier of a rewards pack, naming the day, showing the tier's first
 * reward and marking whether it was collected. Load on the popup shows it, gathers the cells
 * already placed under it, adds cells while tiers outnumber them and hides the surplus, so the
 * cells are reused from one pack to the next. Each cell's own Load turns its object back on, which
 * undoes an earlier hiding.
 */
#include "screens/shop/shop/purchase_calendar.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/scene.h"
#include "game/heroes/character.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "screens/ui/motion/scroll_rect_extension_methods.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

void PurchaseCalendarItem::Bind(Binder& b) {
  b("Title", title);
  b("EffectContainer", effectContainer);
  b("Reward", reward);
  b("RewardIcon", rewardIcon);
  b("MainIcon", mainIcon);
  b("CollectIcon", collectIcon);
}

void PurchaseCalendarItem::Load(int32_t day, const PlayerRewardsTier& tier) {
  Object().SetActive(true);
  const std::string name = Format(DAY_FORMAT, day);
  title->SetText(name);
  Object().SetName(name);
  const Ref<PlayerReward> first = tier.rewards.empty() ? nullptr : tier.rewards.front();
  // A single unit needs no count: an amount of 1 hides the container, 2 or more shows it. The
  // default case below hides it again whatever the amount.
  effectContainer->SetActive(first && first->amount > 1);
  const PrefabeStoreManager& store = PrefabeStoreManager::Instance();
  if (first) {
    switch (first->rewardType) {
      case RewardType::gold:
        reward->SetText(Format("{0:n0}", first->amount));
        rewardIcon->SetSprite(store.goldSprite);
        break;
      case RewardType::diamond:
        reward->SetText(Format("{0:n0}", first->amount));
        rewardIcon->SetSprite(store.diamondSprite);
        break;
      case RewardType::hero:
        if (const Ref<Character> hero = first->GetCharacter()) {
          reward->SetText(Format("LV. {0}", hero->Level()));
          rewardIcon->SetSprite(store.starSprites.StarsByRank().first);
        }
        break;
      default:
        VortisanLogger::LogWarning("PurchaseCalendarItem: Unsupported reward type");
        effectContainer->SetActive(false);
    }
    const std::string sprite = RewardUtils::RewardToSprite(*first);
    if (!sprite.empty()) mainIcon->SetSprite(sprite);
  }
  collectIcon->Object().SetActive(tier.didCollect);
}

void PurchaseCalendar::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("PurchaseCalendarItemPrefab", purchaseCalendarItemPrefab);
  b("GridContainer", gridContainer);
  b("ScrollRect", scrollRect);
}

void PurchaseCalendar::Load(const Ref<PlayerRewardsPackData>& rewardsPack) {
  if (!rewardsPack) return;
  Show();
  // A flag, not a test for empty items, so a popup that starts without cells is searched once as
  // well.
  if (!collectedItems) {
    items = Object().GetAllInChildren<PurchaseCalendarItem>(Search::IncludeInactive);
    collectedItems = true;
  }
  const auto& tiers = rewardsPack->tiers;
  for (size_t i = 0; i < tiers.size(); ++i) {
    // Cells grow by one per step, so items[i] exists after this block: with 5 cells and 7 tiers, i
    // = 5 and i = 6 each add one.
    if (i >= items.size()) {
      const Weak<SceneObject> made = Object().GetScene().Instantiate(purchaseCalendarItemPrefab, gridContainer);
      if (!made) return;
      items.push_back(made->Get<PurchaseCalendarItem>());
    }
    // A tier with days 0 is numbered by its place: the third, i = 2, reads Day 3.
    const int32_t day = tiers[i]->days != 0 ? tiers[i]->days : static_cast<int32_t>(i) + 1;
    items[i]->Load(day, *tiers[i]);
  }
  for (size_t i = tiers.size(); i < items.size(); ++i) items[i]->Object().SetActive(false);
}

void PurchaseCalendar::OnScreenStart() {
  ModalPopup::OnScreenStart();
  ScrollRectExtensionMethods::ScrollToTop(*scrollRect);
}

}  // namespace velmora
