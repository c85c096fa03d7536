#pragma once

#include <map>

#include "engine/view.h"
#include "screens/figures/figure_catalog.h"

namespace velmora {

class AvatarAnimationParams;

// A figure that will stand still draws nothing from the looks' random source, so that showing one leaves the motion of
// every other figure on the screen, and of those shown later, as it was.
enum class FigurePose { Moving, Still };

// Makes the scene objects of figures. The skeleton and the coloured pieces of each are worked out once.
class FigureBuilder {
 public:
  // The model stands on its origin, faces right and is about 1.5 units tall. Throws for an unknown figure.
  Weak<AvatarAnimationParams> Build(const std::string& charClass, ObjectRef parent,
                                    FigurePose pose = FigurePose::Moving);
  // Replaces the model's pieces with those of a skin; false when that skin gave it none.
  bool Dress(AvatarAnimationParams& model, int32_t skinId);
  // Works out a figure's skeleton and everyday pieces ahead, so that its first model is built without that wait.
  void Preload(const std::string& charClass) { PiecesOf(PlanOf(charClass), 0); }

 private:
  struct Joint {
    const FigureJoint* source;
    // An index into the same list; the root's is -1.
    int parent;
  };
  struct Piece {
    size_t joint;
    SpriteRef sprite;
  };
  struct Plan {
    const FigureRecipe* recipe = nullptr;
    FigureJoint skeleton;
    std::vector<Joint> joints;
    std::map<int32_t, std::vector<Piece>> outfits;
    float height = 0;
  };

  Plan& PlanOf(const std::string& charClass);
  static void Flatten(const FigureJoint& joint, int parent, std::vector<Joint>& joints);
  const std::vector<Piece>& PiecesOf(Plan& plan, int32_t skinId);
  void AddJoints(AvatarAnimationParams& model, const Plan& plan);
  void SetParameters(AvatarAnimationParams& model, const Plan& plan);

  Inject<FigureCatalog> catalog;
  Inject<Assets> assets;
  std::map<std::string, Plan> plans;
};

// The model of a hero class, made by the project's builder.
Weak<AvatarAnimationParams> InstantiateFigure(const std::string& charClass, ObjectRef parent,
                                              FigurePose pose = FigurePose::Moving);

}  // namespace velmora
