// The most memory this process has held at once, in MB.
#pragma once

namespace qv {

// The kernel's high-water mark of resident memory for this program image (VmHWM): unlike the
// resource usage's maximum, it does not inherit the parent's size across exec.
double peakMemoryMegabytes();

}  // namespace qv
