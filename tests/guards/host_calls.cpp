// Host calls as a screen might write them: each must be refused by the host call guard. Compiled
// by cmake/check_host_calls.cmake, which names those that were let through.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

namespace verdanis {

int files() {
  return std::fopen("PLAN1.DES", "rb") != nullptr;
}
long seconds() {
  return static_cast<long>(std::time(nullptr));
}
long ticks() {
  return std::chrono::steady_clock::now().time_since_epoch().count();
}
bool home() {
  return std::getenv("HOME") != nullptr;
}
int dice() {
  return std::rand();
}
unsigned entropy() {
  return std::random_device{}();
}
int say() {
  return std::printf("bonjour\n");
}
int tell() {
  return std::fputs("bonjour\n", stderr);
}
[[noreturn]] void leave() {
  std::exit(1);
}

}  // namespace verdanis
