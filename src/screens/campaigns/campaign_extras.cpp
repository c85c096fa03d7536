#include "screens/campaigns/campaign_extras.h"

#include "screens/ui/avatars/figure_loaders.h"

namespace velmora {

void CampaignExtras::Bind(Binder& b) {
  b("templates", templates);
  b("blockedTemplate", blockedTemplate);
  b("heroTemplate", heroTemplate);
}

Weak<SceneObject> CampaignExtras::InitExtra(Extras& extras, Vector2 position, Types type) {
  Weak<SceneObject>& object = extras[type];
  const auto index = static_cast<size_t>(type);
  if (!object) {
    if (index >= templates.size()) return {};
    object = Instantiate(templates[index], Object());
    object->SetName(std::string(EnumName(type)));
  } else if (!object->IsActiveSelf()) {
    object->SetActive(true);
  }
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
  party->DestroyChildren();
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
