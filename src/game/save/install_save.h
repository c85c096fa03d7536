#pragma once

namespace velmora {

class Container;

// Binds DataSaver, IPurchasedOffers and MigrationSteps.
void InstallSave(Container& container);

}  // namespace velmora
