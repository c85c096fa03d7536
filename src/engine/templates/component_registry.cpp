/*
 * Maps the names that templates use to functions that create the components. The constructor fills
 * in the engine's own, and others can be added afterwards under names not yet taken. The pointers
 * handed out lead into the map, whose entries stay in place as more are added, so they hold as
 * long as the registry does.
 */
#include "engine/templates/component_registry.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/recycling_list.h"
#include "engine/controls/slider.h"
#include "engine/controls/text_input.h"
#include "engine/controls/toggle.h"
#include "engine/effects/particle_emitter.h"
#include "engine/effects/trigger_box.h"
#include "engine/layout/layout_groups.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_graphics.h"
#include "engine/text/text.h"
#include "engine/tiles/tile_layer.h"

namespace velmora::engine {

ComponentRegistry::ComponentRegistry() {
  Add<Animator>("Animator");
  Add<Button>("Button");
  Add<Camera>("Camera");
  Add<Canvas>("Canvas");
  Add<Column>("Column");
  Add<Dropdown>("Dropdown");
  Add<Grid>("Grid");
  Add<HoleMask>("HoleMask");
  Add<Image>("Image");
  Add<ParticleEmitter>("ParticleEmitter");
  Add<RecyclingList>("RecyclingList");
  Add<Row>("Row");
  Add<ScrollView>("ScrollView");
  Add<Slider>("Slider");
  Add<SortingGroup>("SortingGroup");
  Add<SpriteRenderer>("SpriteRenderer");
  Add<Text>("Text");
  Add<TextInput>("TextInput");
  Add<TileLayer>("TileLayer");
  Add<Timeline>("Timeline");
  Add<Toggle>("Toggle");
  Add<ToggleGroup>("ToggleGroup");
  Add<TriggerBox>("TriggerBox");
  // Marked in one pass here, so types added later keep isBuiltIn false. Binder relies on the mark
  // to stay quiet about optional parts.
  for (auto& [name, type] : types) type.isBuiltIn = true;
}

void ComponentRegistry::Add(ComponentType type) {
  // A taken name leaves the first type in place and throws.
  if (!types.emplace(type.name, type).second) throw std::logic_error("Two components are named " + type.name);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  // The map's transparent comparison takes the view without building a string.
  const auto found = types.find(name);
  return found == types.end() ? nullptr : &found->second;
}

std::vector<const ComponentType*> ComponentRegistry::All() const {
  std::vector<const ComponentType*> all;
  // The result comes in order of name, not of adding.
  for (const auto& [name, type] : types) all.push_back(&type);
  return all;
}

}  // namespace velmora::engine
