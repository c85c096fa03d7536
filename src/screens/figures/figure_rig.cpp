/*
 * Gives each build its own copy of the shared skeleton and turns slots and pieces into picture
 * addresses.
 */
#include "screens/figures/figure_rig.h"

#include "core/json/archive.h"

namespace velmora {
namespace {

void MoveJoints(FigureJoint& joint, const std::map<std::string, FigureJoint::Offset>& offsets) {
  // The build's offset replaces the joint's, it is not added; joints that the build does not name
  // keep theirs.
  if (const auto offset = offsets.find(joint.name); offset != offsets.end()) joint.at = offset->second;
  for (FigureJoint& child : joint.joints) MoveJoints(child, offsets);
}

}  // namespace

void FigureJoint::Fields(Archive& a) {
  a("name", name);
  a("at", at);
  a("angle", angle);
  a("slots", slots);
  a("prop", prop);
  a("joints", joints);
}

FigureJoint FigureRig::SkeletonOf(const std::string& build) const {
  FigureJoint root = skeleton;
  MoveJoints(root, builds.at(build));
  return root;
}

std::string FigureRig::PieceAddress(const std::string& slot, const std::string& piece) const {
  // With "legs" mapped to "limbs", the piece "boot" is at "figures/limbs/boot".
  return "figures/" + slotFolders.at(slot) + "/" + piece;
}

void FigureRig::Fields(Archive& a) {
  a("skeleton", skeleton);
  a("builds", builds);
  a("slots", slotFolders);
}

}  // namespace velmora
