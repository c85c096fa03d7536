#pragma once

namespace velmora {

namespace engine {
class ComponentRegistry;
}

// The developers' scene that shows every control: `velmora --scene Gallery`.
void RegisterGalleryViews(engine::ComponentRegistry& views);

}  // namespace velmora
