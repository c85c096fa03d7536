#pragma once

#include "engine/view.h"

namespace velmora {

class Character;
struct CharacterBaseData;
class OrbDisplayImage;
class Player;

namespace engine {
class Slider;
}

// A hero kind's orbs: for a kind the player has, towards the next rank of its best copy below the top rank; for a kind
// recruited from orbs that the player lacks, towards the recruit; else a plain count. It follows the balance while
// shown, and counts up a gain it was told of.
class HeroOrbsSlider : public Component {
 public:
  static constexpr int32_t MAX_RANK = 5;

  void Bind(Binder& b) override;

  // `characterToLoad` may be none: the best copy the player owns is taken.
  void Init(Ref<Player> player, int32_t characterBaseId, Ref<Character> characterToLoad = {},
            int32_t amountToAnimate = 0);
  void Init(Ref<Player> player, Ref<Character> hero);
  // Draws the player's balance again.
  void UpdateOrbsDisplay();
  // Draws this balance, as "12 / 30" or, in a small cell, "12/30".
  void UpdateSliderValues(int32_t currBalance, bool shouldAddSpaces);

  bool IsCharacterMaxRank() const;
  bool IsCharacterOwned() const;
  bool IsFractionedAndUnowned() const;
  int32_t OrbsAmount() const { return orbsAmount; }
  const Ref<Character>& GetCharacter() const { return character; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void Update() override;

 private:
  void Subscribe();
  // The copy of highest rank below the top, the earlier on equal ranks; the first copy when all are at the top.
  Ref<Character> BestOwnedCopy() const;

  Weak<Slider> orbsSlider;
  Weak<Text> sliderText;
  Weak<OrbDisplayImage> heroOrb;
  Weak<Image> sliderFill;

  Ref<Character> character;
  Ref<CharacterBaseData> characterBaseData;
  Ref<Player> localPlayer;
  // The player's orbs, heard until the slider is hidden or follows another player.
  Subscriptions heardOfOrbs{*this, Subscriptions::Until::Disabled};
  int32_t characterBaseId = 0;
  int32_t orbsAmount = 0;
  int32_t amountToAnimate = 0;
  // The count-up of a gain: from the balance before it to the balance now, over about a second.
  bool animating = false;
  float animationSeconds = 0;
  int32_t animationStart = 0;
  int32_t animationEnd = 0;
};

}  // namespace velmora
