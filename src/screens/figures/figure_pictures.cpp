/*
 * Composes whole-figure pictures on request out of the same pieces that the scene models use. Each
 * folder gets a composer that makes a new Sitter from the requested name; the Sitter works out the
 * outfit and skeleton, and Draw walks the joints to stack their recoloured pieces. The composers
 * hold references to the catalog and to the sources, and ask those sources for pieces while
 * composing.
 */
#include "screens/figures/figure_pictures.h"

#include <algorithm>
#include <string>

#include "engine/assets/sprite_sources.h"
#include "screens/figures/figure_catalog.h"

namespace velmora {
namespace {

using engine::SvgBox;
using engine::SvgPicture;

constexpr SvgBox PORTRAIT_BOX{-64, -64, 64, 64};
constexpr float HEAD_SIZE = 124;
constexpr float HEAD_SIZE_IN_ORB = 100;

// Scales a picture to fit a square around the origin.
SvgPicture Centered(SvgPicture picture, float size) {
  const SvgBox box = picture.box;
  // The longer side decides: a box from {0, 0} to {62, 31} at size 124 is scaled by 2 and moved by
  // {-62, -31}.
  const float scale = size / std::max(box.Width(), box.Height());
  return picture.Place(-(box.left + box.right) / 2 * scale, -(box.top + box.bottom) / 2 * scale, 0, scale);
}

const FigureJoint& ChildJoint(const FigureJoint& parent, std::string_view name) {
  // A missing name gives an index equal to the size, for which `at` throws.
  return parent.joints.at(std::ranges::find(parent.joints, name, &FigureJoint::name) - parent.joints.begin());
}

// One figure in one skin, standing at rest.
class Sitter {
 public:
  Sitter(const engine::SpriteSources& sources, const FigureCatalog& catalog, std::string_view name)
      : sources(sources), rig(catalog.Rig()) {
    // "knight/3" is the figure "knight" in skin 3; without a slash the whole name is the key and
    // the skin is 0.
    const size_t slash = name.find('/');
    const FigureRecipe& recipe = catalog.Recipe(name.substr(0, slash));
    outfit = recipe.Outfit(slash == name.npos ? 0 : std::stoi(std::string(name.substr(slash + 1))));
    skeleton = rig.SkeletonOf(recipe.build);
    scale = recipe.scale;
  }

  SvgPicture Still() const {
    SvgPicture picture = Draw(skeleton).Place(0, 0, 0, scale);
    // A flyer's box must still reach the ground, which is its pivot.
    picture.box = picture.box.United({-1, -1, 1, 1});
    return picture;
  }

  SvgPicture Portrait() const {
    const FigureJoint& neck = ChildJoint(skeleton, "Neck");
    const FigureJoint& head = ChildJoint(neck, "Head");
    Sitter unarmed = *this;
    unarmed.outfit.slots.erase("weapon");
    unarmed.outfit.slots.erase("offhand");
    // Takes back the Neck's and Head's offsets: {0, -60} and {0, -20} move the picture down by 80,
    // towards the middle of the fixed frame.
    SvgPicture picture = unarmed.Draw(skeleton).Place(-neck.at[0] - head.at[0], -neck.at[1] - head.at[1]);
    picture.box = PORTRAIT_BOX;
    return picture;
  }

  SvgPicture Head() const {
    SvgPicture picture = Centered(Likeness(), HEAD_SIZE);
    // 124 units in a frame of 128 leave 2 on either side of the longer dimension.
    picture.box = PORTRAIT_BOX;
    return picture;
  }

  SvgPicture Orb() const {
    return sources.Picture("figures/frames/orb")
        .Add(Centered(Likeness(), HEAD_SIZE_IN_ORB))
        .Add(sources.Picture("figures/frames/orb_gloss"))
        .Recolor(outfit.palette);
  }

 private:
  // The head, or the whole of a creature that has none.
  SvgPicture Likeness() const { return Draw(outfit.slots.contains("head") ? ChildJoint(skeleton, "Neck") : skeleton); }

  // Own pieces come first and child joints after, so children lie in front. Placing the finished
  // group applies this joint's offset and angle to everything below it as well.
  SvgPicture Draw(const FigureJoint& joint) const {
    SvgPicture picture;
    for (const std::string& slot : joint.slots) {
      const auto pieces = outfit.slots.find(slot);
      if (pieces == outfit.slots.end()) continue;
      for (const std::string& piece : pieces->second.names) {
        picture.Add(sources.Picture(rig.PieceAddress(slot, piece)).Recolor(outfit.palette));
      }
    }
    for (const FigureJoint& child : joint.joints) picture.Add(Draw(child));
    return picture.Place(joint.at[0], joint.at[1], joint.angle);
  }

  const engine::SpriteSources& sources;
  const FigureRig& rig;
  FigureOutfit outfit;
  FigureJoint skeleton;
  float scale = 1;
};

}  // namespace

void AddFigurePictures(engine::SpriteSources& sources, const FigureCatalog& catalog) {
  const auto add = [&](std::string folder, SvgPicture (Sitter::*pose)() const) {
    sources.AddComposer(std::move(folder), [&sources, &catalog, pose](std::string_view name) {
      return (Sitter(sources, catalog, name).*pose)();
    });
  };
  add("stills", &Sitter::Still);
  add("portraits", &Sitter::Portrait);
  add("heads", &Sitter::Head);
  add("orbs", &Sitter::Orb);
}

}  // namespace velmora
