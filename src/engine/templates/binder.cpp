/*
 * Finds what a template wrote for the fields that a Bind lists: attributes, data elements, other
 * objects and handlers. What is found sets a bit in a mask that an object's binder shares with
 * those of its components, so that the leftovers can be reported once all have run. Data elements
 * are read by an inner binder with a mask of its own. A binder made to search for a handler has no
 * node, and passes through the same Bind without reading values.
 */
#include "engine/templates/binder.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/templates/component_registry.h"

namespace velmora::engine {
namespace {

void Report(const SourcePlace& place, std::string_view message) { VortisanLogger::LogError(place.Describe(message)); }

// Data elements take the bits after the attributes'.
uint64_t DataBit(const NodeSpec& node, size_t index) { return uint64_t{1} << (node.attributes.size() + index) % 64; }

std::string_view WithoutAt(std::string_view address) { return address.substr(address.starts_with('@') ? 1 : 0); }

}  // namespace

// The binder keeps pointers to all of these, so they must outlive it. The owner starts out as the
// node itself; ReadData sets it apart for data elements.
Binder::Binder(const TemplateInstance& instance, const NodeSpec& node, const NodeSpec::Part* part, uint64_t& claimed)
    : instance(&instance), node(&node), owner(&node), part(part), claimed(&claimed) {}

// Runs the component's own Bind with a binder that has no node: fields are left alone, and a
// method listed under the wanted name fills foundHandler. The handler holds a plain pointer to the
// component, so it must not be called once that is gone.
Binder::Handler Binder::FindHandler(Component& component, std::string_view name) {
  Binder search(component, name);
  component.Bind(search);
  return std::move(search.foundHandler);
}

void Binder::ReportUnclaimed(const NodeSpec& node, uint64_t claimed) {
  for (size_t i = 0; i < node.attributes.size(); ++i) {
    // The bit has to be worked out as in Claim, or used attributes would be reported.
    if ((claimed >> i % 64 & 1) != 0) continue;
    Report(node.attributes[i].place, Format("unknown attribute '{0}' on <{1}>", node.attributes[i].name, node.tag));
  }
  for (size_t i = 0; i < node.data.size(); ++i) {
    if ((claimed & DataBit(node, i)) == 0) Report(node.data[i].place, "unknown element <" + node.data[i].tag + ">");
  }
}

// An attribute addressed to this component's type wins over a plain one of the same name, wherever
// it stands, so the search goes on after a plain match. Those addressed to other components are
// passed over.
const AttributeSpec* Binder::Lookup(std::string_view name) const {
  if (!node) return nullptr;
  const AttributeSpec* found = nullptr;
  for (const auto& attribute : node->attributes) {
    if (attribute.name.size() != name.size() || attribute.name != name) continue;
    if (attribute.owner.empty()) found = &attribute;
    if (part && attribute.owner == part->type->name) return &attribute;
  }
  return found;
}

const AttributeSpec* Binder::Claim(std::string_view name) {
  const AttributeSpec* attribute = Lookup(name);
  // The bit is the attribute's position in the node, found by subtracting pointers.
  if (attribute) *claimed |= uint64_t{1} << (attribute - node->attributes.data()) % 64;
  return attribute;
}

// A field may share its name with another component's value, as `text` often does.
const AttributeSpec* Binder::ClaimReference(std::string_view name) {
  const AttributeSpec* attribute = Lookup(name);
  // Without the '#' the attribute stays unclaimed, left to another reader or to the report of
  // unknown ones.
  return attribute && attribute->value.starts_with('#') ? Claim(name) : nullptr;
}

const std::string* Binder::Raw(std::string_view name) {
  const AttributeSpec* attribute = Claim(name);
  return attribute ? &attribute->value : nullptr;
}

void Binder::Reject(std::string_view name) {
  // Looks the attribute up again for its place and value; when it is absent nothing is logged.
  if (const auto* attribute = Lookup(name)) {
    Report(attribute->place, Format("cannot use {0}=\"{1}\"", name, attribute->value));
  }
}

void Binder::Fail(std::string_view message) const {
  if (!node) return;
  // Inside a data element the node is not the owner, and the element's own place is nearer to the
  // mistake than the component's.
  const SourcePlace& place = part && node == owner ? part->place : node->place;
  Report(place, Format("{0}: {1}", part ? part->type->name : node->tag, message));
}

Assets& Binder::GetAssets() const { return ObjectOf(owner)->GetEngine().GetAssets(); }

bool Binder::Parse(std::string_view text, Color& value) const {
  const auto color = GetAssets().GetTheme().FindColor(text);
  if (color) value = *color;
  return color.has_value();
}

bool Binder::Parse(std::string_view text, SpriteRef& value) const {
  value = text.empty() ? nullptr : GetAssets().FindSprite(std::string(WithoutAt(text)));
  // Empty text is a valid way to ask for no sprite.
  return value || text.empty();
}

bool Binder::Parse(std::string_view text, TemplateRef& value) const {
  value = GetAssets().LoadTemplate(std::string(WithoutAt(text)));
  return static_cast<bool>(value);
}

void Binder::Read(std::string_view name, TemplateRef& field, bool required) {
  if (const std::string* address = Raw(name)) {
    if (!Parse(*address, field)) Reject(name);
  } else if (required) {
    Fail(Format("needs {0}=\"@template\"", name));
  }
}

// "main=#e0483e trim=gold"
void Binder::Read(std::string_view name, Palette& field, bool) {
  const std::string* text = Raw(name);
  if (!text) return;
  for (const auto entry : SplitWords(*text)) {
    const auto sides = SplitAt(entry, "=");
    Color color;
    // Stops at the first bad entry; the ones before it have been added already.
    if (sides.size() != 2 || !Parse(sides[1], color)) return Reject(name);
    field.emplace_back(sides[0], color);
  }
}

SceneObject* Binder::ObjectOf(const NodeSpec* spec) const {
  // Null goes in and comes out, so a failed Resolve can be passed straight here.
  return spec ? instance->objects[spec->index].Get() : nullptr;
}

// For references that the template spells out, so a miss is logged even where the field is
// optional. The path "self" means the owner.
SceneObject* Binder::Follow(const AttributeSpec& attribute, std::string_view reference, Fits fits) const {
  const std::string_view path = reference.substr(reference.starts_with('#') ? 1 : 0);
  SceneObject* object = ObjectOf(path == "self" ? owner : owner->Resolve(path, attribute.scope));
  if (object && fits(*object)) return object;
  Report(attribute.place, Format("{0}: '{1}' {2}", attribute.name, path,
                                 object ? "lacks the component that is needed" : "is no element's id"));
  return nullptr;
}

// A written "#id" settles the matter alone. Otherwise the name itself serves as the id, and the
// first element that fits is taken, so one with the same id but without the component does not get
// in the way.
SceneObject* Binder::FindObject(std::string_view name, bool required, Fits fits) {
  if (const auto* attribute = ClaimReference(name)) return Follow(*attribute, attribute->value, fits);
  const Scope scope = part ? part->scope : node->scope;
  auto candidates = owner->FindAll(name, scope);
  // Only what cannot be left out is looked for around the component: a neighbour's part is not an optional one.
  if (const NodeSpec* around = candidates.empty() && required ? owner->Resolve(name, scope) : nullptr) {
    candidates.push_back(around);
  }
  for (const NodeSpec* candidate : candidates) {
    if (SceneObject* object = ObjectOf(candidate); object && fits(*object)) return object;
  }
  // The engine's controls look for common ids such as "label", which may well mean something else inside them.
  if (!candidates.empty() && (required || !part || !part->type->isBuiltIn)) {
    Fail(Format("the element with id '{0}' lacks the component that is needed", name));
  } else if (required) {
    Fail(Format("needs an element with id '{0}'", name));
  }
  return nullptr;
}

std::vector<SceneObject*> Binder::FindObjects(std::string_view name, bool required, Fits fits) {
  std::vector<SceneObject*> found;
  if (const auto* attribute = ClaimReference(name)) {
    for (const auto reference : SplitWords(attribute->value)) {
      // A reference that leads nowhere is logged by Follow and skipped; the others are kept.
      if (SceneObject* object = Follow(*attribute, reference, fits)) found.push_back(object);
    }
    return found;
  }
  auto candidates = owner->FindAll(name, part ? part->scope : node->scope);
  if (candidates.empty() && required) Fail(Format("needs elements with id '{0}'", name));
  const auto keepFitting = [&](const NodeSpec* candidate) {
    if (SceneObject* object = ObjectOf(candidate); object && fits(*object)) found.push_back(object);
  };
  // A single element with the id is taken as a container, and its fitting children are the result.
  // If none fit, the element itself is tried below. Two or more elements with the id are
  // themselves the list.
  if (candidates.size() == 1) {
    for (const auto& child : candidates.front()->children) keepFitting(&child);
  }
  if (found.empty()) std::ranges::for_each(candidates, keepFitting);
  return found;
}

// Splits "panel.Show(3);Close" into two calls: Show is looked for from the element "panel" with
// the argument "3", Close from the owner with none.
std::vector<Binder::Call> Binder::FindCalls(std::string_view name) {
  std::vector<Call> calls;
  const AttributeSpec* attribute = Claim(name);
  if (!attribute) return calls;
  for (std::string_view written : SplitAt(attribute->value, ";")) {
    std::optional<std::string> argument;
    if (const size_t open = written.find('('); open != written.npos && written.ends_with(')')) {
      // "Show()" yields an empty argument rather than none, and so still replaces the values that
      // the event passes.
      argument = written.substr(open + 1, written.size() - open - 2);
      written = written.substr(0, open);
    }
    // Looked for after the argument is cut off, so that the dot in "Set(0.5)" is not taken for the
    // end of a path.
    const size_t dot = written.rfind('.');
    const std::string_view handlerName = written.substr(dot == written.npos ? 0 : dot + 1);
    const NodeSpec* at = dot == written.npos ? owner : owner->Resolve(written.substr(0, dot), attribute->scope);
    const size_t before = calls.size();
    // Climbs until one object has the handler; if several components on that object declare it,
    // each is called.
    for (; ObjectOf(at) && calls.size() == before; at = at->parent) {
      for (const auto& target : ObjectOf(at)->Components()) {
        if (auto handler = FindHandler(*target, handlerName)) calls.push_back({target.Get(), handler, argument});
      }
    }
    if (calls.size() == before) Report(attribute->place, Format("unknown handler '{0}'", written));
  }
  return calls;
}

void Binder::ReadData(const NodeSpec& item, const std::function<void(Binder&)>& read) const {
  uint64_t itemClaimed = 0;
  Binder inner(*instance, item, part, itemClaimed);
  // Ids inside the element are still resolved from the object that owns it.
  inner.owner = owner;
  read(inner);
  ReportUnclaimed(item, itemClaimed);
}

void Binder::ReadRecord(std::string_view name, const std::function<void(Binder&)>& read) {
  // The check for a node lets Bind list records while a handler is being searched for.
  for (size_t i = 0; node && i < node->data.size(); ++i) {
    if (node->data[i].tag != name) continue;
    *claimed |= DataBit(*node, i);
    ReadData(node->data[i], read);
  }
}

void Binder::Each(std::string_view name, const std::function<void(Binder&)>& read) {
  // The children are claimed whatever their tags, so telling the kinds apart is up to the reader.
  ReadRecord(name, [&read](Binder& list) {
    for (size_t i = 0; i < list.node->data.size(); ++i) {
      *list.claimed |= DataBit(*list.node, i);
      list.ReadData(list.node->data[i], read);
    }
  });
}

}  // namespace velmora::engine
