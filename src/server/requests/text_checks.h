#pragma once

#include <string_view>

// What the server takes as text that other players are shown, or as an opaque token.
namespace velmora::server::TextChecks {

// Valid UTF-8 with at least one character that can be seen, and none that controls the terminal or turns the
// direction of what follows: a name that looks empty, or that rewrites the line it stands in, fools other players.
bool IsShownName(std::string_view text);
// Valid UTF-8 without control characters.
bool HasNoControls(std::string_view text);

}  // namespace velmora::server::TextChecks
