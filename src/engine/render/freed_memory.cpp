/*
 * Asks glibc to release free heap memory; elsewhere it does nothing.
 */
#include "engine/render/freed_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velmora::engine {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace velmora::engine
