#include "game/data/content/content_problems.h"

#include <fmt/format.h>

#include "core/text/string_functions.h"
#include "game/data/content/content_store.h"

namespace velmora {

void ContentProblems::Add(std::string_view place, std::string_view problem) {
  lines.push_back(fmt::format("{}: {}", place, problem));
}

void ContentProblems::RequireRows(std::string_view place, size_t rows, size_t needed) {
  if (rows < needed) Add(place, fmt::format("has {} rows but needs {}", rows, needed));
}

void ContentProblems::ThrowIfAny() const {
  if (!lines.empty()) throw ContentError(Join("\n", lines));
}

}  // namespace velmora
