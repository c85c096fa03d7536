#pragma once

#include <vector>

#include "game/data/economy/thumbnail_data.h"
#include "screens/ui/sprites/async_sprite_provider.h"

namespace velmora {

class AddressableSpriteHolder;
class TooltipHandler;

// One reward's tile: its icon, a line under it, a mark when it is done, and a dark look while it is locked. A tap
// names the reward.
class Thumbnail : public Component, public IAsyncSpriteListener {
 public:
  void Bind(Binder& b) override;
  void Init(const ThumbnailData& data);
  void OnSpriteRefreshed(const SpriteRef& sprite) override;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  Weak<Image> image;
  Weak<Text> description;
  Weak<SceneObject> completedImage;
  Weak<AddressableSpriteHolder> spriteHolder;
  Weak<TooltipHandler> tooltipHandler;
  Color tintedColor = {0, 0, 0, 1};
  Color untintedColor = {1, 1, 1, 1};
  float descriptionTextLockedAlphaFade = 0.5f;
  Ref<IAsyncSpriteProvider> asyncSpriteProvider = MakeRef<AsyncSpriteProvider>();
};

// A row of reward tiles that keeps the tiles it made for the next list.
class ThumbnailArray : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(const std::vector<ThumbnailData>& data);
  static bool Validate(const std::vector<ThumbnailData>& data) { return !data.empty(); }
  const std::vector<Weak<Thumbnail>>& Thumbnails() const { return thumbnails; }

 private:
  TemplateRef thumbnailPrefab;
  Weak<SceneObject> container;
  std::vector<Weak<Thumbnail>> thumbnails;
};

}  // namespace velmora
