/*
 * Maps the quest sprite table to and from its archive keys, with the sprite's padding as a nested
 * object of four sides.
 */
#include "game/events/info/sprite_for_quest_id.h"

#include "core/json/archive.h"

namespace velmora {

void SpriteForQuestId::Padding::Fields(Archive& a) {
  a("left", left);
  a("right", right);
  a("top", top);
  a("bottom", bottom);
}

void SpriteForQuestId::Fields(Archive& a) {
  a("questId", questId);
  a("sprite", sprite);
  a("paddingAdjustment", paddingAdjustment);
}

void SpriteForQuestIdAsset::Fields(Archive& a) { a("spriteForQuestIds", spriteForQuestIds); }

}  // namespace velmora
