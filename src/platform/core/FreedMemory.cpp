#include "platform/core/FreedMemory.h"

#include <cstdlib>  // says whether this is the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

#if defined(__GLIBC__)
namespace {
// Fixed as the program starts, before the first pictures: the allocator would otherwise raise
// these bounds each time a big block is freed, serve the next pictures from the heap and keep
// the heap's free top, all of it staying resident.
const bool kBoundsFixed =
    mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1 && mallopt(M_TRIM_THRESHOLD, 0) == 1;
}  // namespace
#endif

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  (void)kBoundsFixed;
  malloc_trim(0);
#endif
}

}  // namespace engine
