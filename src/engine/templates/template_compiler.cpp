/*
 * Turns the parsed XML of a template into one tree of NodeSpecs, with each used file expanded in
 * place. CompileTemplate starts a Compiler on the top file; ExpandFile settles that file's
 * parameters and Expand builds its nodes, going back into ExpandFile through Start and Include
 * wherever an element names a file. What an included file gives comes first, and the attributes
 * and children of the element that used it are then laid over it, so the outer file wins. Link
 * runs last, once the tree is whole, and sets the indices, parents and id lists that lookups rely
 * on.
 */
#include "engine/templates/template_compiler.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "core/text/format.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/values.h"

namespace velmora::engine {
namespace {

// Counted in Link, after includes are merged: 64 on one node pass, 65 fail. A `size` counts as
// two, its width and its height.
constexpr size_t MAX_ATTRIBUTES = 64;

[[noreturn]] void Fail(const SourcePlace& place, std::string_view message) {
  throw ContentError(place.Describe(message));
}

// The cast matters: the <cctype> functions are undefined for a negative char, which a byte of
// UTF-8 text can be.
bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// One use of a file, with the values of its parameters (none for a parameter that was left out).
struct FileUse {
  std::string address;
  Scope scope = 0;
  // Points to the FileUse in the enclosing ExpandFile call, so the chain holds only while the
  // expansion runs. Null for the top file.
  const FileUse* includer = nullptr;
  // The attributes on the element that used the file.
  std::vector<AttributeSpec>* given = nullptr;
  // The includer's root element is this file, so the includer is a variant of it and hands its parameters on.
  bool isIncludersRoot = false;
  std::map<std::string, std::optional<AttributeSpec>, std::less<>> parameters;
};

// Replaces each `$parameter`. An attribute that mentions a parameter without a value is dropped.
std::optional<AttributeSpec> Substitute(const XmlAttribute& written, const XmlElement& element, const FileUse& use) {
  AttributeSpec attribute{{}, written.name, written.value, element.place, use.scope};
  std::string& value = attribute.value;
  for (size_t at = value.find('$'); at != value.npos; at = value.find('$', at)) {
    const auto end = std::find_if_not(value.begin() + static_cast<ptrdiff_t>(at) + 1, value.end(), IsNameCharacter);
    const size_t length = static_cast<size_t>(end - value.begin()) - at;
    const auto parameter = use.parameters.find(value.substr(at + 1, length - 1));
    // An undeclared name stays in the text as written. A declared one without a value drops the
    // whole attribute, below.
    if (parameter == use.parameters.end()) {
      ++at;
      continue;
    }
    if (!parameter->second) return std::nullopt;
    // The value belongs to whoever wrote it, so an id passed as a parameter is looked up from the
    // scope that passed it. With several parameters in one value, the last one decides.
    attribute.place = parameter->second->place;
    attribute.scope = parameter->second->scope;
    value.replace(at, length, parameter->second->value);
    // Goes on behind the inserted text, so a `$` inside a parameter's value is not expanded again.
    at += parameter->second->value.size();
  }
  return attribute;
}

// A root attribute named after a parameter is that parameter's default, unless it takes its value from parameters
// (`x="$x"`): then it is the root's own attribute, there for its components.
bool IsDefault(std::string_view value) { return value.find('$') == std::string_view::npos; }

std::vector<AttributeSpec> AttributesOf(const XmlElement& element, const FileUse& use, bool isRoot) {
  std::vector<AttributeSpec> attributes;
  for (const auto& written : element.attributes) {
    if (isRoot && written.name == "params") continue;
    if (isRoot && use.parameters.contains(written.name) && IsDefault(written.value)) continue;
    if (auto attribute = Substitute(written, element, use)) attributes.push_back(std::move(*attribute));
  }
  return attributes;
}

// Removes what it finds, so that an attribute used here is not applied to the node as well. The
// whole name must match: asking for "color" leaves "Text.color" alone.
std::optional<AttributeSpec> Take(std::vector<AttributeSpec>& attributes, std::string_view name) {
  const auto found = std::ranges::find(attributes, name, &AttributeSpec::name);
  if (found == attributes.end()) return std::nullopt;
  AttributeSpec taken = std::move(*found);
  attributes.erase(found);
  return taken;
}

// `if="$icon"` keeps an element only when the parameter was given, and is neither empty nor "false".
bool IsWanted(const XmlElement& element, const FileUse& use) {
  const std::string* condition = element.Find("if");
  if (!condition) return true;
  const auto attribute = Substitute({"if", *condition}, element, use);
  return attribute && !attribute->value.empty() && attribute->value != "false";
}

// Depth-first, the node itself before its children. The result points into a list of children, so
// it is lost once that list grows.
template <class Predicate>
NodeSpec* FindNode(NodeSpec& node, const Predicate& matches) {
  if (matches(node)) return &node;
  for (auto& child : node.children) {
    if (NodeSpec* found = FindNode(child, matches)) return found;
  }
  return nullptr;
}

NodeSpec* FindSlot(NodeSpec& node) {
  return FindNode(node, [](const NodeSpec& candidate) { return candidate.isSlot; });
}

bool HasComponent(const NodeSpec& node, std::string_view name) {
  return std::ranges::any_of(node.components, [name](const auto& part) { return part.type->name == name; });
}

// A compiled screen is kept while it is shown, with a copy of every file it includes: what its lists were given to grow
// into is handed back.
void Tighten(NodeSpec& node) {
  node.ids.shrink_to_fit();
  node.components.shrink_to_fit();
  node.attributes.shrink_to_fit();
  for (auto& attribute : node.attributes) attribute.value.shrink_to_fit();
  node.data.shrink_to_fit();
  for (auto& item : node.data) Tighten(item);
  node.children.shrink_to_fit();
}

// Numbers the nodes in depth-first order, so that a subtree is the range from index up to, but
// without, end. A root with two leaves gets 0 to 3, and the leaves 1 to 2 and 2 to 3. The carriers
// of each id thereby come out sorted by index, which the binary search in Within needs.
void Link(NodeSpec& node, size_t& count, NodesById& byId) {
  node.index = count++;
  // Before the children are given their parent, since it moves them.
  Tighten(node);
  // The last id is the first word of the outermost `id` attribute, since ApplyStructure adds the
  // words backwards and an includer's after the file's own.
  if (node.name.empty()) node.name = node.ids.empty() ? node.tag : node.ids.back().name;
  if (node.attributes.size() > MAX_ATTRIBUTES) Fail(node.place, "too many attributes on one element");
  node.byId = &byId;
  for (const auto& id : node.ids) {
    auto& carriers = byId[id.name];
    // A node can carry one id twice, from two scopes. All its ids are entered before its
    // children's, so looking at the last carrier is enough to list it once.
    if (carriers.empty() || carriers.back() != &node) carriers.push_back(&node);
  }
  for (auto& child : node.children) {
    child.parent = &node;
    Link(child, count, byId);
  }
  node.end = count;
}

// Nodes are built and handed back by value, so nothing may keep a pointer to one across a call
// that moves it; the parent pointers wait for Link.
class Compiler {
 public:
  Compiler(const ComponentRegistry& components, const TemplateSource& source)
      : components(components), source(source) {}

  // Takes the file's parameters out of `given`.
  NodeSpec ExpandFile(const std::string& address, const XmlElement& root, std::vector<AttributeSpec>& given,
                      const FileUse* includer, bool isIncludersRoot) {
    // Each use gets a scope of its own, even when the same file is used twice; the top file's is
    // 0.
    FileUse use{address, nextScope++, includer, &given, isIncludersRoot, {}};
    const std::string declared = root.Get("params");
    for (const auto name : SplitWords(declared)) {
      auto value = Take(given, name);
      // The outermost value wins. If a variant's root writes label="OK" and the element using the
      // variant writes label="Play", "OK" is taken first and "Play" then replaces it. Both are
      // removed from their lists, so neither is applied to the node again.
      for (const FileUse* base = &use; base->isIncludersRoot; base = base->includer) {
        if (auto handedOn = Take(*base->includer->given, name)) value = std::move(handedOn);
      }
      // The file's own default counts only when no user gave a value. Without one either, the
      // parameter is entered empty, which is what makes Substitute drop attributes.
      if (const std::string* fallback = root.Find(name); fallback && !value && IsDefault(*fallback)) {
        value = AttributeSpec{{}, std::string(name), *fallback, root.place, use.scope};
      }
      use.parameters.emplace(name, std::move(value));
    }
    return Expand(root, use, true);
  }

 private:
  NodeSpec Expand(const XmlElement& element, const FileUse& use, bool isRoot) {
    auto attributes = AttributesOf(element, use, isRoot);
    // Must come before the attributes are applied: an included file takes its parameters out of
    // them, and only the rest are overrides.
    NodeSpec node = Start(element, attributes, use, isRoot);
    node.place = element.place;
    node.scope = use.scope;
    // Ahead of the other attributes, since Apply reads `Text.color` as meant for a component only
    // if the node already has that component.
    if (const auto named = Take(attributes, "component")) AddComponents(node, *named);
    const auto slot = Take(attributes, "slot");
    for (auto& attribute : attributes) Apply(node, std::move(attribute));
    AddChildren(node, element, use, isRoot || slot);
    if (slot && !FindSlot(node)) node.isSlot = true;
    return node;
  }

  // Children go into the included file's slot. That slot is offered on only if none of them brings its own.
  void AddChildren(NodeSpec& node, const XmlElement& element, const FileUse& use, bool offersSlot) {
    // The slot is closed even if no child follows. Otherwise an outer file's children could land
    // in the slot of some element deep inside this one.
    NodeSpec* slot = FindSlot(node);
    if (slot) slot->isSlot = false;
    NodeSpec& holder = slot ? *slot : node;
    for (const auto& child : element.children) {
      if (!IsWanted(child, use) || child.tag == "Into") continue;
      if (IsUpper(child.tag.front())) {
        holder.children.push_back(Expand(child, use, false));
      } else {
        // The first item with a tag clears the included file's items of that tag; its own siblings
        // share its scope and stay. Two inherited items and three written here leave three.
        std::erase_if(node.data, [&](const NodeSpec& old) { return old.tag == child.tag && old.scope != use.scope; });
        node.data.push_back(ExpandData(child, use));
      }
    }
    if (slot && offersSlot && !FindSlot(node)) slot->isSlot = true;
    // Only after the slot is dealt with: adding to a list of children can move the nodes in it,
    // and `slot` may point to one of them.
    for (const auto& child : element.children) {
      if (child.tag == "Into") AddInto(InnerNode(node, child.Get("id"), child.place), child, use);
    }
  }

  // <Into id="x"> puts its children under that element of the included file instead of in its slot.
  void AddInto(NodeSpec& target, const XmlElement& into, const FileUse& use) {
    for (const auto& child : into.children) {
      if (IsWanted(child, use)) target.children.push_back(Expand(child, use, false));
    }
  }

  NodeSpec Start(const XmlElement& element, std::vector<AttributeSpec>& attributes, const FileUse& use, bool isRoot) {
    if (element.tag == "Include") {
      const auto named = Take(attributes, "template");
      if (!named) Fail(element.place, "<Include> needs a template attribute");
      const std::string address = named->value.substr(named->value.starts_with('@') ? 1 : 0);
      const XmlElement* file = source(address);
      if (!file) Fail(element.place, Format("unknown template '{0}'", address));
      return Include(address, *file, element, attributes, use, isRoot);
    }
    // A tag with a theme file stands for that file. Inside the file itself the same tag means the
    // plain component, so a theme can wrap the component it is named after.
    const std::string themed = "theme/" + ToSnakeCase(element.tag);
    if (const XmlElement* file = themed == use.address ? nullptr : source(themed)) {
      NodeSpec node = Include(themed, *file, element, attributes, use, isRoot);
      node.tag = element.tag;
      return node;
    }
    NodeSpec node;
    node.tag = element.tag;
    if (element.tag == "Node" || element.tag == "Scene") return node;
    const ComponentType* type = components.Find(element.tag);
    if (!type) Fail(element.place, Format("unknown element <{0}>", element.tag));
    node.components.push_back({type, use.scope, element.place});
    return node;
  }

  NodeSpec Include(const std::string& address, const XmlElement& file, const XmlElement& element,
                   std::vector<AttributeSpec>& attributes, const FileUse& use, bool isRoot) {
    // Only the files around this one are compared, so using a file twice side by side is fine,
    // while a circle ends in an error instead of endless recursion.
    for (const FileUse* outer = &use; outer; outer = outer->includer) {
      if (outer->address == address) Fail(element.place, Format("template '{0}' includes itself", address));
    }
    return ExpandFile(address, file, attributes, &use, isRoot);
  }

  void AddComponents(NodeSpec& node, const AttributeSpec& named) const {
    bool isFirst = true;
    for (const auto name : SplitWords(named.value)) {
      const ComponentType* type = components.Find(name);
      if (!type) Fail(named.place, Format("unknown component '{0}'", name));
      // A component that the node already has is not added again and keeps the scope and place of
      // its first mention.
      if (!HasComponent(node, name)) node.components.push_back({type, named.scope, named.place});
      if (std::exchange(isFirst, false) && !type->isBuiltIn) node.tag = name;
    }
  }

  void Apply(NodeSpec& node, AttributeSpec attribute) const {
    if (const size_t dot = attribute.name.find('.'); dot != std::string::npos) {
      const std::string prefix = attribute.name.substr(0, dot);
      attribute.name.erase(0, dot + 1);
      // A component goes before an id of the same name. For `label.Text.color`, where only the
      // node `label` has a Text, the first pass moves to that node with `Text.color`, and the
      // second stores `color` with the owner Text.
      if (!HasComponent(node, prefix)) {
        NodeSpec& inner = InnerNode(node, prefix, attribute.place);
        return Apply(inner, std::move(attribute));
      }
      attribute.owner = prefix;
    }
    // With an owner, even `name` or `size` is the component's own attribute and leaves the node's
    // structure alone.
    if (attribute.owner.empty() && ApplyStructure(node, attribute)) return;
    // The later value replaces the earlier, which lets an includer override. `color` and
    // `Text.color` differ in owner, so both are kept.
    std::erase_if(node.attributes,
                  [&](const auto& old) { return old.name == attribute.name && old.owner == attribute.owner; });
    node.attributes.push_back(std::move(attribute));
  }

  // Returns whether the attribute is used up here; any other is stored for the components. Ids add
  // to those the node has, while a name replaces the old one. `if` is dropped, as IsWanted has its
  // say before the element is expanded.
  bool ApplyStructure(NodeSpec& node, const AttributeSpec& attribute) const {
    if (attribute.name == "id") {
      const auto ids = SplitWords(attribute.value);
      for (auto id = ids.rbegin(); id != ids.rend(); ++id) node.ids.push_back({std::string(*id), attribute.scope});
    } else if (attribute.name == "size") {
      // Kept as its two halves, so that an includer can override either one or both.
      const auto lengths = SplitWords(attribute.value);
      if (lengths.empty() || lengths.size() > 2) Fail(attribute.place, "size is one length, or a width and a height");
      Apply(node, {{}, "width", std::string(lengths.front()), attribute.place, attribute.scope});
      // One length serves both: "100" gives width and height 100, "100 40" gives 100 and 40.
      Apply(node, {{}, "height", std::string(lengths.back()), attribute.place, attribute.scope});
    } else if (attribute.name == "name") {
      node.name = attribute.value;
    } else if (attribute.name == "component") {
      AddComponents(node, attribute);
    } else {
      return attribute.name == "if";
    }
    return true;
  }

  static NodeSpec& InnerNode(NodeSpec& node, const std::string& id, const SourcePlace& place) {
    NodeSpec* inner = FindNode(node, [&id](const NodeSpec& candidate) {
      return std::ranges::find(candidate.ids, id, &NodeSpec::Id::name) != candidate.ids.end();
    });
    if (!inner) Fail(place, Format("'{0}' is neither a component here nor an id inside", id));
    return *inner;
  }

  // Everything below a data element is data too, whatever the case of its tag. Dotted attribute
  // names are kept whole, as Apply is not used.
  static NodeSpec ExpandData(const XmlElement& element, const FileUse& use) {
    NodeSpec item;
    item.tag = element.tag;
    item.place = element.place;
    item.scope = use.scope;
    item.attributes = AttributesOf(element, use, false);
    for (const auto& child : element.children) item.data.push_back(ExpandData(child, use));
    return item;
  }

  const ComponentRegistry& components;
  const TemplateSource& source;
  Scope nextScope = 0;
};

}  // namespace

TemplateRef CompileTemplate(const std::string& address, const XmlElement& root, const ComponentRegistry& components,
                            const TemplateSource& source) {
  auto result = MakeRef<Template>();
  std::vector<AttributeSpec> noArguments;
  result->address = address;
  result->root = Compiler(components, source).ExpandFile(address, root, noArguments, nullptr, false);
  // The root must already be in its final place, since the nodes and the id map now point to each
  // other inside the Template.
  Link(result->root, result->nodeCount, result->byId);
  return result;
}

// Every capital but a leading one starts a word, so a run is split up: "HTTPIcon" gives
// "h_t_t_p_icon".
std::string ToSnakeCase(std::string_view name) {
  std::string snake;
  for (const char c : name) {
    if (IsUpper(c) && !snake.empty()) snake += '_';
    snake += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return snake;
}

}  // namespace velmora::engine
