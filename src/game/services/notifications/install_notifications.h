/*
 * Declares the installer that binds the device notifications in a container.
 */
#pragma once

namespace velmora {

class Container;

void InstallNotifications(Container& container);

}  // namespace velmora
