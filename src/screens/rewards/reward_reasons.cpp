#include "screens/rewards/reward_reasons.h"

#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/rewards/chance/chance_reward.h"
#include "screens/figures/hero_animations.h"
#include "screens/ui/avatars/heroes_canvas_container.h"
#include "screens/ui/tables/small_sprite_tables.h"

namespace velmora {

void ReasonPicture::Bind(Binder& b) {
  b("closedImage", closedImage);
  b("openImage", openImage);
  b.Optional("animator", animator);
}

void ReasonPicture::SwitchState(bool isOpen) {
  closedImage->SetEnabled(!isOpen);
  openImage->Object().SetActive(isOpen);
  if (animator) animator->SetEnabled(!isOpen);
}

void ReasonPicture::Load(const VictoryPresentation::Reason& reason) {
  using Kind = VictoryReasonKind;
  std::string closed = "icons/items/gift";
  std::string open = closed;
  switch (reason.kind) {
    case Kind::Chest: {
      const ChestSprites chests;
      closedImage->SetSprite(chests.GetClosedSprite(reason.rarity, reason.faction));
      openImage->SetSprite(chests.GetOpenSprite(reason.rarity, reason.faction));
      SwitchState(false);
      return;
    }
    case Kind::OrbSack:
      closed = open = "icons/items/orb_sack";
      break;
    case Kind::ChanceReward:
      closed = open = "icons/items/chance_box";
      if (reason.chanceReward && !reason.chanceReward->ClosedSprite().sprite.empty()) {
        closed = reason.chanceReward->ClosedSprite().sprite;
        open = reason.chanceReward->OpenedSprite().sprite.empty() ? closed : reason.chanceReward->OpenedSprite().sprite;
      }
      break;
    case Kind::Forge:
      closed = open = "icons/items/anvil";
      break;
    case Kind::Quest:
      closed = open = "icons/items/medal";
      break;
    case Kind::StructureFound:
      closed = open = "icons/symbols/banner";
      break;
    default:
      closed = open = "icons/currencies/gold_pile";
      break;
  }
  closedImage->SetSprite(closed);
  openImage->SetSprite(open);
  SwitchState(false);
}

void ReasonVictory::Bind(Binder& b) { b("heroes", heroes); }

void ReasonVictory::Load(const VictoryPresentation::Reason& reason) {
  characters = reason.characters;
  if (characters.empty() && reason.heroPlayer) characters = reason.heroPlayer->Party();
  livingSerialIds = reason.livingSerialIds;
  heroes->Object().SetActive(!characters.empty());
  if (characters.empty()) return;
  heroes->Init(characters, {.loadType = HeroesCanvasContainer::LoadTypes::ByArrayOrder,
                            .forceRecreate = true,
                            .livingCharactersSerialIds = livingSerialIds});
}

void ReasonVictory::RewardAccepted() {
  for (const auto& slot : heroes->loadAvatars) {
    if (!slot) continue;
    const Ref<Character> hero = slot->GetCharacter();
    if (!hero || !hero->IsAlive()) continue;
    if (livingSerialIds &&
        std::find(livingSerialIds->begin(), livingSerialIds->end(), hero->SerialId()) == livingSerialIds->end()) {
      continue;
    }
    if (const Weak<HeroAnimations> animations = slot->Animations()) animations->HeroVictoryAnimation();
  }
}

}  // namespace velmora
