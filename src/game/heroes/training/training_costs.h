#pragma once

#include "game/heroes/training/tomes_triplet.h"
#include "game/player/items/item_kinds.h"

namespace velmora {

// What it costs to turn the points spent on a preview copy into real upgrades.
struct ImmutableTrainingCosts {
 public:
  enum class State { NotSet, Free, Pay };

  State CostState() const { return costState; }
  int32_t Gold() const { return gold; }
  // Training energy.
  int32_t TrainingDummies() const { return trainingDummies; }
  // The tomes to take from the inventory, all of one class.
  const TomesTriplet& ConsumableTomes() const { return consumableTomes; }
  TomeClass GetTomeClass() const { return tomeClass; }

  const TomesTriplet& FreeTomesUsed() const { return freeTomesUsed; }
  int32_t FreeDummiesAmountUsed() const { return freeDummiesAmountUsed; }
  bool DidUseFreeGold() const { return didUseFreeGold; }

 protected:
  State costState = State::NotSet;
  int32_t gold = 0;
  int32_t trainingDummies = 0;
  TomesTriplet consumableTomes;
  TomeClass tomeClass = TomeClass::Wisdom;
  TomesTriplet freeTomesUsed;
  int32_t freeDummiesAmountUsed = 0;
  bool didUseFreeGold = false;
};

// The costs as their owner sees them, who has them refilled after every change to the preview.
struct TrainingCosts : ImmutableTrainingCosts {
  // Keeps only the tome class.
  void Reset() {
    const TomeClass kept = tomeClass;
    *this = {};
    tomeClass = kept;
  }
  void SetState(State state) { costState = state; }
  void AddGold(int32_t amount) { gold += amount; }
  void AddTrainingDummies(int32_t amount) { trainingDummies += amount; }
  void AddTomes(TomeType type, int32_t amount) { consumableTomes.Add(type, amount); }
  void SetTomeClass(TomeClass value) { tomeClass = value; }
  void SetFreeTomesUsed(const TomesTriplet& tomes) { freeTomesUsed = tomes; }
  void UseFreeDummies(int32_t amount) { freeDummiesAmountUsed = amount; }
  // Waives the gold.
  void UseFreeGold() {
    didUseFreeGold = true;
    gold = 0;
  }
};

}  // namespace velmora
