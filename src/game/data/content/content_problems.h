#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

// Collects what is wrong with some content, so that one run names all of it.
class ContentProblems {
 public:
  // Remembers where in the content a record stands.
  void SetPlace(const void* record, std::string place) { places[record] = std::move(place); }

  void Add(std::string_view place, std::string_view problem);
  template <typename Record>
  void Add(const Ref<Record>& record, std::string_view problem) {
    Add(places.at(record.Get()), problem);
  }
  void RequireRows(std::string_view place, size_t rows, size_t needed);

  // Throws ContentError, with one line for each problem.
  void ThrowIfAny() const;

 private:
  std::unordered_map<const void*, std::string> places;
  std::vector<std::string> lines;
};

}  // namespace velmora
