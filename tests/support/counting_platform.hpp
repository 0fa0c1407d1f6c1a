// A headless platform that counts how often the console sleeps on it.
#pragma once

#include "platform/headless/headless_platform.hpp"

namespace verdanis::testing {

class CountingPlatform : public platform::HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  void wait_for_key(int64_t timeout_ms) override {
    ++waits;
    HeadlessPlatform::wait_for_key(timeout_ms);
  }
  int waits = 0;
};

}  // namespace verdanis::testing
