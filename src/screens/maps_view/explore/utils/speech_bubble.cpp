/*
 * Both SaySomething overloads have the party make the bubble and pass its handle to
 * SetCurrSpeechBubble, which destroys a still active predecessor.
 */
#include "screens/maps_view/explore/utils/speech_bubble.h"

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
  SetCurrSpeechBubble(party.SaySomething(text));
}

void SpeechBubble::HideSpeechBubble() {
  // The handle is weak, so a bubble that has already gone leaves nothing to destroy.
  if (!currSpeechBubble) return;
  currSpeechBubble->Destroy();
  currSpeechBubble = {};
}

}  // namespace velmora
