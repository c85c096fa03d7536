#pragma once

#include <optional>

#include "core/ownership/ref.h"
#include "game/session/signals/general_signals.h"

namespace velmora {

class Character;

// What the altars were opened with: an altar, a hero to upgrade, both or neither.
struct AltarInputDto {
  AltarInputDto(std::optional<AltarType> altarType, Ref<Character> targetCharacter)
      : targetCharacter(std::move(targetCharacter)), altarType(altarType) {}

  Ref<Character> targetCharacter;
  std::optional<AltarType> altarType;
};

// The altars' message: one for the whole game, read by the scene and its altars, and kept after the scene closes.
class AltarMessage {
 public:
  const std::optional<AltarInputDto>& Input() const { return input; }
  void SetInput(AltarInputDto value) { input = std::move(value); }
  void MarkAsHandled() { input.reset(); }

 private:
  std::optional<AltarInputDto> input;
};

}  // namespace velmora
