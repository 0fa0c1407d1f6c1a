// Host calls as a screen might write them, one a line, each marked with what it calls: every
// marked line must be refused by the host call guard. Compiled by cmake/check_host_calls.cmake,
// which names the calls that were let through.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

namespace verdanis {

// clang-format off
int files() { return std::fopen("PLAN1.DES", "rb") != nullptr; }  // refused: fopen
long seconds() { return static_cast<long>(std::time(nullptr)); }  // refused: time
long ticks() { return std::chrono::steady_clock::now().time_since_epoch().count(); }  // refused: steady_clock
bool home() { return std::getenv("HOME") != nullptr; }  // refused: getenv
int dice() { return std::rand(); }  // refused: rand
unsigned entropy() { return std::random_device{}(); }  // refused: random_device
int say() { return std::printf("bonjour\n"); }  // refused: printf
int tell() { return std::fputs("bonjour\n", stderr); }  // refused: fputs, stderr
[[noreturn]] void leave() { std::exit(1); }  // refused: exit
// clang-format on

}  // namespace verdanis
