#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The terms, repeats and formulas that keep content files short; docs/content.md describes them. Whatever is malformed
// throws std::invalid_argument.
class Shorthand {
 public:
  using Json = nlohmann::json;

  struct Term {
    std::vector<std::string> parameters;
    std::shared_ptr<const Json> body;
  };
  using Terms = std::map<std::string, Term, std::less<>>;

  // A file that names no term and repeats nothing is plain JSON.
  static bool IsUsedIn(std::string_view json) { return json.find("\"@") != std::string_view::npos; }

  // Adds the terms of a record whose keys are each a name followed by its parameters.
  void Define(std::string_view json);
  // The same content in plain JSON.
  std::string Expand(std::string_view json) const;

 private:
  Terms terms;
};

}  // namespace velmora
