// Handing memory the program has freed back to the system, so a scene's big buffers, once let go, do
// not stay counted against the game while the next scene grows.
#pragma once

namespace engine {

// At start-up: large blocks (pictures' pixels) get pages of their own that go back the moment they are
// freed, instead of sitting in the heap between smaller blocks that keep them from being returned.
void keepLargeBlocksApart();

// After a scene change: the free pages left inside the heap go back.
void returnFreedMemory();

} // namespace engine
