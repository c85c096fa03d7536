/*
 * Ties the fields of the box data to their keys in the archive. The keys must match the stored
 * data, so renaming a member is harmless as long as its string stays the same.
 */
#include "game/rewards/chance/chance_reward_data.h"

#include "core/json/archive.h"

namespace velmora {

void SpriteWithScale::Fields(Archive& a) {
  a("sprite", sprite);
  a("scale", scale);
}

void ChanceRewardSpritePack::Fields(Archive& a) {
  a("closedSprite", closedSprite);
  a("openedSprite", openedSprite);
  a("previewSprite", previewSprite);
}

void ChanceRewardBaseData::Fields(Archive& a) {
  a("displayName", displayName);
  a("var1Match", var1Match);
  a("spritePack", spritePack);
  a("rewardBundles", rewardBundles);
  a("descriptionTemplate", descriptionTemplate);
}

void ChanceRewardDataObject::Fields(Archive& a) {
  a("type", type);
  a("baseData", baseData);
}

}  // namespace velmora
