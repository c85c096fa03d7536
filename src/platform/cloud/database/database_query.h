#pragma once

#include <string>
#include <string_view>

#include "platform/cloud/database/query_filter.h"

namespace velmora {

// A place in the database and, optionally, a selection of its children. A plain value: equal queries are the same.
//
//     DatabaseQuery("users").OrderByChild("name").EqualTo(name).LimitToFirst(1)
class DatabaseQuery {
 public:
  // Slashes at either end of the path, and doubled ones, do not count.
  explicit DatabaseQuery(std::string_view fullPath = "");

  const std::string& Path() const { return path; }
  const QueryFilter& Filter() const { return filter; }
  // The last key of the path; empty at the root.
  std::string Key() const;
  DatabaseQuery Parent() const;
  DatabaseQuery Child(std::string_view relativePath) const;

  DatabaseQuery OrderByChild(std::string member) const;
  DatabaseQuery EqualTo(QueryValue value) const;
  DatabaseQuery StartAt(QueryValue value) const;
  DatabaseQuery EndAt(QueryValue value) const;
  DatabaseQuery LimitToFirst(int32_t count) const;
  DatabaseQuery LimitToLast(int32_t count) const;

  bool operator==(const DatabaseQuery&) const = default;

 private:
  template <class Member, class Value>
  DatabaseQuery With(Member QueryFilter::* member, const Value& value) const {
    DatabaseQuery narrowed = *this;
    narrowed.filter.*member = value;
    return narrowed;
  }

  std::string path;
  QueryFilter filter;
};

}  // namespace velmora
