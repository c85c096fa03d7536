/*
 * Builds an AnimatorController from its XML in two passes over the root's children. The first
 * declares the parameters and the states with their clips, the second turns the names in
 * transitions and cycle offsets into indices, so a transition may lead to a state written further
 * down. The indices hold because neither list changes after the first pass. What cannot be
 * resolved ends the read through FailAt. The lookups and the condition test at the end work on the
 * finished controller.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/assets/xml_reader.h"

namespace velmora::engine {
namespace {

using Condition = AnimatorController::Condition;

// The first match wins, so of two items with one name the later can't be reached by its name.
template <class Named>
std::optional<size_t> IndexOf(const std::vector<Named>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Named::name);
  return found == items.end() ? std::nullopt : std::optional<size_t>(found - items.begin());
}

class Reader {
 public:
  Reader(AnimatorController& controller, const XmlElement& root)
      : controller(controller), root(root), defaultBlend(AttributeOr(root, "blend", 0.0f)) {}

  void Read(Assets& assets) {
    AllowOnly(root, {"blend"});
    for (const auto& element : root.children) Declare(element, assets);
    if (controller.states.empty()) FailAt(root, "an animator needs a <State>");
    // This walks the states in step with the <State> elements: Declare pushed exactly one for
    // each, in the same order. Transitions go into the states and never add one, so the iterator
    // stays valid.
    auto state = controller.states.begin();
    for (const auto& element : root.children) {
      if (element.tag == "To") controller.fromAnyState.push_back(ReadTransition(element));
      if (element.tag == "State") Connect(*state++, element);
    }
  }

 private:
  void Declare(const XmlElement& element, Assets& assets) {
    if (const auto kind = ParseEnum<ParameterKind>(element.tag)) {
      AllowOnly(element, {"name", "value"});
      // A Bool is read as a bool and stored as 1 or 0; the other kinds are read as numbers. One
      // float list can thus hold the values of every kind.
      const float initial =
          kind == ParameterKind::Bool ? AttributeOr(element, "value", false) : AttributeOr(element, "value", 0.0f);
      controller.parameters.push_back({element.Get("name"), *kind, initial});
    } else if (element.tag == "State") {
      AllowOnly(element, {"name", "tag", "length", "loop", "speed", "next", "cycleOffset"});
      controller.states.push_back({element.Get("name"),
                                   element.Get("tag"),
                                   ReadClip(element, assets),
                                   AttributeOr(element, "speed", 1.0f),
                                   {},
                                   {}});
    } else if (element.tag != "To") {
      // A <To> passes through here in silence, as the second pass reads it.
      FailAt(element, "unknown element <" + element.tag + ">");
    }
  }

  void Connect(AnimatorController::State& state, const XmlElement& element) const {
    if (const std::string* name = element.Find("cycleOffset")) state.cycleOffset = ParameterNamed(*name, element);
    for (const auto& child : element.children) {
      if (child.tag == "To") state.transitions.push_back(ReadTransition(child));
    }
    // `next` is short for a transition without conditions once the whole clip has played. It comes
    // after the state's own <To> children in the list.
    if (const std::string* next = element.Find("next")) {
      state.transitions.push_back({StateNamed(*next, element), {}, 1, defaultBlend});
    }
  }

  AnimatorController::Transition ReadTransition(const XmlElement& element) const {
    AllowOnly(element, {"state", "when", "after", "blend"});
    // Without conditions a transition waits for the end of the clip, with them it may go at once:
    // no `when` gives `after` 1, when="hit" gives 0, and a written `after` overrides both.
    const std::string when = element.Get("when");
    AnimatorController::Transition transition{StateNamed(element.Get("state"), element),
                                              {},
                                              AttributeOr(element, "after", when.empty() ? 1.0f : 0.0f),
                                              AttributeOr(element, "blend", defaultBlend)};
    for (const auto written : SplitWords(when)) transition.conditions.push_back(ReadCondition(written, element));
    return transition;
  }

  // "name", "!name", "name=2", "name!=2", "name>2" or "name<2"
  Condition ReadCondition(std::string_view written, const XmlElement& element) const {
    using enum Condition::Test;
    if (written.starts_with('!')) return {ParameterNamed(written.substr(1), element), Equal, 0};
    const size_t sign = written.find_first_of("=!<>");
    // With no sign found the substring is the whole word, so this serves the bare "name" as well.
    const size_t parameter = ParameterNamed(written.substr(0, sign), element);
    if (sign == written.npos) return {parameter, NotEqual, 0};
    // Skips one character for "=", "<" and ">", two for "!=" and "==". In "hp!=2" the sign is at 2
    // and the number starts at 4; in "hp>2" it starts at 3.
    const size_t number = sign + (written[sign] == '!' || written.substr(sign).starts_with("==") ? 2 : 1);
    const auto test = written[sign] == '='   ? Equal
                      : written[sign] == '!' ? NotEqual
                      : written[sign] == '<' ? Less
                                             : Greater;
    // For a word that ends in its sign, such as "hp!", the number would start at 4, past the
    // length of 3, and substr would throw std::out_of_range. The limit hands ParseAt an empty text
    // instead, with the element to report.
    return {parameter, test, ParseAt<float>(element, written.substr(std::min(number, written.size())))};
  }

  size_t StateNamed(std::string_view name, const XmlElement& element) const {
    const auto index = controller.FindState(name);
    if (!index) FailAt(element, "unknown state '" + std::string(name) + "'");
    return *index;
  }

  size_t ParameterNamed(std::string_view name, const XmlElement& element) const {
    const auto index = controller.FindParameter(name);
    if (!index) FailAt(element, "unknown parameter '" + std::string(name) + "'");
    return *index;
  }

  AnimatorController& controller;
  const XmlElement& root;
  float defaultBlend;
};

}  // namespace

bool Condition::HoldsFor(float actual) const {
  if (test == Test::Less) return actual < value;
  if (test == Test::Greater) return actual > value;
  // Serves both remaining tests: for 3 against 2 the left side is false, which agrees with
  // NotEqual and not with Equal. The comparison is exact, without a tolerance.
  return (actual == value) == (test == Test::Equal);
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const {
  return IndexOf(parameters, name);
}

std::optional<size_t> AnimatorController::FindState(std::string_view name) const { return IndexOf(states, name); }

Ref<AnimatorController> ReadController(const XmlElement& root, Assets& assets) {
  const auto controller = MakeRef<AnimatorController>();
  controller->file = root.place.file;
  Reader(*controller, root).Read(assets);
  return controller;
}

}  // namespace velmora::engine
