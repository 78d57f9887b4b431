#include "engine/core/FreedMemory.h"

#include <cstdlib> // says which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

#if defined(__GLIBC__)
// Blocks from this size up (a picture's pixels, not its rows) are mapped on their own.
constexpr int LARGE_BLOCK_BYTES = 128 * 1024;

void keepLargeBlocksApart() {
    // Set explicitly, the threshold no longer rises each time a large block is freed (which would
    // send every later picture into the heap).
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    mallopt(M_TRIM_THRESHOLD, LARGE_BLOCK_BYTES);
    // One arena for every thread: the picture prefetcher's worker allocates what the main thread
    // frees, and an arena of its own would keep that memory (about 20 MiB over a few scenes).
    mallopt(M_ARENA_MAX, 1);
}

void returnFreedMemory() {
    malloc_trim(0);
}
#else
// Other allocators (the browser's) return memory on their own terms.
void keepLargeBlocksApart() {}
void returnFreedMemory() {}
#endif

} // namespace engine
