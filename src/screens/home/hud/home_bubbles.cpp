/*
 * Two home bubbles: one opens the chat, the other opens the summons list and shows how many
 * summons are possible. The recruit bubble recounts on enabling and after each inventory change or
 * summon, and its number, mark and free ribbon are all set together in Refresh.
 */
#include "screens/home/hud/home_bubbles.h"

#include <algorithm>

#include "core/text/enum.h"
#include "game/player/player.h"
#include "game/save/summons/summon_instance_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/summons/i_player_summon_manager.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

void ChatBubble::OnEnabled() {
  Component::OnEnabled();
  UntilDisabled().Add(button->onClick, &ChatBubble::OnClick);
}

void ChatBubble::OnClick() {
  if (const auto screens = MapScreensManager::Instance()) screens->ShowChat();
}

void RecruitBubble::Bind(Binder& b) {
  Component::Bind(b);
  b("actionTitle", actionTitle);
  b("tokensCount", tokensCount);
  b("tokensNotification", tokensNotification);
  b("extraTitleContainer", extraTitleContainer);
  b("ActionButtonTapped", &RecruitBubble::ActionButtonTapped);
}

void RecruitBubble::OnEnabled() {
  Component::OnEnabled();
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player) return;
  UntilDisabled().Add(player->onPlayerInventoryChanged, &RecruitBubble::Refresh);
  UntilDisabled().Add(summonManager->onSummonPerformed, &RecruitBubble::Refresh);
  Refresh();
}

void RecruitBubble::Refresh() {
  if (!summonManager.TryGet()) return;
  const int32_t count = CountMaxPossibleSummons();
  tokensCount->SetText(std::to_string(count));
  tokensNotification->SetActive(count > 0);
  extraTitleContainer->SetActive(summonManager->HasFreeSummons());
}

int32_t RecruitBubble::CountMaxPossibleSummons() {
  // The map is a member reused between calls, so old counts must go before the best values are
  // taken again.
  maxSummonsPerCurrency.clear();
  for (const SummonCurrency currency : EnumValues<SummonCurrency>()) maxSummonsPerCurrency[currency] = 0;
  int32_t total = 0;
  for (const Ref<SummonInstanceData>& summon : summonManager->SummonsData()) {
    if (!summon->config) continue;
    int32_t& best = maxSummonsPerCurrency[summon->config->cost.currency];
    // Summons in one currency draw on the same purse, so adding them would count it twice. If two
    // in one currency allow 3 and 5, another currency allows 2 and one free summon is ready, the
    // total is 5 + 2 + 1 = 8.
    best = std::max(best, summonManager->CountPossibleSummons(*summon->config));
    if (summon->HasFreeSummonReady()) ++total;
  }
  for (const auto& [currency, count] : maxSummonsPerCurrency) total += count;
  return total;
}

void RecruitBubble::ActionButtonTapped() {
  if (const auto screens = MapScreensManager::Instance()) screens->ShowSummonsList(false);
}

}  // namespace velmora
