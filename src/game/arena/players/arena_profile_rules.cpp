/*
 * Holds the text rules of the profile: which names are refused, how the last save is worded and
 * what is asked before a rename.
 */
#include "game/arena/players/arena_profile_rules.h"

#include "core/text/format.h"
#include "core/text/string_functions.h"

namespace velmora::ArenaProfileRules {

namespace {

constexpr int32_t SECONDS_SHOWN = 600;

}  // namespace

bool IsRefusedName(std::string_view name) {
  const std::string trimmed = ToLower(Trim(name));
  return trimmed.empty() || trimmed == "system";
}

std::string LastSaveText(int32_t secondsSinceLastSave) {
  // Zero and negative times read "Just now", 599 reads "599 seconds ago", and from 600 on the text
  // is "N/A".
  if (secondsSinceLastSave <= 0) return "Just now";
  if (secondsSinceLastSave < SECONDS_SHOWN) return Format("{0} seconds ago", secondsSinceLastSave);
  return "N/A";
}

std::string NameChangeQuestion(const std::string& name, bool isFirstChange) {
  std::string question = "My lord,\nChange name to: \"" + name + "\"?";
  if (isFirstChange) question += "\nFuture changes may cost us diamonds";
  return question;
}

}  // namespace velmora::ArenaProfileRules
