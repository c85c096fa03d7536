#pragma once

#include <cstdint>

namespace velmora {

class Archive;

// The base of the content files that each hold one configuration record.
struct ConfigurationDataHolder {
  int64_t version = 0;

  void Fields(Archive& a);
};

}  // namespace velmora
