/*
 * Describes how seasons are fetched from the backend: an asynchronous call ends with either a list
 * of records, each wrapping one configuration, or an error.
 */
#pragma once

#include <vector>

#include "core/async/task.h"
#include "core/ownership/ref.h"
#include "core/results/expected.h"

namespace velmora {

class Archive;
struct SeasonConfig;

struct SeasonConfigBackendDto {
  Ref<SeasonConfig> seasonConfig;

  void Fields(Archive& a);
};

class ISeasonBackendServices {
 public:
  virtual ~ISeasonBackendServices() = default;

  virtual Task<Expected<std::vector<SeasonConfigBackendDto>>> GetSeasonsBackendDtos() = 0;
};

}  // namespace velmora
