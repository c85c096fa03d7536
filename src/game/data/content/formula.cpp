/*
 * Evaluates a formula by recursive descent, working out the value while it reads. Sum calls
 * Product, Product calls Power and Power calls Operand, so the operators further down bind
 * tighter. All of them consume text from the front of the same rest, and any failure throws
 * through Fail with the whole formula in the message.
 */
#include "game/data/content/formula.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/text/format.h"
#include "core/text/string_functions.h"

namespace velmora {
namespace {

// For 1234 the step is 100 and the result 1200. The step is never below 1, so 7.6 becomes 8. Zero
// returns early because it has no logarithm.
double Nice(double value) {
  if (value == 0) return 0;
  const double step = std::max(1.0, std::pow(10, std::floor(std::log10(std::abs(value))) - 1));
  return std::round(value / step) * step;
}

class FormulaReader {
 public:
  FormulaReader(std::string_view formula, const std::function<double(std::string_view)>& valueOf)
      : formula(formula), rest(formula), valueOf(valueOf) {}

  double Read() {
    const double value = Sum();
    // Text left over means a malformed formula, such as "1 2". The finite test catches results
    // such as 1/0.
    if (!rest.empty() || !std::isfinite(value)) Fail();
    return value;
  }

 private:
  [[noreturn]] void Fail() const { throw std::invalid_argument(Format("cannot work out \"={0}\"", formula)); }

  bool Take(char symbol) {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    // Leading spaces are gone even when the symbol does not match, which lets Operand start right
    // at a word.
    if (!rest.starts_with(symbol)) return false;
    rest.remove_prefix(1);
    return true;
  }

  double SumUpTo(char end) {
    const double value = Sum();
    if (!Take(end)) Fail();
    return value;
  }

  double Sum() {
    // The loop groups from the left, so 8-3-2 is 3.
    for (double value = Product();;) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Power();;) {
      if (Take('*')) {
        value *= Power();
      } else if (Take('/')) {
        value /= Power();
      } else {
        return value;
      }
    }
  }

  double Power() {
    // The sign is applied after the power, so -2^2 is -4. Recursion on the right makes 2^3^2 equal
    // 2^9.
    if (Take('-')) return -Power();
    const double base = Operand();
    return Take('^') ? std::pow(base, Power()) : base;
  }

  double Operand() {
    if (Take('(')) return SumUpTo(')');
    // A dot does not end a word, so decimals and names like "table.entry" stay whole.
    const std::string_view word = rest.substr(0, rest.find_first_of(" +-*/^(),"));
    if (word.empty()) Fail();
    rest.remove_prefix(word.size());
    if (Take('(')) return Call(word);
    const auto number = ParseDouble(word);
    return number ? *number : valueOf(word);
  }

  double Call(std::string_view function) {
    if (function == "round") return std::round(SumUpTo(')'));
    if (function == "floor") return std::floor(SumUpTo(')'));
    if (function == "nice") return Nice(SumUpTo(')'));
    if (function != "min" && function != "max") Fail();
    const double first = SumUpTo(',');
    const double second = SumUpTo(')');
    return function == "min" ? std::min(first, second) : std::max(first, second);
  }

  std::string_view formula;
  std::string_view rest;
  const std::function<double(std::string_view)>& valueOf;
};

}  // namespace

double EvaluateFormula(std::string_view formula, const std::function<double(std::string_view)>& valueOf) {
  return FormulaReader(formula, valueOf).Read();
}

}  // namespace velmora
