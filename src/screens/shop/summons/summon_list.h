#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"
#include "core/text/enum.h"
#include "engine/view.h"
#include "game/data/enums/battle_scenery.h"
#include "screens/ui/stack/modal_popup.h"
#include "screens/ui/summons/summon_list_item_view.h"
#include "screens/ui/summons/summon_list_item_view_model.h"

namespace velmora {

class BackgroundsManager;
class Character;
class ILocalPlayerProvider;
class IPlayerSummonManager;
class IPlayerViewingContextManager;
class ITavernUIController;
class LoadCharacterAvatar;
class TextTimerVisuals;
struct SummonDefinitions;
struct SummonInstanceData;

// The summon screen's count of the brew held against the brew a summon costs, shown only for a summon that costs more
// than one.
class SummonTokensCounter : public Component {
 public:
  void Bind(Binder& b) override;
  void Setup(int32_t currentAmount, int32_t summonCost, int32_t currencyId);

 private:
  Weak<Text> counterText;
  Weak<Image> currencyIcon;
};

// The summons that the list shows, in their order.
class SummonListViewModel : public Tracked {
 public:
  void Init(const std::vector<Ref<SummonInstanceData>>& summons);
  void Refresh() { OnRefresh(); }
  void OnItemSelected(const Ref<SummonInstanceData>& summon);
  void OnLimitTimerExpired(const Ref<SummonInstanceData>& summon);
  const std::vector<Ref<SummonInstanceData>>& SummonListItemsData() const { return shown; }

  Event<> OnRefresh;

 private:
  Inject<ITavernUIController> tavernUIController;
  std::vector<Ref<SummonInstanceData>> shown;
};

// The list of the player's summons. Each showing reads them again from the save.
class SummonListView : public ModalPopup {
 public:
  void Bind(Binder& b) override;
  std::string AnalyticsName() const override { return "Tavern"; }
  void ReloadScreenData() override;
  const std::vector<Weak<SummonListItemView>>& Entries() const { return entries; }
  SummonListViewModel& ViewModel() { return *viewModel; }

 protected:
  void OnCreated() override;

 private:
  void Rebuild();

  Inject<IPlayerSummonManager> summonManager;
  Inject<ILocalPlayerProvider> localPlayers;
  Inject<IPlayerViewingContextManager> viewingContexts;
  Inject<SummonDefinitions> definitions;
  Inject<SummonListViewModel> viewModel;
  TemplateRef entryPrefab;
  Weak<SceneObject> contentContainer;
  std::vector<Weak<SummonListItemView>> entries;
};

}  // namespace velmora
