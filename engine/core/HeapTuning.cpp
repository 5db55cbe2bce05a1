#include "engine/core/HeapTuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void HeapTuning::KeepFrameMemory() {
#if defined(__GLIBC__)
    // Fixed values also stop glibc from moving the thresholds by itself.
    mallopt(M_MMAP_THRESHOLD, kMapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
#endif
}

}  // namespace engine
