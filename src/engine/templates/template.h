#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ownership/ref.h"
#include "engine/assets/xml_file.h"

namespace velmora::engine {

struct ComponentType;

// Every use of a file in a template is a scope: ids written in one scope find each other first.
using Scope = int;

struct AttributeSpec {
  // Empty, or the one component that this attribute is meant for (written `Component.name`).
  std::string owner;
  std::string name;
  std::string value;
  SourcePlace place;
  Scope scope = 0;
};

struct NodeSpec;
// A template's objects by the ids that they carry, each id's in the order of a depth-first walk.
using NodesById = std::map<std::string, std::vector<const NodeSpec*>, std::less<>>;

// One object of a template with its includes expanded, or one item of a data list.
struct NodeSpec {
  struct Id {
    std::string name;
    Scope scope = 0;
  };
  struct Part {
    const ComponentType* type = nullptr;
    Scope scope = 0;
    SourcePlace place;
  };

  std::string tag;
  std::string name;
  SourcePlace place;
  Scope scope = 0;
  std::vector<Id> ids;
  std::vector<Part> components;
  std::vector<AttributeSpec> attributes;
  std::vector<NodeSpec> children;
  // Child elements with a lower-case tag: they are data for a component, not objects.
  std::vector<NodeSpec> data;
  bool isSlot = false;

  const NodeSpec* parent = nullptr;
  // The position in a depth-first walk of the template, and the position after its last descendant's.
  size_t index = 0;
  size_t end = 0;
  // Its template's, by which ids are found without walking the tree; null for a data item.
  const NodesById* byId = nullptr;

  // Follows "id" or "id.innerId" outward from this node; null when nothing has that id.
  const NodeSpec* Resolve(std::string_view path, Scope from) const;
  // This node and its descendants that carry the id: those written in `preferred`, or else any.
  std::vector<const NodeSpec*> FindAll(std::string_view id, Scope preferred) const;
};

// A tree of objects that can be instantiated any number of times.
struct Template {
  std::string address;
  NodeSpec root;
  size_t nodeCount = 0;
  NodesById byId;
};

using TemplateRef = Ref<Template>;

}  // namespace velmora::engine
