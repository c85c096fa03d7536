#pragma once

#include "game/data/enums/object_rarity.h"
#include "screens/ui/sprites/addressable_sprite_holder.h"

namespace velmora {

namespace AddressableAssetLoader {
// Leaves one active instance of the template as the container's only child. Throws when there is no such template.
Weak<SceneObject> LoadAsset(ObjectRef container, const std::string& address);
}  // namespace AddressableAssetLoader

// Loads the picture of its own object when it is first shown.
class AddressableSpriteLoader : public Component {
 public:
  void Bind(Binder& b) override { b("spriteToLoadPath", spriteToLoadPath); }

 protected:
  void OnEnabled() override;

 private:
  std::string spriteToLoadPath;
  bool firstTimeEnabled = true;
};

// The orb of a hero, on its own object's image.
class OrbDisplayImage : public Component {
 public:
  void Bind(Binder& b) override { b("characterId", characterId); }
  void SetCharacter(int32_t id);
  void SetSprite(SpriteRef sprite) { Get<Image>()->SetSprite(std::move(sprite)); }

 protected:
  void OnCreated() override;

 private:
  static constexpr int32_t NOBODY = -1;
  int32_t characterId = NOBODY;
};

class RarityLabel : public Component {
 public:
  void Bind(Binder& b) override;
  void Refresh(ObjectRarity rarity);

 private:
  Weak<Image> rarityBackground;
  Weak<Text> rarityTitle;
  Weak<Image> orbsImage;
  bool isUpperCase = false;
};

VELMORA_ENUM(HolidayAssetTypes, ScreenTitle = 0, WideCell = 1, NormalCell = 2, HexCell = 3);

// Gives its image the artwork of the season's holiday, if there is one.
class HolidayAsset : public Component {
 public:
  using AssetTypes = HolidayAssetTypes;
  void Bind(Binder& b) override { b("types", types); }

 protected:
  void OnCreated() override;

 private:
  AssetTypes types = AssetTypes::ScreenTitle;
};

class DestoryOnDisappear : public Component {
 protected:
  void OnDisabled() override { Object().DestroyAfter(0); }
};

}  // namespace velmora
