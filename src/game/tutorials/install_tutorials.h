/*
 * Declares the step that adds the tutorials' binding to a container.
 */
#pragma once

namespace velmora {

class Container;

void InstallTutorials(Container& container);

}  // namespace velmora
