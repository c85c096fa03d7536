/*
 * Counts an animator without a controller as having no parameter, so callers need no check of
 * their own.
 */
#include "screens/ui/motion/animator_extension_methods.h"

#include "engine/animation/animator.h"

namespace velmora {

bool AnimatorExtensionMethods::HasParameter(const engine::Animator& animator, std::string_view paramName) {
  const auto& controller = animator.Controller();
  return controller && controller->FindParameter(paramName);
}

}  // namespace velmora
