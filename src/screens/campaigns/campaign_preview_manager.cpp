/*
 * Builds the data for one area's card: the faction of the area's chest reward sets the icon, the
 * colour and the name inside the description, while the area's campaign, which may be null,
 * decides the lock and the word on the start button.
 */
#include "screens/campaigns/campaign_preview_manager.h"

#include "core/text/format.h"
#include "engine/assets/sprite.h"
#include "game/campaigns/random_area.h"
#include "game/data/game_colors.h"
#include "game/save/chests/player_chest.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

std::string TitleIcon(ChestFaction faction) {
  const SpriteRef sprite = PrefabeStoreManager::Instance().chests.GetFactionSpriteForChestFaction(faction);
  return sprite ? sprite->Address() : "";
}

}  // namespace

// Without a campaign the card counts as unlocked and offers START. The area, its data and its
// progress are read untested, so they must be set.
CampaignPreviewData CampaignPreviewManager::CreateCampaignPreviewData(const Ref<RandomArea>& area) const {
  const ChestFaction faction = area->data->chestRewardFaction;
  const Color color = GameColors::ColorForFaction(faction);
  const Ref<Campaign>& campaign = area->GetCampaign();
  return {
      .isLocked = campaign && campaign->IsLocked(),
      .area = area,
      .titleIcon = TitleIcon(faction),
      .displayBanner = !area->progress->wasVisited,
      .descriptionText = Format(DESCRIPTION, color.ToHexRgba(), AbstractPlayerChest::ChestDisplayName(faction)),
      .startText = campaign && campaign->DidSelectDifficulty() ? CONTINUE : START,
      .areaColor = color,
  };
}

}  // namespace velmora
