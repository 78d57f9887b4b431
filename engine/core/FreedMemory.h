// Handing memory the program has freed back to the system, so big buffers, once let go, do not stay
// counted against the game while it grows again.
#pragma once

namespace engine {

// At start-up: large blocks (pictures' pixels) get pages of their own that go back the moment they are
// freed, instead of sitting in the heap between smaller blocks that keep them from being returned.
void keepLargeBlocksApart();

// The free pages left inside the heap go back. A few milliseconds when much was freed: for between
// games, not inside a frame.
void returnFreedMemory();

} // namespace engine
