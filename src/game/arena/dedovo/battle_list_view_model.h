#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/text/enum.h"
#include "game/arena/dedovo/battle_card_model.h"

namespace velmora {

VELMORA_ENUM(BattleListFilter, None = 0, Attack = 1, Defenses = 2);

// The cards of one list: the opponents to attack, or the past battles with an attack or defence filter. It maps the
// rows of the scrolling list to cards.
class BattleListViewModel {
 public:
  using Filter = BattleListFilter;

  const std::vector<BattleCardModel>& Items() const { return items; }
  bool IsLog() const { return isLog; }

  // The number of rows to show, or -1 when the cards are those already held.
  int32_t InitForAttack(const std::vector<BattleCardModel>& inputItems);
  int32_t InitForBattleLog(const std::vector<BattleLogModel>& battleLogModels, Filter filter);
  int32_t ApplyFilter(Filter filter);
  // The index in `Items` of the card shown in that row, or -1.
  int32_t GetFilteredItemInternalIndex(int32_t rowIndex);
  // Replaces the first card of the same battle.
  bool UpdateCard(const BattleCardModel& model);
  static bool AreSame(const std::vector<BattleCardModel>& inputItems, const std::vector<BattleCardModel>& cards);

 private:
  bool Passes(const BattleCardModel& card) const;

  Filter activeFilter = Filter::None;
  bool isLog = false;
  std::vector<BattleCardModel> items;
  std::unordered_map<int32_t, int32_t> filteredIndexToInternalIndexMapping;
};

}  // namespace velmora
