/*
 * Fills one container by calling each feature's installer in a fixed sequence. The core comes
 * first, then the static data, and the features follow. The container is the only thing the
 * installers are all handed, and nothing is returned.
 */
#include "game/install_game.h"

#include "core/install_core.h"
#include "game/arena/install_arena.h"
#include "game/backend/install_backend.h"
#include "game/battle/install_battle.h"
#include "game/campaigns/install_campaigns.h"
#include "game/data/install_static_data.h"
#include "game/events/install_events.h"
#include "game/heroes/install_heroes.h"
#include "game/maps/install_maps.h"
#include "game/party/install_party.h"
#include "game/player/install_player.h"
#include "game/progress/install_progress.h"
#include "game/rewards/install_rewards.h"
#include "game/rewards/presentation/install_reward_presentation.h"
#include "game/save/install_save.h"
#include "game/services/ads/install_ads.h"
#include "game/services/analytics/install_analytics.h"
#include "game/services/audio/install_audio.h"
#include "game/services/notifications/install_notifications.h"
#include "game/shop/install_shop.h"
#include "game/tutorials/install_tutorials.h"

namespace velmora {

// The container belongs to the caller and is filled in place. Should an installer throw, the ones
// after it don't run and the earlier bindings aren't undone here.
void InstallGame(Container& container, const std::filesystem::path& contentDir) {
  InstallCore(container);
  // The one installer that is given the content directory.
  InstallStaticData(container, contentDir);
  InstallSave(container);
  InstallHeroes(container);
  InstallPlayer(container);
  InstallParty(container);
  InstallProgress(container);
  InstallRewards(container);
  InstallRewardPresentation(container);
  InstallShop(container);
  InstallBattle(container);
  InstallMaps(container);
  InstallCampaigns(container);
  InstallBackend(container);
  InstallArena(container);
  InstallEvents(container);
  InstallAnalytics(container);
  InstallAds(container);
  InstallAudio(container);
  InstallNotifications(container);
  InstallTutorials(container);
}

}  // namespace velmora
