#pragma once

#include "core/di/inject.h"

namespace velmora {

class ILocalPlayerProvider;
class IMostRecentlyUsedCharactersManager;
struct ExploreSceneInputDto;

// What happens to a party as it sets out: its heroes collect their training levels and count as recently used.
class IExploreDtoPreprocessor {
 public:
  virtual ~IExploreDtoPreprocessor() = default;

  virtual void Preprocess(const ExploreSceneInputDto& dto) = 0;
};

class ExploreDtoPreprocessor final : public IExploreDtoPreprocessor {
 public:
  void Preprocess(const ExploreSceneInputDto& dto) override;

 private:
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IMostRecentlyUsedCharactersManager> mostRecentlyUsedCharactersManager;
};

}  // namespace velmora
