/*
 * Shows a found item's picture and name, plays its sound, and calls back after three seconds or an
 * earlier skip. FixedUpdate turns the background meanwhile. The object is left active at the end.
 */
#include "screens/ui/effects/item_found_animation.h"

#include "core/async/frame_loop.h"
#include "engine/audio/audio.h"

namespace velmora {

void ItemFoundAnimation::Bind(Binder& b) {
  b("backgroundImage", backgroundImage);
  b("itemImage", itemImage);
  b("titleText", titleText);
  b("backgroundSprites", backgroundSprites);
  b("sound", sound);
  b("SkipAnimation", &ItemFoundAnimation::SkipAnimation);
}

Task<> ItemFoundAnimation::ShowCollectibleCollected(std::string itemSprite, std::string itemName,
                                                    std::function<void()> finished) {
  Object().SetActive(true);
  itemImage->SetSprite(itemSprite);
  titleText->SetText(itemName + " Found");
  // Otherwise a skip from an earlier showing would end this one at once.
  skip = false;
  if (!sound.empty()) GetAudio().PlayEffect(sound);
  co_await WaitForSecondsOrCancel(3);
  if (finished) finished();
}

void ItemFoundAnimation::SkipAnimation() {
  skip = true;
  GetAudio().StopEffects();
}

Task<> ItemFoundAnimation::WaitForSecondsOrCancel(float duration) {
  // The flag is looked at once a frame, and a skipped wait still leads to the finished callback.
  while (duration > 0 && !skip) {
    co_await NextFrame();
    duration -= DeltaTime();
  }
}

void ItemFoundAnimation::FixedUpdate() {
  // The empty test also keeps the modulo below from dividing by zero. Three sprites go 1, 2, 0, 1,
  // a step on every fourth frame count.
  if (backgroundSprites.empty() || FrameLoop::Current().FrameCount() % 4 != 0) return;
  currentBackground = (currentBackground + 1) % static_cast<int32_t>(backgroundSprites.size());
  backgroundImage->SetSprite(backgroundSprites[currentBackground]);
}

}  // namespace velmora
