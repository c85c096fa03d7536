/*
 * Keeps a path as keys joined by single slashes, so that two spellings of one place compare equal.
 * Moving to a parent or child builds a query from the path alone and drops the filter; narrowing
 * copies the query and sets one member of the filter.
 */
#include "platform/cloud/database/database_query.h"

#include "core/text/string_functions.h"

namespace velmora {

DatabaseQuery::DatabaseQuery(std::string_view fullPath) {
  for (const std::string& key : Split(fullPath, '/')) {
    // "/users//ann/" becomes "users/ann".
    if (!key.empty()) path += (path.empty() ? "" : "/") + key;
  }
}

// Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the key.
std::string DatabaseQuery::Key() const { return path.substr(path.rfind('/') + 1); }

// The same wrap makes the root the parent of "users" and of itself.
DatabaseQuery DatabaseQuery::Parent() const { return DatabaseQuery(path.substr(0, path.rfind('/') + 1)); }

DatabaseQuery DatabaseQuery::Child(std::string_view relativePath) const {
  return DatabaseQuery(path + "/" + std::string(relativePath));
}

DatabaseQuery DatabaseQuery::OrderByChild(std::string member) const { return With(&QueryFilter::orderBy, member); }
DatabaseQuery DatabaseQuery::EqualTo(QueryValue value) const { return With(&QueryFilter::equalTo, value); }
DatabaseQuery DatabaseQuery::StartAt(QueryValue value) const { return With(&QueryFilter::startAt, value); }
DatabaseQuery DatabaseQuery::EndAt(QueryValue value) const { return With(&QueryFilter::endAt, value); }
DatabaseQuery DatabaseQuery::LimitToFirst(int32_t count) const { return With(&QueryFilter::limitToFirst, count); }
DatabaseQuery DatabaseQuery::LimitToLast(int32_t count) const { return With(&QueryFilter::limitToLast, count); }

}  // namespace velmora
