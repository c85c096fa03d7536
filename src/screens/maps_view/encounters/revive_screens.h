#pragma once

#include "core/di/inject.h"
#include "game/player/revive/player_revive_popup_manager.h"

namespace velmora {

class CharacterFilteredCounter;
class ILocalPlayerProvider;

// Reviving as the home-type scenes see it: the campaign on show is the one whose heroes are counted, and the party
// views follow the player's party.
class ReviveScreens final : public IReviveScreens {
 public:
  std::string CampaignHealthLabel() const override;
  void RefreshPartyManagement() override;

 private:
  Inject<CharacterFilteredCounter> characterFilteredCounter;
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

}  // namespace velmora
