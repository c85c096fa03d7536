/*
 * Keeps the current sprite and hands it to listeners, whether they register before or after it
 * arrives.
 */
#include "screens/ui/sprites/async_sprite_provider.h"

#include "core/log/vortisan_logger.h"

namespace velmora {

void AsyncSpriteProvider::SetSprite(SpriteRef sprite) {
  mySprite = std::move(sprite);
  // Walks a copy, as a listener may add or remove listeners while it is told; Has then skips those
  // removed meanwhile.
  for (auto* listener : std::vector(listeners)) {
    if (Has(listener)) listener->OnSpriteRefreshed(mySprite);
  }
}

void AsyncSpriteProvider::AddListener(IAsyncSpriteListener* listener) {
  if (Has(listener)) {
    const auto* component = dynamic_cast<Component*>(listener);
    const std::string name = component ? component->Object().Name() : "";
    VortisanLogger::LogReportedErrorOnce(
        "Listener already added! (sprite = " + (mySprite ? mySprite->Address() : "") + ") (goName = " + name,
        "AsyncSpriteResolver-" + name);
  }
  listeners.push_back(listener);
  if (mySprite) listener->OnSpriteRefreshed(mySprite);
}

void AsyncSpriteProvider::RemoveListener(IAsyncSpriteListener* listener) {
  // Erasing the end iterator that find returns for an unknown listener would be undefined, so Has
  // is asked first.
  if (Has(listener)) listeners.erase(std::ranges::find(listeners, listener));
}

}  // namespace velmora
