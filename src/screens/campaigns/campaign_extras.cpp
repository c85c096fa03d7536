/*
 * Puts objects on the hexes of a campaign's map and takes them away again. Each hex owns a map
 * from kind to object, and the loaders here go through InitExtra, which makes the object from a
 * template or brings back the one already there, then fill it in. For a single picture or hero
 * they hand over to the small loader component found on that object. The map's entries are weak,
 * so an object leaves the scene through DestroyExtra or ClearExtras, not by dropping its entry.
 */
#include "screens/campaigns/campaign_extras.h"

#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "game/campaigns/campaign.h"
#include "game/campaigns/map/campaign_map_data.h"
#include "game/heroes/character.h"
#include "game/maps/areas/random_area_special_level.h"
#include "game/maps/pictures/explore_tile_art.h"
#include "screens/ui/avatars/figure_loaders.h"

namespace velmora {

void CampaignExtraRewardLoader::Bind(Binder& b) { b("reward", reward); }

// An empty address clears the sprite and hides the object, so a reused one keeps no earlier
// picture.
void CampaignExtraRewardLoader::Show(const std::string& address) {
  reward->SetSprite(address.empty() ? SpriteRef() : GetAssets().LoadSprite(address));
  reward->Object().SetActive(!address.empty());
}

std::string CampaignExtraRewardLoader::Shown() const {
  const SpriteRef sprite = reward->GetSprite();
  return sprite ? sprite->Address() : "";
}

void CampaignExtraCharLoader::Bind(Binder& b) {
  b("Boss", Boss);
  b("heroTemplate", heroTemplate);
}

void CampaignExtraCharLoader::Load(int32_t id, bool isBoss) {
  // The mark is set before the early return, so the same hero can gain or lose it without being
  // made again.
  if (Boss) Boss->SetActive(isBoss);
  if (hero && heroId == id) return;
  if (hero) hero->Destroy();
  heroId = id;
  const auto figure = Instantiate<AddressableHeroLoader>(heroTemplate, Weak<SceneObject>(&Object()));
  if (!figure) return;
  figure->characterId = id;
  figure->scale = HERO_SCALE;
  hero = Weak<SceneObject>(&figure->Object());
}

void CampaignExtras::Bind(Binder& b) {
  b("templates", templates);
  b("blockedTemplate", blockedTemplate);
  b("heroTemplate", heroTemplate);
  b.Optional("labelsRoot", labelsRoot);
}

Weak<SceneObject> CampaignExtras::InitExtra(Extras& extras, Vector2 position, Types type) {
  // The lookup adds an empty entry for a new kind, and that entry stays if no template is found;
  // DestroyExtra and ClearExtras therefore test the object before destroying it.
  Weak<SceneObject>& object = extras[type];
  const auto index = static_cast<size_t>(type);
  if (!object) {
    // The kind's number is its index in the templates, so their order must follow the enum: Party
    // is 4 and takes templates[4]. A list of four entries has none for it, and the caller gets an
    // empty handle.
    if (index >= templates.size()) return {};
    object = Instantiate(templates[index], type == Types::Label && labelsRoot ? *labelsRoot : Object());
    object->SetName(std::string(EnumName(type)));
  } else if (!object->IsActiveSelf()) {
    object->SetActive(true);
  }
  // Set on each call, so a reused object also moves to the position asked for.
  object->SetLocalPosition(position);
  return object;
}

void CampaignExtras::DestroyExtra(Extras& extras, Types type) {
  const auto found = extras.find(type);
  if (found == extras.end()) return;
  if (found->second) found->second->Destroy();
  extras.erase(found);
}

void CampaignExtras::ClearExtras(Extras& extras) {
  for (auto& [type, object] : extras)
    if (object) object->Destroy();
  extras.clear();
}

void CampaignExtras::LoadParty(Extras& extras, Vector2 position, const std::vector<int32_t>& heroIds) {
  const Weak<SceneObject> party = InitExtra(extras, position, Types::Party);
  if (!party) return;
  // The party object is reused between calls, so the figures of the previous call must go first.
  party->DestroyChildren();
  // Centres the row on the hex: three heroes start at -26 * 2 / 2 = -26 and stand at -26, 0 and
  // 26. With no heroes the loop does not run and this value goes unused.
  const float first = -PARTY_SPACING * static_cast<float>(heroIds.size() - 1) / 2;
  for (size_t i = 0; i < heroIds.size(); ++i) {
    const auto hero = Instantiate<AddressableHeroLoader>(heroTemplate, party);
    if (!hero) continue;
    hero->characterId = heroIds[i];
    hero->scale = PARTY_HERO_SCALE;
    // The middle hero stands in front, the others a step behind.
    hero->Object().SetLocalPosition({first + PARTY_SPACING * static_cast<float>(i), i % 2 == 0 ? -6.f : 4.f});
  }
}

void CampaignExtras::LoadOrb(Extras& extras, Vector2 position, const Character& hero) {
  const Weak<SceneObject> orb = InitExtra(extras, position, Types::Reward);
  if (const auto loader = orb ? orb->Get<CampaignExtraRewardLoader>() : nullptr)
    loader->Show("orbs/" + hero.CharClass());
}

void CampaignExtras::LoadHero(Extras& extras, Vector2 position, int32_t heroId, bool isBoss) {
  const Weak<SceneObject> standing = InitExtra(extras, position, Types::Hero);
  if (const auto loader = standing ? standing->Get<CampaignExtraCharLoader>() : nullptr) loader->Load(heroId, isBoss);
}

void CampaignExtras::LoadSpecialLevel(Extras& extras, Vector2 position, const RandomAreaSpecialLevel& level) {
  const Weak<SceneObject> structure = InitExtra(extras, position, Types::SpecialLevel);
  if (const auto loader = structure ? structure->Get<CampaignExtraRewardLoader>() : nullptr)
    loader->Show(ExploreTileArt::StructureSpriteFor(level.structure.id, level.structure.level));
}

bool CampaignExtras::LoadFromCampaign(const velmora::Campaign& campaign, const CampaignMapHexData& hex, Extras& extras,
                                      Vector2 position) {
  // Removed first, so that no return below leaves a structure from an earlier state of the hex.
  DestroyExtra(extras, Types::SpecialLevel);
  if (!hex.isVisible || (hex.state != CampaignHexState::Locked && hex.state != CampaignHexState::Available))
    return false;
  if (const Ref<RandomAreaSpecialLevel> special = campaign.data ? campaign.SpecialLevel(hex.LevelId()) : nullptr) {
    // A structure wins over a special hero: the hero is looked up only when the level has no
    // structure. A special level with neither falls through to true, and its ordinary reward is
    // drawn.
    if (special->structure.id > OverworldObject::Empty) {
      LoadSpecialLevel(extras, position, *special);
      return false;
    }
    if (campaign.SpecialCharacterForLevel(hex.LevelId())) return false;
  }
  return true;
}

void CampaignExtras::LoadLabel(Extras& extras, Vector2 position, const std::string& text) {
  const Weak<SceneObject> label = InitExtra(extras, position, Types::Label);
  if (!label) return;
  label->SetActive(!text.empty());
  if (const auto shown = label->GetInChildren<Text>()) shown->SetText(text);
}

void CampaignExtras::LoadBlocked(Vector2 position) {
  const Weak<SceneObject> effect = Instantiate(blockedTemplate, Object());
  effect->SetLocalPosition(position);
  effect->DestroyAfter(BLOCKED_SECONDS);
}

}  // namespace velmora
