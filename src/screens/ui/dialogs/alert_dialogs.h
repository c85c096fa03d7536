#pragma once

#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

// The character alert dialogs, for code that is handed its dialogs rather than opening them itself.
class AlertDialogs : public Tracked, public IAlertDialogs {
 public:
  Weak<IAlertDialog> LoadDefaultDialog(int32_t speakerId, const std::string& text) override;
  Weak<IAlertDialog> LoadQuestion(int32_t speakerId, const std::string& text, const std::string& acceptText,
                                  const std::string& rejectText, std::function<void()> onAccept) override;
};

}  // namespace velmora
