#include "app/peak_memory.h"

#include <malloc.h>
#include <sys/resource.h>

#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own count; its header does not ship with every compiler.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace qv {

namespace {

// A "Name:   123 kB" line of /proc/self/status in MB, or a negative number when it is missing.
double statusMegabytes(const char* name) {
  std::ifstream status("/proc/self/status");
  std::string prefix = std::string(name) + ":";
  for (std::string line; std::getline(status, line);)
    if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size())) / 1024.0;
  return -1;
}

}  // namespace

double peakMemoryMegabytes() {
  if (double peak = statusMegabytes("VmHWM"); peak >= 0) return peak;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double residentMemoryMegabytes() { return statusMegabytes("VmRSS"); }

double heapInUseMegabytes() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
#else
  return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
#endif
}

}  // namespace qv
