/*
 * Turns a figure's recipe into a tree of scene objects: a root with the animator, one object for
 * each joint of the skeleton, and sprite children that carry the coloured pieces. PlanOf and
 * PiecesOf work out what depends on the figure and the skin and keep it in `plans`; the other
 * methods make objects from that. A plan's joint list and a model's `joints` share their indices,
 * so AddJoints must run before Dress and SetParameters, which look joints up there.
 */
#include "screens/figures/figure_builder.h"

#include "core/di/project_services_locator.h"
#include "core/random/game_random.h"
#include "engine/assets/assets.h"
#include "screens/figures/avatar_animation_params.h"

namespace velmora {

namespace {

// Where the battle bar stands over a figure of ordinary height.
constexpr float ORDINARY_HEIGHT = 1.55f;

}  // namespace

Weak<AvatarAnimationParams> InstantiateFigure(const std::string& charClass, ObjectRef parent, FigurePose pose) {
  return ProjectServicesLocator::Locate<FigureBuilder>().Build(charClass, parent, pose);
}

Weak<AvatarAnimationParams> FigureBuilder::Build(const std::string& charClass, ObjectRef parent, FigurePose pose) {
  const Plan& plan = PlanOf(charClass);
  const auto root = parent->CreateChild(charClass);
  root->SetActive(false);
  root->Add<SortingGroup>();
  const auto animator = root->Add<Animator>();
  animator->SetController("figures/figure");
  animator->SetBool("Flying", plan.recipe->movement == FigureMovementType::Fly);
  if (pose == FigurePose::Moving) animator->SetFloat("IdleOffset", GameRandom::Secondary().Range(0.0f, 1.0f));

  const auto model = root->Add<AvatarAnimationParams>();
  model->charClass = charClass;
  AddJoints(*model, plan);
  if (Dress(*model, 0)) model->presentedSkinId = 0;
  SetParameters(*model, plan);
  root->SetActive(true);
  return model;
}

void FigureBuilder::AddJoints(AvatarAnimationParams& model, const Plan& plan) {
  for (const auto& [source, parent] : plan.joints) {
    SceneObject& holder = parent < 0 ? model.Object() : *model.joints[static_cast<size_t>(parent)];
    const auto joint = model.joints.emplace_back(holder.CreateChild(source->name));
    // The rig's y runs down and its angles clockwise, the scene's the other way, hence the signs:
    // {3, -40} becomes {3, 40} before the division.
    joint->SetAnchoredPosition(Vector2{source->at[0], -source->at[1]} / PIXELS_PER_UNIT);
    joint->SetRotation(-source->angle);
    if (source->prop.empty()) continue;
    joint->SetActive(false);
    joint->Add<SpriteRenderer>()->SetSprite(source->prop);
  }
  // The scale goes on the skeleton's root joint, which Flatten puts first, and leaves the model
  // object's own scale alone.
  model.joints.front()->SetScale(plan.recipe->scale);
}

void FigureBuilder::SetParameters(AvatarAnimationParams& model, const Plan& plan) {
  const auto joint = [&](std::string_view name) {
    return *std::ranges::find(model.joints, name, [](const auto& each) -> std::string_view { return each->Name(); });
  };
  const FigureRecipe& recipe = *plan.recipe;
  model.recipe = &recipe;
  model.height = plan.height;
  model.statsYDelta = plan.height - ORDINARY_HEIGHT;
  model.hats = {joint("Hat")};
  model.weapons = {joint("Weapon"), joint("OffHandItem")};
  model.mannequinPole = joint("MannequinPole");
  if (recipe.slots.contains("legs")) model.legs = {joint("FarLeg"), joint("NearLeg")};
  if (model.HasLegs() && recipe.build == "biped") model.ghostTail = joint("GhostTail");
  if (recipe.slots.contains("hands")) {
    model.miningPickaxe = joint("MiningPickaxe");
    model.miningHelmet = joint("MiningHelmet");
  }
}

// The old pieces go even when the new skin turns out to have none.
bool FigureBuilder::Dress(AvatarAnimationParams& model, int32_t skinId) {
  for (const auto& piece : std::exchange(model.pieces, {})) piece->Destroy();
  // Front to back, as each goes behind whatever its joint already has.
  const auto& pieces = PiecesOf(PlanOf(model.charClass), skinId);
  // Pieces [A, B] of one joint are made as B, then A placed before it, so the joint's children end
  // up as A, B, child joints.
  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
    const auto object = model.pieces.emplace_back(model.joints[piece->joint]->CreateChild("Piece"));
    object->SetAsFirstSibling();
    object->Add<SpriteRenderer>()->SetSprite(piece->sprite);
  }
  return !pieces.empty();
}

FigureBuilder::Plan& FigureBuilder::PlanOf(const std::string& charClass) {
  if (const auto known = plans.find(charClass); known != plans.end()) return known->second;
  // Asked for before the plan is added, so an unknown figure throws and leaves no empty plan
  // behind.
  const FigureRecipe& recipe = catalog->Recipe(charClass);
  Plan& plan = plans[charClass];
  plan.recipe = &recipe;
  plan.skeleton = catalog->Rig().SkeletonOf(recipe.build);
  // The still picture stands on its origin with y running down, so its top is negative: -155 gives
  // 155 / PIXELS_PER_UNIT.
  plan.height = -assets->Sources().Picture("stills/" + charClass).box.top / PIXELS_PER_UNIT;
  // The list points into `skeleton`, so that must be in its final place first; map nodes do not
  // move when later plans are added.
  Flatten(plan.skeleton, -1, plan.joints);
  return plan;
}

// Depth first, each joint before its children, so AddJoints finds every parent already made. A
// root with A and C, where A holds B, gives root, A, B, C with parents -1, 0, 1, 0.
void FigureBuilder::Flatten(const FigureJoint& joint, int parent, std::vector<Joint>& joints) {
  const int index = static_cast<int>(joints.size());
  joints.push_back({&joint, parent});
  for (const FigureJoint& child : joint.joints) Flatten(child, index, joints);
}

const std::vector<FigureBuilder::Piece>& FigureBuilder::PiecesOf(Plan& plan, int32_t skinId) {
  if (const auto known = plan.outfits.find(skinId); known != plan.outfits.end()) return known->second;
  FigureOutfit outfit = plan.recipe->Outfit(skinId);
  std::vector<Piece> pieces;
  for (size_t joint = 0; joint < plan.joints.size(); ++joint) {
    for (const std::string& slot : plan.joints[joint].source->slots) {
      for (const std::string& name : outfit.slots[slot].names) {
        const std::string address = catalog->Rig().PieceAddress(slot, name);
        const std::string svg = assets->Sources().Picture(address).Recolor(outfit.palette).Document();
        pieces.push_back({joint, MakeRef<Sprite>(address, svg, address)});
      }
    }
  }
  return plan.outfits[skinId] = std::move(pieces);
}

}  // namespace velmora
