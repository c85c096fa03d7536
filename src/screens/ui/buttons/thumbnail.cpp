/*
 * Fills reward tiles, alone or in a row. A tile sets its text, colours and mark at once, while its
 * icon is requested from the sprite holder and comes back through asyncSpriteProvider to
 * OnSpriteRefreshed. The row reuses its tiles from one list to the next, so Init on a tile can run
 * many times.
 */
#include "screens/ui/buttons/thumbnail.h"

#include "core/log/vortisan_logger.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "screens/ui/sprites/addressable_sprite_holder.h"
#include "screens/ui/sprites/sprite_address_locator.h"
#include "screens/ui/tooltips/tooltip_handler.h"

namespace velmora {

void Thumbnail::Bind(Binder& b) {
  b("image", image);
  b("description", description);
  b("completedImage", completedImage);
  b.Optional("spriteHolder", spriteHolder);
  b.Optional("tooltipHandler", tooltipHandler);
  b("tintedColor", tintedColor);
  b("untintedColor", untintedColor);
  b("descriptionTextLockedAlphaFade", descriptionTextLockedAlphaFade);
}

void Thumbnail::OnCreated() {
  Component::OnCreated();
  asyncSpriteProvider->AddListener(this);
}

void Thumbnail::OnDestroyed() {
  // A pending load's callback holds its own reference to the provider, which can therefore outlive
  // the tile and must not keep it as a listener.
  asyncSpriteProvider->RemoveListener(this);
  Component::OnDestroyed();
}

void Thumbnail::Init(const ThumbnailData& data) {
  // Leaves before anything is changed, so a tile filled earlier keeps its former look.
  if (!data.reward) {
    VortisanLogger::LogReportedError("Tried to load a thumbnail reward for a reward that doesn't exist");
    return;
  }
  if (!spriteHolder) spriteHolder = Object().Add<AddressableSpriteHolder>();
  spriteHolder->ClearAll();
  const std::string address = RewardUtils::RewardToSprite(*data.reward);
  if (!address.empty()) {
    // The callback captures the provider and not the tile, so it doesn't reach into a destroyed
    // tile when a load ends late.
    spriteHolder->LoadSprite(
        SpriteAddressLocator::ByPath(address, "Icon"),
        [provider = asyncSpriteProvider](const SpriteRef& sprite) { provider->SetSprite(sprite); });
  }
  description->SetText(data.descriptionText);
  if (tooltipHandler) tooltipHandler->toolTipText = data.reward->NameWithoutQuantity();
  completedImage->SetActive(data.isComplete);
  image->SetColor(data.isLocked ? tintedColor : untintedColor);
  description->SetAlpha(data.isLocked ? descriptionTextLockedAlphaFade : 1);
}

void Thumbnail::OnSpriteRefreshed(const SpriteRef& sprite) {
  if (image) image->SetSprite(sprite);
}

void ThumbnailArray::Bind(Binder& b) {
  b("thumbnailPrefab", thumbnailPrefab);
  b("container", container);
}

void ThumbnailArray::Init(const std::vector<ThumbnailData>& data) {
  // An empty list is refused here, before any tile is shown or hidden.
  if (!Validate(data)) {
    VortisanLogger::LogError("Invalid thumbnails collection");
    return;
  }
  for (size_t i = 0; i < data.size(); ++i) {
    // Tiles are made only for the shortfall: with three made and five records, indexes 3 and 4 add
    // one each. With two records none is added, and the tile at index 2 is hidden by the last
    // loop.
    if (i >= thumbnails.size()) thumbnails.push_back(Instantiate<Thumbnail>(thumbnailPrefab, container));
    thumbnails[i]->Object().SetActive(true);
    thumbnails[i]->Init(data[i]);
  }
  for (size_t i = data.size(); i < thumbnails.size(); ++i) thumbnails[i]->Object().SetActive(false);
}

}  // namespace velmora
