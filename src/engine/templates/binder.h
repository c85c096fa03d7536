#pragma once

#include <array>
#include <functional>
#include <optional>

#include "core/ownership/event.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/templates/values.h"

namespace velmora::engine {

// The objects made from one template, by NodeSpec::index.
struct TemplateInstance {
  TemplateRef source;
  std::vector<Weak<SceneObject>> objects;
};

// What a component's Bind lists its fields to. The field's type says how it is found:
//   Weak<T>                  the element with that id, or the one named by name="#id"; required
//   std::vector<Weak<T>>     name="#a #b", every element with that id, or the children of the one that has it; required
//   TemplateRef              name="@address"; required
//   a value, SpriteRef       the attribute; without it the field keeps its value
//   std::vector<value>       words, or texts between "|"
//   Event<...>               name="Handler" or "Handler(argument)": the nearest component above with that handler
//   &Class::Method           declares a handler, for templates and animation events
//   a struct with Bind       the child element <name>; a vector of them, that element's children
// A mistake is logged with its file and line, and the field is left as it was.
class Binder {
 public:
  using Handler = std::function<void(std::string_view argument)>;

  // Reads `node`. Each attribute that is read sets its bit in `claimed`.
  Binder(const TemplateInstance& instance, const NodeSpec& node, const NodeSpec::Part* part, uint64_t& claimed);

  // Empty when the component declares no such handler.
  static Handler FindHandler(Component& component, std::string_view name);
  static void ReportUnclaimed(const NodeSpec& node, uint64_t claimed);

  template <class T>
  void operator()(std::string_view name, T& field) {
    if (node) Read(name, field, true);
  }

  // For a reference that a template may leave out.
  template <class T>
  void Optional(std::string_view name, T& field) {
    if (node) Read(name, field, false);
  }

  // The method takes nothing, or one value.
  template <class Class, class Result, class... Argument>
  void operator()(std::string_view name, Result (Class::*method)(Argument...)) {
    static_assert(sizeof...(Argument) <= 1, "A handler takes at most one argument");
    if (node || name != wantedHandler) return;
    foundHandler = [target = &dynamic_cast<Class&>(*component), method]([[maybe_unused]] std::string_view text) {
      (void)(target->*method)(ParseArgument<std::remove_cvref_t<Argument>>(text)...);
    };
  }

  // Calls `read` for each child of the element <name>, in order; Tag() tells what kind it is.
  void Each(std::string_view name, const std::function<void(Binder&)>& read);
  const std::string& Tag() const { return node->tag; }

  // The attribute as written; null when it is absent.
  const std::string* Raw(std::string_view name);
  // Logs that the attribute's value is not understood.
  void Reject(std::string_view name);
  void Fail(std::string_view message) const;

 private:
  template <class T>
  static constexpr bool IS_RECORD = requires(T record, Binder& b) { record.Bind(b); };

  Binder(Component& component, std::string_view wantedHandler) : component(&component), wantedHandler(wantedHandler) {}

  template <class T>
  static T ParseArgument(std::string_view text) {
    T value{};
    if (!ParseValue(text, value)) throw std::invalid_argument("A handler cannot take '" + std::string(text) + "'");
    return value;
  }

  template <class T>
  static std::string ArgumentText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
      return std::to_string(value);
    } else if constexpr (std::is_convertible_v<T, std::string>) {
      return value;
    } else {
      return {};
    }
  }

  template <class T>
  static Weak<T> As(SceneObject& object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return &object;
    } else {
      return object.Get<T>();
    }
  }

  template <class T>
  void Read(std::string_view name, T& field, bool) {
    if constexpr (IS_RECORD<T>) {
      ReadRecord(name, [&field](Binder& inner) { field.Bind(inner); });
    } else if (const std::string* text = Raw(name); text && !Parse(*text, field)) {
      Reject(name);
    }
  }

  template <class T>
  void Read(std::string_view name, std::vector<T>& field, bool) {
    if constexpr (IS_RECORD<T>) {
      field.clear();
      Each(name, [&field](Binder& item) { field.emplace_back().Bind(item); });
    } else if (const std::string* text = Raw(name)) {
      const bool hasBars = text->find('|') != text->npos;
      field.clear();
      for (const auto word : hasBars ? SplitAt(*text, "|") : SplitWords(*text)) {
        if (!Parse(word, field.emplace_back())) Reject(name);
      }
    }
  }

  template <class T>
  void Read(std::string_view name, Weak<T>& field, bool required) {
    SceneObject* found = FindObject(name, required, [](SceneObject& object) { return !!As<T>(object); });
    if (found) field = As<T>(*found);
  }

  template <class T>
  void Read(std::string_view name, std::vector<Weak<T>>& field, bool required) {
    field.clear();
    for (SceneObject* found : FindObjects(name, required, [](SceneObject& object) { return !!As<T>(object); })) {
      field.push_back(As<T>(*found));
    }
  }

  template <class... Args>
  void Read(std::string_view name, Event<Args...>& event, bool) {
    for (auto& call : FindCalls(name)) {
      event.Add(call.target, [call](const Args&... args) {
        call.handler(call.argument.value_or((std::string() + ... + ArgumentText(args))));
      });
    }
  }

  void Read(std::string_view name, TemplateRef& field, bool required);
  void Read(std::string_view name, Palette& field, bool);

  template <class T>
  bool Parse(std::string_view text, T& value) const {
    return ParseValue(text, value);
  }
  template <class T>
  bool Parse(std::string_view text, std::optional<T>& value) const {
    T parsed{};
    if (!Parse(text, parsed)) return false;
    value = std::move(parsed);
    return true;
  }
  bool Parse(std::string_view text, Color& value) const;
  bool Parse(std::string_view text, SpriteRef& value) const;
  bool Parse(std::string_view text, TemplateRef& value) const;

  struct Call {
    Component* target;
    Handler handler;
    std::optional<std::string> argument;
  };
  using Fits = bool (*)(SceneObject&);

  const AttributeSpec* Lookup(std::string_view name) const;
  const AttributeSpec* Claim(std::string_view name);
  const AttributeSpec* ClaimReference(std::string_view name);
  SceneObject* ObjectOf(const NodeSpec* spec) const;
  SceneObject* Follow(const AttributeSpec& attribute, std::string_view reference, Fits fits) const;
  SceneObject* FindObject(std::string_view name, bool required, Fits fits);
  std::vector<SceneObject*> FindObjects(std::string_view name, bool required, Fits fits);
  std::vector<Call> FindCalls(std::string_view name);
  void ReadRecord(std::string_view name, const std::function<void(Binder&)>& read);
  void ReadData(const NodeSpec& item, const std::function<void(Binder&)>& read) const;
  Assets& GetAssets() const;

  const TemplateInstance* instance = nullptr;
  // Whose attributes are read, and the object's own node; they differ inside data elements.
  const NodeSpec* node = nullptr;
  const NodeSpec* owner = nullptr;
  const NodeSpec::Part* part = nullptr;
  uint64_t* claimed = nullptr;

  Component* component = nullptr;
  std::string_view wantedHandler;
  Handler foundHandler;
};

}  // namespace velmora::engine
