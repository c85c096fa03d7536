/*
 * Picks what the top bar shows from the army as it stands at the call: a shared default state, or
 * the same state with both currency lists replaced while the army heals.
 */
#include "screens/party/party_mgmt_top_bar.h"

#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/revive/revive_timing_manager.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

namespace {

// Built on the first call and shared by the later ones.
const TopPanelState& DefaultTopPanelState() {
  static const TopPanelState state{.ltrPanel = {TopPanelCurrency::ArmySizeCap, TopPanelCurrency::TrainEnergy},
                                   .rtlPanel = {TopPanelCurrency::Gold},
                                   .showProfile = false,
                                   .sortingOrder = 0,
                                   .isEnergyTypeDynamic = true,
                                   .showBackground = true,
                                   .ltrShouldHidePlusSign = false,
                                   .rtlShouldHidePlusSign = false};
  return state;
}

}  // namespace

void PartyMgmtTopBar::Bind(Binder& b) { b("topPanelController", topPanelController); }

void PartyMgmtTopBar::SetTopPanelState(const Player& player) {
  if (!topPanelController) return;
  // A copy, so that the campaign's currencies do not stay in the shared default; the fields not
  // replaced below carry over.
  TopPanelState state = DefaultTopPanelState();
  // The first hero's label tells whether the army heals by itself, as a campaign's does.
  const auto& heroes = player.AllCharacters();
  // The emptiness check must come first, since an empty list has no front; such an army gets the
  // default bar.
  if (!heroes.empty() && ReviveTimingManager::IsHealingLabel(heroes.front()->CurrHealthLabel())) {
    state.ltrPanel = {TopPanelCurrency::CampaignHeroesRevivalTimer};
    state.rtlPanel = {TopPanelCurrency::CampaignHeroesLeft};
  }
  topPanelController->SetState(state);
}

}  // namespace velmora
