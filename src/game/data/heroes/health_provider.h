/*
 * Holds a current health value together with the maximum it was measured against. Adding and
 * reducing both go through SetHealth, so the two numbers change together.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace velmora {

class Archive;

// A hero's saved health under one health label.
struct HealthProvider {
  HealthProvider() = default;
  HealthProvider(std::string label, int32_t currHealth, int32_t maxHealth)
      : label(std::move(label)), currHealth(currHealth), relativeMaxHealth(maxHealth) {}

  std::string label;
  int32_t currHealth = 0;
  int32_t relativeMaxHealth = 0;  // the maximum that currHealth relates to

  int32_t CurrHealth() const { return currHealth; }
  int32_t RelativeMaxHealth() const { return relativeMaxHealth; }

  // Stores both numbers as given; keeping `current` between 0 and `max` is up to the caller.
  void SetHealth(int32_t current, int32_t max) {
    currHealth = current;
    relativeMaxHealth = max;
  }
  // With 80 health, an amount of 30 and a maximum of 100, this stores 110.
  void AddHealth(int32_t amount, int32_t max) { SetHealth(currHealth + amount, max); }
  void ReduceHealth(int32_t amount, int32_t max) { SetHealth(currHealth - amount, max); }

  void Fields(Archive& a);
};

}  // namespace velmora
