#pragma once

#include <cstdint>
#include <string>

#include "core/di/inject.h"

namespace velmora {

class CharacterFilteredCounter;
class HealthReviveTimerHandler;
class IAnalyticsManager;
class ILocalPlayerProvider;
class IReviveTimingManager;
struct ReviveCostsConfiguration;

// What reviving needs of the screens of its scene.
class IReviveScreens {
 public:
  virtual ~IReviveScreens() = default;

  // The health label of the selected campaign; empty when none is selected.
  virtual std::string CampaignHealthLabel() const = 0;
  virtual void RefreshPartyManagement() = 0;
};

// The rules behind the popup that revives a campaign's fallen heroes for diamonds. Each home-type scene has one.
class PlayerRevivePopupManager {
 public:
  // Counts the heroes anew. `source` names, for analytics, what opened the popup.
  void Init(std::string source);

  std::string AliveOutOfTotalString() const;
  // Until the heroes revive by themselves.
  int64_t SecondsToNextRevive() const;
  int32_t GetDiamondCost() const;
  // Takes no payment.
  void ReviveAllCharactersAndIncreaseReviveCount();

 private:
  std::string CampaignHealthLabel() const;
  void CountHeroes();

  Inject<HealthReviveTimerHandler> healthReviveTimerHandler;
  Inject<ReviveCostsConfiguration> reviveCosts;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IReviveTimingManager> reviveTimingManager;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<CharacterFilteredCounter> characterFilteredCounter;
  Inject<IReviveScreens> screens;

  std::string source;
  std::string healthLabel;
  int32_t aliveCharacters = 0;
  int32_t totalCharacters = 0;
};

}  // namespace velmora
