/*
 * Turns each reported problem into one line and raises no ContentError until ThrowIfAny joins the
 * lines, in the order they were added, so checks can go on after a failure.
 */
#include "game/data/content/content_problems.h"

#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/data/content/content_store.h"

namespace velmora {

void ContentProblems::Add(std::string_view place, std::string_view problem) {
  lines.push_back(Format("{0}: {1}", place, problem));
}

void ContentProblems::RequireRows(std::string_view place, size_t rows, size_t needed) {
  if (rows < needed) Add(place, Format("has {0} rows but needs {1}", rows, needed));
}

void ContentProblems::ThrowIfAny() const {
  if (!lines.empty()) throw ContentError(Join("\n", lines));
}

}  // namespace velmora
