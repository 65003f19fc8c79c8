#pragma once

// Hands the pages that freed allocations leave in the heap back to the system. Many small
// pictures freed at once leave holes the allocator keeps for itself, so that the resident memory
// stays at its peak long after they went.
void returnFreedMemory();
