#pragma once

#include <utility>

#include "core/ownership/ref.h"

namespace velmora {

struct PlayerData;
struct PlayerSaveData;

// The loaded save, for services that must not depend on Player. Both records are empty until there is one.
class ISavedDataProvider {
 public:
  virtual ~ISavedDataProvider() = default;

  virtual Ref<PlayerSaveData> SavedData() const = 0;
  virtual Ref<PlayerData> GetPlayerData() const = 0;
};

class IMutableSavedDataProvider : public ISavedDataProvider {
 public:
  virtual void Set(Ref<PlayerSaveData> data) = 0;
};

class SavedDataProvider : public IMutableSavedDataProvider {
 public:
  Ref<PlayerSaveData> SavedData() const override { return savedData; }
  Ref<PlayerData> GetPlayerData() const override;
  void Set(Ref<PlayerSaveData> data) override { savedData = std::move(data); }

 private:
  Ref<PlayerSaveData> savedData;
};

}  // namespace velmora
