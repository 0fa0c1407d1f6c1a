// What a screen may use beside the refused host calls: formatting into a buffer, the lock of the
// sound queue. Must compile under the guards (cmake/check_host_calls.cmake).
#include <cstdio>
#include <mutex>

namespace verdanis {

int write_number(char* out, int n) {
  return std::snprintf(out, 8, "%d", n);
}
void locked(std::mutex& m) {
  const std::lock_guard hold(m);
}

}  // namespace verdanis
