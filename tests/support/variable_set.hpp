// Sets (or with nullptr unsets) an environment variable for as long as it lives.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/system/environment.hpp"

namespace verdanis::testing {

class VariableSet {
 public:
  VariableSet(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    platform::set_environment_variable(name, value);
  }
  ~VariableSet() { platform::set_environment_variable(name_, old_ ? old_->c_str() : nullptr); }
  VariableSet(const VariableSet&) = delete;
  VariableSet& operator=(const VariableSet&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace verdanis::testing
