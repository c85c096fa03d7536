#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace velmora {

class Archive;

// In the pieces' own units: y runs down and angles turn clockwise.
struct FigureJoint {
  using Offset = std::array<float, 2>;

  std::string name;
  Offset at{};
  float angle = 0;
  // The slots whose pieces this joint carries, behind its child joints.
  std::vector<std::string> slots;
  // The address of a picture that any figure can show here, hidden until it is needed.
  std::string prop;
  std::vector<FigureJoint> joints;

  void Fields(Archive& a);
};

// The one skeleton that all figures share.
struct FigureRig {
  FigureJoint skeleton;
  std::map<std::string, std::map<std::string, FigureJoint::Offset>> builds;
  std::map<std::string, std::string> slotFolders;

  // The skeleton with its joints where that build has them.
  FigureJoint SkeletonOf(const std::string& build) const;
  std::string PieceAddress(const std::string& slot, const std::string& piece) const;

  void Fields(Archive& a);
};

}  // namespace velmora
