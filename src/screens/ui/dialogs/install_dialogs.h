#pragma once

namespace velmora {

class Container;

// The alert dialogs, the screens facade and the stand-ins of the screens still to come.
void InstallDialogs(Container& container);
// The story dialog of an explore or a battle scene; its view is the template "ui/dialogs/story_dialog" in that scene.
void InstallStoryDialog(Container& container);

}  // namespace velmora
