#pragma once

#include "screens/ui/avatars/upgrade_badges.h"

namespace velmora {

class IHeroTrainingPointsUnlockCondition;
class PartyMgmtFilterButton;
class Player;

// On a tab of the army screen: a mark when a mine is full, an expedition is done, a trainee is ready or the arena has
// no defender, else the number of heroes at that work.
class PartyMgmtFilterUpgradeNotification : public BaseUpgradeNotification {
 public:
  void UpdateNotification(Player& player, const PartyMgmtFilterButton& filter);
  // Until the player has opened the reserves tab once, its badge tells of a hero that can be upgraded rather than
  // counting them all.
  bool ShouldCheckStatusInfo() const { return shouldCheckStatusInfo; }
  void SetShouldCheckStatusInfo(bool value) { shouldCheckStatusInfo = value; }

 private:
  Inject<IHeroTrainingPointsUnlockCondition> heroPointsUnlock;
  bool shouldCheckStatusInfo = true;
};

// On a page tab of the reserves: the number of heroes whose reserves position lies in the page.
class ReservesPageUpgradeNotification : public BaseUpgradeNotification {
 public:
  void InitWithReservesPage(const Player& player, int32_t page, int32_t heroesPerPage);
  void UpdateNotification(const Player& player);

 private:
  int32_t reservesPage = 0;
  int32_t reservesHeroesPerPage = 20;
};

}  // namespace velmora
