#pragma once

#include <string_view>

namespace velmora {

namespace engine {
class Animator;
}

inline namespace AnimatorExtensionMethods {

// Whether the animator's controller has a parameter of exactly that name: a figure whose controller lacks an optional
// one is not written it, which would be an error.
bool HasParameter(const engine::Animator& animator, std::string_view paramName);

}  // namespace AnimatorExtensionMethods

}  // namespace velmora
