#pragma once

namespace engine {

/// Hands the heap's free pages back to the system. A scene's teardown frees its objects, its
/// pictures and the driver's copies of them, but the allocator keeps those pages resident, in
/// holes the next scene's objects don't fill exactly: without this each scene change leaves the
/// process a little bigger. From the start, blocks of 128 kB or more (pictures, pixel buffers)
/// get pages of their own and the heap's free top goes back as it frees, so a freed picture
/// is given back at once.
void ReturnFreedMemory();

}  // namespace engine
