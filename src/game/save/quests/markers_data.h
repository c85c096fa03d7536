/*
 * Ties a list of marks to the object they belong to, by the object's id.
 */
#pragma once

#include <string>
#include <vector>

#include "game/progress/markers/mark.h"

namespace velmora {

class Archive;

// The marks on one object.
struct MarkersData {
  std::string markedObjectId;
  std::vector<Mark> markers;

  MarkersData() = default;
  // Parameters hide the fields of the same name, so the moves take from the arguments.
  MarkersData(std::string markedObjectId, std::vector<Mark> markers)
      : markedObjectId(std::move(markedObjectId)), markers(std::move(markers)) {}

  void Fields(Archive& a);
};

}  // namespace velmora
