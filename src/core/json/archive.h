#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ownership/ref.h"
#include "core/results/expected.h"
#include "core/text/enum.h"

namespace velmora {

class JsonDocument;
class JsonWriter;

enum class JsonMode {
  Lenient,  // Saves and replies: unknown keys are ignored.
  Strict,   // Content: an unknown or repeated key is an error, and comments are allowed.
};

enum class JsonStyle { Compact, Pretty };

// The one visitor that writes, reads and copies records.
//
// A record has `void Fields(Archive& a)`, which lists `a("key", field)`. A type that is stored as a single value has
// `void Serialize(Archive& a)` instead, which calls `a.Value(x)` once.
class Archive {
 public:
  // A missing key keeps the field's value. An absent text, list or record (an empty `Ref` or `optional`) is written
  // empty or default; an absent number is left out.
  template <class T>
  void operator()(std::string_view key, T& field) {
    if constexpr (IsOptional<T>) {
      if (std::is_scalar_v<typename T::value_type> && IsWriting() && !field) return;
    }
    if (!EnterField(key)) return;
    Value(field);
    Leave();
  }

  // A field that is also read from its former key, when the present one is missing.
  template <class T>
  void operator()(std::string_view key, T& field, std::string_view formerKey) {
    Alias(formerKey, field);
    (*this)(key, field);
  }

  // A key that is read but never written. List it before the field's own key, which then wins.
  template <class T>
  void Alias(std::string_view key, T& field) {
    if (IsReading()) (*this)(key, field);
  }

  // An `optional` or `Ref` whose absence must survive: its key is left out when it is empty.
  template <class T>
  void Optional(std::string_view key, T& field) {
    if (IsReading() || field) (*this)(key, field);
  }

  bool IsReading() const { return document != nullptr; }
  bool IsWriting() const { return document == nullptr; }
  // Whether the record being read has this key, with a value other than null.
  bool Has(std::string_view key) const;
  // Whether the value being read is a text, for a `Serialize` that accepts two forms.
  bool IsText() const;
  // Rejects the input; the error names the place being read.
  [[noreturn]] void Fail(std::string_view problem) const;

  void Value(bool& value);
  void Value(float& value);
  void Value(double& value);
  void Value(int64_t& value);
  void Value(uint64_t& value);
  void Value(std::string& value);
  void Value(nlohmann::json& value);
  void Value(nlohmann::ordered_json& value);

  template <class T>
  void Value(T& value) {
    if constexpr (std::is_enum_v<T>) {
      Enumerator(value);
    } else if constexpr (std::is_integral_v<T>) {
      value = static_cast<T>(Integer(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (requires { value.Serialize(*this); }) {
      value.Serialize(*this);
    } else if constexpr (requires { value.Fields(*this); }) {
      if (!BeginRecord()) return;
      value.Fields(*this);
      EndRecord();
    } else if constexpr (IsOptional<T> || requires { typename T::element_type; }) {
      Nullable(value);
    } else if constexpr (requires { typename T::mapped_type; }) {
      IsReading() ? ReadMap(value) : WriteMap(value);
    } else {
      static_assert(requires { value.begin(); }, "This type needs a Fields or Serialize method");
      IsReading() ? ReadList(value) : WriteList(value);
    }
  }

  // The untyped halves of `ToJson` and `ReadJson`.
  using Visit = void (*)(Archive&, void* object);
  static std::string Write(Visit visit, const void* object, JsonStyle style);
  static Expected<> Read(Visit visit, void* object, std::string_view json, JsonMode mode);

 private:
  template <class T>
  static constexpr bool IsOptional = requires(T value) { value.has_value(), value.emplace(), *value; };

  // One value on the path from the root to where the reader stands.
  struct Step {
    uint32_t node;
    uint32_t nextChild;
    uint32_t visitedChildren;
  };

  Archive() = default;

  template <class E>
  void Enumerator(E& value) {
    if constexpr (NamedEnum<E>) {
      if (IsText()) {
        value = static_cast<E>(NamedValue(DescribeEnum(value)));
        return;
      }
    }
    auto number = static_cast<std::underlying_type_t<E>>(value);
    Value(number);
    value = static_cast<E>(number);
  }

  template <class T>
  void Nullable(T& holder) {
    using Held = std::remove_cvref_t<decltype(*holder)>;
    if (IsReading()) {
      if (IsNull()) {
        holder = T();
      } else if constexpr (IsOptional<T>) {
        Value(holder.emplace());
      } else {
        const Ref<Held> made = MakeRef<Held>();
        Value(*made);
        holder = made;
      }
    } else if (holder) {
      Value(const_cast<Held&>(*holder));
    } else {
      Held standIn = Held();
      Value(standIn);
    }
  }

  template <class List>
  void WriteList(List& list) {
    BeginList();
    for (const typename List::value_type& item : std::as_const(list)) Value(const_cast<List::value_type&>(item));
    EndList();
  }

  template <class List>
  void ReadList(List& list) {
    if (!BeginList()) return;
    if constexpr (requires { list.clear(); }) {
      list.clear();
      for (; EnterChild(); Leave()) {
        auto item = typename List::value_type();
        Value(item);
        list.insert(list.end(), std::move(item));
      }
    } else {
      for (size_t index = 0; EnterChild(); Leave()) {
        if (index == list.size()) Fail("too many items");
        Value(list[index++]);
      }
    }
  }

  template <class Map>
  void WriteMap(Map& map) {
    BeginRecord();
    for (const auto& [key, value] : map) {
      if constexpr (std::is_scalar_v<typename Map::key_type>) {
        EnterField(std::to_string(static_cast<int64_t>(key)));
      } else {
        EnterField(key);
      }
      Value(const_cast<Map::mapped_type&>(value));
    }
    EndRecord();
  }

  template <class Map>
  void ReadMap(Map& map) {
    using Key = Map::key_type;
    if (!BeginRecord()) return;
    map.clear();
    for (; EnterChild(); Leave()) {
      if constexpr (NamedEnum<Key>) {
        Value(map[static_cast<Key>(NumericKey(&DescribeEnum(Key())))]);
      } else if constexpr (std::is_scalar_v<Key>) {
        Value(map[static_cast<Key>(NumericKey(nullptr))]);
      } else {
        Value(map[Key(CurrentKey())]);
      }
    }
  }

  int64_t Integer(int64_t value, int64_t min, int64_t max);
  int32_t NamedValue(const EnumInfo& names) const;
  int64_t NumericKey(const EnumInfo* names) const;
  std::string_view CurrentKey() const;
  bool IsNull() const;
  template <class Float>
  void Floating(Float& value);
  template <class Json>
  void Tree(Json& value);

  // These return false where the input has null or nothing.
  bool BeginRecord();
  bool BeginList();
  bool EnterField(std::string_view key);
  bool EnterChild();
  void EndRecord();
  void EndList();
  void Leave();

  JsonWriter* writer = nullptr;
  JsonDocument* document = nullptr;
  JsonMode mode = JsonMode::Lenient;
  std::vector<Step> path;
};

namespace detail {
template <class T>
void VisitValue(Archive& archive, void* object) {
  archive.Value(*static_cast<T*>(object));
}
}  // namespace detail

template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Compact) {
  return Archive::Write(&detail::VisitValue<T>, &value, style);
}

// Reads over an existing value. After an error it may be partly overwritten.
template <class T>
Expected<> ReadJson(std::string_view json, T& into, JsonMode mode = JsonMode::Lenient) {
  return Archive::Read(&detail::VisitValue<T>, &into, json, mode);
}

template <class T>
Expected<T> FromJson(std::string_view json, JsonMode mode = JsonMode::Lenient) {
  T value = T();
  if (const Expected<> read = ReadJson(json, value, mode); !read) return Unexpected{read.Error()};
  return value;
}

// Overwrites the fields of `to` whose keys `from` also has with deep copies. The two may be of different types.
template <class From, class To>
void CopyInto(const From& from, To& to) {
  ReadJson(ToJson(from), to).OrThrow();
}

template <class To, class From>
To CopyAs(const From& from) {
  To to = To();
  CopyInto(from, to);
  return to;
}

// What saving and loading would give: nothing is shared with the original, and unlisted fields have their defaults.
template <class T>
T DeepCopy(const T& value) {
  return CopyAs<T>(value);
}

template <class T>
Ref<T> DeepCopy(const Ref<T>& value) {
  return value ? CopyAs<Ref<T>>(value) : nullptr;
}

}  // namespace velmora
