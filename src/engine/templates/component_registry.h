#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace velmora::engine {

struct ComponentType {
  std::string name;
  Ref<Component> (*create)() = nullptr;
  // The engine's own; an object is named after its first component that is not.
  bool isBuiltIn = false;
};

// The components that templates can name.
class ComponentRegistry {
 public:
  // Starts with the engine's own components.
  ComponentRegistry();

  template <class T>
  void Add(std::string name) {
    Add({std::move(name), []() -> Ref<Component> { return MakeRef<T>(); }});
  }
  // Null for an unknown name.
  const ComponentType* Find(std::string_view name) const;
  std::vector<const ComponentType*> All() const;

 private:
  void Add(ComponentType type);

  std::map<std::string, ComponentType, std::less<>> types;
};

}  // namespace velmora::engine
