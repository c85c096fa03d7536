/*
 * Builds the get-more texts that depend on a rank, a character, a tome class or a stage, by
 * filling numbered slots in fixed sentences.
 */
#include "game/data/consts/get_more_consts.h"

#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/player/items/item_kinds.h"

namespace velmora::GameConsts {

namespace GetMore {

std::string GetHeroSoulsDescription(int32_t rank) { return Format("You can find {0}★ Hero Souls at", rank); }

std::string ORBS_CHARACTER_DESCRIPTION(std::string_view characterName) {
  return Format("You can find {0} orbs at:", characterName);
}

// The class name is raised to upper case to match the rest of the title; the description below
// keeps it as ToString gives it.
std::string TOME_TITLE(TomeClass tomeClass) { return Format("GET MORE {0} TOMES", ToUpper(ToString(tomeClass))); }

std::string GET_MORE_TOMES_DESCRIPTION_TEXT(TomeClass tomeClass) {
  return Format("You can find {0} Tomes at:", ToString(tomeClass));
}

// Without a difficulty nothing is added, not even brackets: "1-4" gives "Stage 1-4", and a
// difficulty named Hard gives "Stage 1-4 (Hard)".
std::string CompleteStageDescription(std::string_view displayName, std::optional<velmora::SagaDifficulty> difficulty) {
  return Format("Stage {0}{1}", displayName, difficulty ? " (" + ToString(*difficulty) + ")" : "");
}

std::string CompleteEpisodeDescription(int32_t episodeIndex) {
  return Format("My lord, complete episode {0} to view", episodeIndex);
}

}  // namespace GetMore

}  // namespace velmora::GameConsts
