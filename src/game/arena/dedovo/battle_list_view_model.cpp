/*
 * Keeps every card in `items` and treats a filter as a view over them, so changing the filter
 * needs no new data. `ApplyFilter` returns the number of rows to show, and
 * `GetFilteredItemInternalIndex` then finds the card behind a row when asked, remembering what it
 * found.
 */
#include "game/arena/dedovo/battle_list_view_model.h"

namespace velmora {

bool BattleListViewModel::AreSame(const std::vector<BattleCardModel>& inputItems,
                                  const std::vector<BattleCardModel>& cards) {
  return inputItems == cards;
}

int32_t BattleListViewModel::InitForAttack(const std::vector<BattleCardModel>& inputItems) {
  // -1 tells the caller that nothing has changed, unlike 0, which an empty input returns.
  if (!inputItems.empty() && AreSame(inputItems, items)) return -1;
  isLog = false;
  items.clear();
  for (const BattleCardModel& card : inputItems) {
    BattleCardModel& stored = items.emplace_back(card);
    // A lost attack shows as not yet fought, with its attack button.
    if (stored.battleResult == BattleResult::Lose) stored.battleResult = BattleResult::None;
  }
  return static_cast<int32_t>(items.size());
}

int32_t BattleListViewModel::InitForBattleLog(const std::vector<BattleLogModel>& battleLogModels, Filter filter) {
  isLog = true;
  items.clear();
  for (const BattleLogModel& log : battleLogModels) items.push_back(log.originBattle);
  // Comes after the items are in, since it counts them and drops the rows remembered for the
  // previous list.
  return ApplyFilter(filter);
}

bool BattleListViewModel::Passes(const BattleCardModel& card) const {
  return activeFilter == Filter::None || card.isAttack == (activeFilter == Filter::Attack);
}

int32_t BattleListViewModel::ApplyFilter(Filter filter) {
  filteredIndexToInternalIndexMapping.clear();
  activeFilter = filter;
  int32_t count = 0;
  for (const BattleCardModel& card : items) count += Passes(card) ? 1 : 0;
  return count;
}

// A row's search starts just after the card of the row before, found by recursion if it is not
// remembered. With `Filter::Attack` and cards whose `isAttack` is false, true, false, true, row 0
// gives 1, row 1 gives 3 and row 2 gives -1.
int32_t BattleListViewModel::GetFilteredItemInternalIndex(int32_t rowIndex) {
  if (rowIndex < 0) return -1;
  if (activeFilter == Filter::None) return rowIndex < static_cast<int32_t>(items.size()) ? rowIndex : -1;
  if (const auto cached = filteredIndexToInternalIndexMapping.find(rowIndex);
      cached != filteredIndexToInternalIndexMapping.end()) {
    return cached->second;
  }
  const auto previousEntry = filteredIndexToInternalIndexMapping.find(rowIndex - 1);
  const int32_t previous = previousEntry != filteredIndexToInternalIndexMapping.end()
                               ? previousEntry->second
                               : GetFilteredItemInternalIndex(rowIndex - 1);
  // Row 0 has no predecessor, so its -1 means a start at index 0. For a later row it means that
  // the cards have run out; without this check the search would start over and return the first
  // match again.
  if (rowIndex > 0 && previous < 0) return -1;
  for (auto i = static_cast<size_t>(previous + 1); i < items.size(); ++i) {
    if (!Passes(items[i])) continue;
    filteredIndexToInternalIndexMapping[rowIndex] = static_cast<int32_t>(i);
    return static_cast<int32_t>(i);
  }
  return -1;
}

bool BattleListViewModel::UpdateCard(const BattleCardModel& model) {
  for (BattleCardModel& card : items) {
    if (card.potentialBattleId != model.potentialBattleId) continue;
    // Replaced in place, so the other cards keep their indexes.
    card = model;
    return true;
  }
  return false;
}

}  // namespace velmora
