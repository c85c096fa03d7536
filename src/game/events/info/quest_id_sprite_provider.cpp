/*
 * Looks up sprites by quest id in a map that is built from the asset on first use and kept from
 * then on.
 */
#include "game/events/info/quest_id_sprite_provider.h"

namespace velmora {

const std::unordered_map<int32_t, SpriteForQuestId>& QuestIdSpriteProvider::Entries() {
  if (!spriteForQuestIdsDict) {
    spriteForQuestIdsDict.emplace();
    // `emplace` keeps the earlier entry when the asset lists a quest id twice.
    for (const SpriteForQuestId& entry : asset->spriteForQuestIds) spriteForQuestIdsDict->emplace(entry.questId, entry);
  }
  return *spriteForQuestIdsDict;
}

std::optional<SpriteForQuestId> QuestIdSpriteProvider::GetSpriteForQuestId(int32_t questId) {
  const auto& entries = Entries();
  const auto found = entries.find(questId);
  if (found == entries.end()) return std::nullopt;
  return found->second;
}

std::string QuestIdSpriteProvider::GetSpriteByQuestId(int32_t questId) {
  const auto entry = GetSpriteForQuestId(questId);
  return entry ? entry->sprite : "";
}

}  // namespace velmora
