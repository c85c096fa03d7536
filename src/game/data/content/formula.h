#pragma once

#include <functional>
#include <string_view>

namespace velmora {

// Works out a formula of numbers, names, brackets, + - * / ^ and the functions round, floor, nice (two significant
// digits), min and max. Throws std::invalid_argument when it is malformed or has no finite value.
double EvaluateFormula(std::string_view formula, const std::function<double(std::string_view name)>& valueOf);

}  // namespace velmora
