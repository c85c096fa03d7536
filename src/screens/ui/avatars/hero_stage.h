#pragma once

#include "engine/view.h"
#include "game/data/game_colors.h"

namespace velmora {

class Character;

// The platform that a hero stands on in its place: in the colour of the hero's rarity, lit while the place is chosen
// and greyed while it cannot be used.
class HeroStage : public Component {
 public:
  enum class PlatformSelectionType : int32_t { None = 0, Default = 1, Selected = 2, Disabled = 3 };

  void Bind(Binder& b) override;
  // None gives the colour of an empty platform.
  void SetDefaultColorForCharacter(const Character* hero);
  void ResetDefaultColor() { SetDefaultColorForCharacter(nullptr); }
  void SetStageColor(PlatformSelectionType type);
  Color DefaultColor() const { return stageDefaultColor; }

 protected:
  void OnCreated() override { ResetDefaultColor(); }

 private:
  Weak<Image> stageImage;
  Weak<Image> stageImageOverlay;
  SpriteRef stageOverlaySpriteDefault;
  SpriteRef stageOverlaySpriteSelected;
  SpriteRef stageOverlaySpriteDisabled;
  Color disabledColor{0.5f, 0.5f, 0.5f, 1};
  Color stageDefaultColor = GameColors::CommonColorPalette::EMPTY_CHARACTER_PLATFORM;
};

}  // namespace velmora
