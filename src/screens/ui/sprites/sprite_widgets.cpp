/*
 * Puts sprites and template instances on scene objects. The sprite loader and the orb image go
 * through an AddressableSpriteHolder on their own object, which keeps their callbacks and delivers
 * again after a disable. The rarity label and the holiday image take their sprites straight from
 * the tables of PrefabeStoreManager.
 */
#include "screens/ui/sprites/sprite_widgets.h"

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/data/game_colors.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

// Lets code that is no component make objects from templates.
struct TemplateHost : Component {
  using Component::Instantiate;
};

}  // namespace

Weak<SceneObject> AddressableAssetLoader::LoadAsset(ObjectRef container, const std::string& address) {
  // Has to come first: the new instance is placed in the same container and would be destroyed
  // with the old children.
  container->DestroyChildren();
  const auto instance = container->GetOrAdd<TemplateHost>()->Instantiate(address, container);
  instance->SetActive(true);
  return instance;
}

void AddressableSpriteLoader::OnEnabled() {
  // Reads the flag and clears it in one step, so the load is requested once; on later enablings
  // the holder delivers the sprite by itself.
  if (!std::exchange(firstTimeEnabled, false)) return;
  const auto address = SpriteAddressLocator::ByPath(spriteToLoadPath, "AddressableSpriteLoader." + Object().Name());
  // The holder keeps this callback for later enablings, so the target is tested on each run and
  // not just once here.
  Object().GetOrAdd<AddressableSpriteHolder>()->LoadSprite(address, [target = Get<SpriteGraphic>()](SpriteRef sprite) {
    if (!target) return VortisanLogger::LogWarning("Sprite was loaded into an invalid AddressableSpriteHolder");
    target->SetSprite(std::move(sprite));
  });
}

void OrbDisplayImage::OnCreated() {
  // Without a hero from the template, the image stays as it is until SetCharacter is called.
  if (characterId != NOBODY) SetCharacter(characterId);
}

void OrbDisplayImage::SetCharacter(int32_t id) {
  characterId = id;
  const auto spriteHolder = Object().GetOrAdd<AddressableSpriteHolder>();
  // The former hero's orb would otherwise come back whenever the holder is enabled.
  spriteHolder->ClearAll();
  // The slot id names the hero, "OrbImage7" for 7, so loading another hero would not replace the
  // former entry by itself.
  spriteHolder->LoadSprite(SpriteAddressLocator::EvoItemByCharId(id, Format("OrbImage{0}", id)),
                           [self = Weak<OrbDisplayImage>(this)](SpriteRef sprite) {
                             if (self) self->SetSprite(std::move(sprite));
                           });
}

void RarityLabel::Bind(Binder& b) {
  b("rarityBackground", rarityBackground);
  b("rarityTitle", rarityTitle);
  b.Optional("orbsImage", orbsImage);
  b("isUpperCase", isUpperCase);
}

void RarityLabel::Refresh(ObjectRarity rarity) {
  // Takes the colour from the palette but keeps the background's own alpha, so a translucent label
  // stays translucent.
  rarityBackground->SetColor(
      GameColors::CommonColorPalette::ColorForRarity(rarity).WithAlpha(rarityBackground->Alpha()));
  const std::string title(ToString(rarity));
  rarityTitle->SetText(isUpperCase ? ToUpper(title) : title);
  if (orbsImage) orbsImage->SetSprite(PrefabeStoreManager::Instance().headSprites.EmptyOrbsMap[rarity]);
}

void HolidayAsset::OnCreated() {
  constexpr int SPRITES_PER_HOLIDAY = 4;
  const auto* seasons = ProjectServicesLocator::TryLocate<ISeasonManager>();
  const auto season = seasons ? seasons->CurrentSeason() : nullptr;
  // Without a season manager, a season or a special look, the image keeps the picture it has.
  if (!season || !season->HasSpecialUI()) return;
  const auto image = Get<Image>();
  if (!image)
    return VortisanLogger::LogWarning(Format("{0} is a HolidayAsset without an image component", Object().Name()));
  // Sprites lie in groups of four, ordered as in HolidayAssetTypes, and the season's offset counts
  // from 1. HexCell (3) with offset 3 gives 3 + 4 * 2 = 11. If no sprite is found there, the image
  // is left alone.
  const int index = static_cast<int>(types) + SPRITES_PER_HOLIDAY * (season->Config().holidayAssetSpriteOffset - 1);
  if (const auto sprite = TryGetAtIndex(PrefabeStoreManager::Instance().holidaySprites, index))
    image->SetSprite(sprite);
}

}  // namespace velmora
