// Included ahead of every source of the console, the screens and the platform's portable part:
// the library features that the older C++ library of the browser build lacks fail to compile
// here too, not only under em++. The standard headers come first, so that their own use of
// these names is not refused; a header included later is already there and adds nothing.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <bitset>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <exception>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <numeric>
#include <optional>
#include <queue>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <stack>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

// std::ranges (and its views), std::format, std::bit_cast, std::jthread, <source_location>
// and coroutines.
#pragma GCC poison ranges format bit_cast jthread source_location co_await co_yield co_return
