#include "game/data/consts/get_more_consts.h"

#include <fmt/format.h>

#include "core/text/string_functions.h"
#include "game/player/items/item_kinds.h"

namespace velmora::GameConsts {

namespace GetMore {

std::string GetHeroSoulsDescription(int32_t rank) { return fmt::format("You can find {0}★ Hero Souls at", rank); }

std::string ORBS_CHARACTER_DESCRIPTION(std::string_view characterName) {
  return fmt::format("You can find {} orbs at:", characterName);
}

std::string TOME_TITLE(TomeClass tomeClass) { return fmt::format("GET MORE {} TOMES", ToUpper(ToString(tomeClass))); }

std::string GET_MORE_TOMES_DESCRIPTION_TEXT(TomeClass tomeClass) {
  return fmt::format("You can find {0} Tomes at:", ToString(tomeClass));
}

std::string CompleteStageDescription(std::string_view displayName, std::optional<velmora::SagaDifficulty> difficulty) {
  return fmt::format("Stage {}{}", displayName, difficulty ? " (" + ToString(*difficulty) + ")" : "");
}

std::string CompleteEpisodeDescription(int32_t episodeIndex) {
  return fmt::format("My lord, complete episode {0} to view", episodeIndex);
}

}  // namespace GetMore

}  // namespace velmora::GameConsts
