#pragma once

#include <vector>

#include "engine/controls/recycling_list.h"
#include "engine/view.h"
#include "screens/home/calendar/daily_calendar_utils.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class DailyCalendarViewModel;
class IVictoryAnimationManagerProvider;
struct VictoryAnimationCompletedSignal;

// One day's tile: its number, its reward, and whether it is collected, due now or still to come.
class DailyCalendarItem : public Component {
 public:
  void Bind(Binder& b) override;

  void SetDay(int32_t day);
  void SetType(DailyCalendarTileType type);
  void SetState(TileState value);
  void SetReward(const Ref<PlayerReward>& reward);
  void SetShouldShowSnow(bool value) { snow->SetActive(value); }
  TileState State() const { return state; }

  Event<> OnCurrentRewardClicked;

 private:
  void OnClick();

  Color defaultColor{108 / 255.0f, 67 / 255.0f, 42 / 255.0f};
  Color milestoneColor{108 / 255.0f, 49 / 255.0f, 108 / 255.0f};
  Color currentTileColor{202 / 255.0f, 133 / 255.0f, 91 / 255.0f};
  Weak<Text> dayText;
  Weak<SceneObject> fxDepth, fxDropShadow, fxSunRays, collected, snow, outline, tooltipHandler;
  Weak<Image> background, icon;
  Weak<Text> amountText, tooltipText;
  TileState state = TileState::Locked;
};

// Three tiles side by side.
class DailyCalendarRow : public Component {
 public:
  void Bind(Binder& b) override { b("items", items); }
  const std::vector<Weak<DailyCalendarItem>>& Items() const { return items; }

 private:
  std::vector<Weak<DailyCalendarItem>> items;
};

// The calendar popup. However it is closed, the tile that is due is collected and its reward presented.
class DailyCalendarView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "DailyCalendarView"; }
  void Bind(Binder& b) override;
  void OnScreenStop() override;

  Event<> OnDismiss;

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  static constexpr int32_t TILES_PER_ROW = 3;

  void OnFillItem(DailyCalendarRow& row, int32_t index);
  void DismissButtonHandler() { Close(); }
  bool CollectFromIndex(int32_t index);
  void OnVictoryAnimationCompleted();
  void RaiseDismiss();

  int32_t rowHeight = 250;
  Weak<RecyclingList> infiniteScroll;
  bool dismissed = false;
  Inject<DailyCalendarViewModel> viewModel;
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManager;
};

}  // namespace velmora
