#pragma once

#include <string>

namespace velmora {

// The list of side quests that the quest log shows, as the panels that hold one in their templates (a live event's,
// the arena's league) see it: they choose which of the quests it lists.
class ISideQuestsList {
 public:
  virtual ~ISideQuestsList() = default;
  // Only the quests of that subdivision, such as a league's round; empty for all.
  virtual void SetSubSidequestType(std::string subdivision) = 0;
};

}  // namespace velmora
