#pragma once

#include <string>

#include "core/text/enum.h"
#include "screens/figures/pickable_display_params.h"
#include "screens/maps_view/explore/party/overworld_moving_object.h"

namespace velmora {

class Character;
class HeroAnimations;
class LookAtDirections;

// What a figure on the map is doing while it stands.
VELMORA_ENUM(AnimationType, Idle = 0, Mining = 1, Sleeping = 2, Walking = 3, Celebrate = 4, Training = 5,
             MiningNoEquipment = 6);

// One hero of a party on the map: the figure of its class with a shadow at its feet and, when the hero is hurt, a
// health bar over its head. A figure serves the next party that has a hero of its class.
class OverworldPartyMember : public OverworldMovingObject {
 public:
  using AnimationType = ::velmora::AnimationType;
  static constexpr char HEALTH_BAR_NAME[] = "HealthBar";
  static constexpr char SHADOW_NAME[] = "Shadow";

  // The figure of a class under `parent`, `figureScale` the size of it on the map.
  static Weak<OverworldPartyMember> Create(const std::string& charClass, SceneObject& parent, float figureScale);

  // Shows the hero in its place of the formation (`defaultPosition`, in the party's units), a figure of another
  // class being an error that is logged and passed over.
  void LoadPartyMemeber(Ref<Character> hero, Vector2 avatarScale, Vector2 defaultPosition, bool showHp);
  // The people met on a tile are figures of a class alone.
  void LoadFigure(Vector2 avatarScale, Vector2 defaultPosition);
  void SetAnimation(AnimationType type, bool shouldAnimate);
  void SetItemInHand(const PickableDisplayParams::DisplayParams* displayParams);
  // The health bar and whether the hero stands or has fallen, as the hero is now.
  void RefreshPartyMemberVisuals();
  // Faces left or right; the health bar keeps its fill on the left.
  void LookAtDirections(bool shouldLookLeft);
  void ShowShadow(bool value);
  void PlayDied();

  const Ref<Character>& character() const { return hero; }
  const std::string& CharClass() const { return charClass; }

 protected:
  void SetMoveAnimation(bool shouldMove) override;
  void LookAtNextPosition(Vector2 target) override;

 private:
  void Place(Vector2 scale, Vector2 defaultPosition);
  bool CanAnimate() const;

  Ref<Character> hero;
  Subscriptions heardOfHero{*this, Subscriptions::Until::Destroyed};
  std::string charClass;
  Weak<SceneObject> partyMemberShadow;
  Weak<SceneObject> hpSlider;
  Weak<HeroAnimations> heroAnimations;
  Weak<::velmora::LookAtDirections> lookAtDirections;
  Vector2 avatarScale{1, 1};
  bool shouldShowHp = false;
  bool isShadowShown = true;
};

}  // namespace velmora
