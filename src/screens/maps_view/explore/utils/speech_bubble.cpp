#include "screens/maps_view/explore/utils/speech_bubble.h"

#include "core/random/game_random.h"
#include "screens/maps_view/explore/party/overworld_party.h"

namespace velmora {

void SpeechBubble::SetCurrSpeechBubble(Weak<SceneObject> bubble) {
  if (currSpeechBubble && currSpeechBubble->IsActive()) currSpeechBubble->Destroy();
  currSpeechBubble = std::move(bubble);
}

void SpeechBubble::SaySomething(OverworldParty& party, const std::string& text, int32_t charIndex) {
  SetCurrSpeechBubble(party.SaySomething(text, charIndex));
}

void SpeechBubble::SaySomething(OverworldParty& party, const std::string& text) {
  const int32_t count = std::max(party.Count(), 1);
  SaySomething(party, text, GameRandom::NextIntInRange(0, count - 1));
}

void SpeechBubble::HideSpeechBubble() {
  if (!currSpeechBubble) return;
  currSpeechBubble->Destroy();
  currSpeechBubble = {};
}

}  // namespace velmora
