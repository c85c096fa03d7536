#pragma once

#include <vector>

#include "engine/controls/scroll_view.h"
#include "engine/view.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

struct PlayerRewardsPackData;
struct PlayerRewardsTier;

// One day of a daily pack: what it gives and whether it was collected.
class PurchaseCalendarItem : public Component {
 public:
  static constexpr char DAY_FORMAT[] = "Day {0}";

  void Bind(Binder& b) override;
  void Load(int32_t day, const PlayerRewardsTier& tier);

 private:
  Weak<Text> title, reward;
  Weak<SceneObject> effectContainer;
  Weak<Image> rewardIcon, mainIcon, collectIcon;
};

// The days of a daily pack, each with what it gives.
class PurchaseCalendar : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "PurchaseCalendar"; }
  void Bind(Binder& b) override;
  void Load(const Ref<PlayerRewardsPackData>& rewardsPack);
  const std::vector<Weak<PurchaseCalendarItem>>& Items() const { return items; }

 protected:
  void OnScreenStart() override;

 private:
  TemplateRef purchaseCalendarItemPrefab;
  Weak<SceneObject> gridContainer;
  Weak<engine::ScrollView> scrollRect;
  std::vector<Weak<PurchaseCalendarItem>> items;
  bool collectedItems = false;
};

}  // namespace velmora
