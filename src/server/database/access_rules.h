#pragma once

#include <string>

#include "platform/cloud/json.h"
#include "server/database/tree_path.h"

namespace velmora::server {

class TreeStore;

// What a signed-in user may do with the database directly. Whatever no rule allows is denied.
namespace AccessRules {

// The value without the parts that are not this user's to see. Throws where they may not read at all.
Json ReadAs(const std::string& userId, const TreeStore& tree, const TreePath& path);
// Whose eyes `ReadAs` reads with there: empty where everybody who may read the place sees the same, which many
// listeners of one place then share. Throws where the user may not read at all, as `ReadAs` does.
std::string ReaderOf(const std::string& userId, const TreeStore& tree, const TreePath& path);
// Throws unless it is one of the user's own preferences. All else is written by functions.
void CheckSet(const std::string& userId, const TreePath& path, const Json& value);

}  // namespace AccessRules
}  // namespace velmora::server
