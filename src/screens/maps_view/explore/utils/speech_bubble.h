#pragma once

#include <string>

#include "engine/view.h"

namespace velmora {

class OverworldParty;

// The one speech bubble over the map: a new one, over the player's party or over heroes on a tile, takes the place of
// the last.
class SpeechBubble {
 public:
  const Weak<SceneObject>& CurrSpeechBubble() const { return currSpeechBubble; }
  void SetCurrSpeechBubble(Weak<SceneObject> bubble);
  bool IsShowing() const { return static_cast<bool>(currSpeechBubble); }

  void SaySomething(OverworldParty& party, const std::string& text, int32_t charIndex);
  // Over a member chosen at random.
  void SaySomething(OverworldParty& party, const std::string& text);
  void HideSpeechBubble();

 private:
  Weak<SceneObject> currSpeechBubble;
};

}  // namespace velmora
