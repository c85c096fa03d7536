#include "screens/guilds/guild_guard_popup.h"

#include "engine/text/text.h"
#include "game/data/consts/unlock_consts.h"
#include "game/data/enums/episode_availability.h"
#include "game/save/player_data.h"

namespace velmora {

void GuildGuardPopup::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("unlockText", unlockText);
}

// The guilds open when the story reaches their episode, so the one before it is the one to finish.
void GuildGuardPopup::ReloadScreenData() {
  ModalPopup::ReloadScreenData();
  if (!unlockText) return;
  unlockText->SetText(
      GameConsts::UnlockValues::StoryPlayModeUnlockText(PlayerData::GUILDS_EPISODE - 1, EpisodeAvailability::Locked));
}

}  // namespace velmora
