#pragma once

namespace velmora::engine {

// The allocator keeps what is freed, in the middle of its heap as well, for the game to take again; this hands whole
// free pages back to the system, as the caches do once they let go of much at once.
void ReturnFreedMemory();

}  // namespace velmora::engine
