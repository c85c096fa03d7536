#pragma once

// What a feature's install header names: the container that its services go into, the registry of the views that its
// templates name, and the scene that it readies. Declarations alone, so that those headers include nothing else.

namespace velmora {

class Container;
namespace engine {
class ComponentRegistry;
class Scene;
}  // namespace engine

}  // namespace velmora
