// How much memory this process holds, in MB: at its most, now, and in live heap blocks.
#pragma once

namespace qv {

// The kernel's high-water mark of resident memory for this program image (VmHWM): unlike the
// resource usage's maximum, it does not inherit the parent's size across exec.
double peakMemoryMegabytes();
// Resident memory now (VmRSS).
double residentMemoryMegabytes();
// The bytes the program's live allocations hold: the sanitizer's own count in a sanitizer build (its
// resident size also holds freed blocks in quarantine), the allocator's otherwise.
double heapInUseMegabytes();

}  // namespace qv
