#pragma once

#include <vector>

#include "engine/view.h"

namespace velmora {

class AddressableSpriteHolder;
class FloatingReward;
struct CharacterBaseData;

// The orbs of the heroes that a chest can give, floating in a few slots and changing one after another. Every hero
// shows once before any shows again.
class PossibleLoot : public Component {
 public:
  void Bind(Binder& b) override;
  // Before the component is enabled, with at least one hero.
  void InitPossibleCharacterOrbs(std::vector<Ref<CharacterBaseData>> characters);
  int32_t GetRandomCharIdForSprite();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Task<> CycleRewards();

  std::vector<Weak<FloatingReward>> floatingRewards;
  float startDelay = 0.2f;
  float initialTimeBetweenRewards = 0.15f;
  float cycleTime = 3;
  float timeBetweenRewards = 0.75f;
  Weak<AddressableSpriteHolder> spriteHolder;
  std::vector<Ref<CharacterBaseData>> allCharacters;
  std::vector<Ref<CharacterBaseData>> remainingCharacters;
  Task<> cycleCoroutine;
};

}  // namespace velmora
