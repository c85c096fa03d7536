#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "game/data/enums/character_faction.h"

namespace velmora {

class Character;

// Counts the heroes that can still fight in the campaign on show.
class CharacterFilteredCounter : public Tracked {
 public:
  struct BaseMatchData {
    std::string healthLabel = "Campaigns";
    bool forceFaction = false;
    CharacterFaction characterFaction{};
  };

  // Makes every display of the counts count again.
  void SetMatchData(BaseMatchData baseMatchData);
  const BaseMatchData& MatchData() const { return matchData; }
  // The living heroes that match. The count is kept and announced.
  int32_t CountCurrent(std::span<const Ref<Character>> characters);
  // The heroes that match, living or dead.
  int32_t CountTotal(std::span<const Ref<Character>> characters) const;
  int32_t CountCurrentResult() const { return countCurrentResult; }

  Event<> onCountCurrentResultUpdated;

 private:
  int32_t CountAlive(std::span<const Ref<Character>> characters) const;
  bool MatchesFaction(const Character& character) const;

  BaseMatchData matchData;
  int32_t countCurrentResult = 0;
};

}  // namespace velmora
