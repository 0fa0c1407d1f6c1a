// A scratch data directory for the tests of reading picture files from it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/host/data_dir.hpp"
#include "support/scratch_dir.hpp"

namespace verdanis::platform {

namespace fs = std::filesystem;

// A fresh directory holding a data directory `data/` and, beside it, a file outside it.
class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(scratch_.path().empty());
    fs::create_directory(data());
    write(root_ / "SECRET.DES", "outside");
  }

  fs::path data() const { return root_ / "data"; }
  static void write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  FileRead read(std::string_view name, size_t max_bytes = 100) const {
    return read_data_dir_file(data().string(), name, max_bytes);
  }
  static std::string text(const FileRead& r) { return {r.bytes.begin(), r.bytes.end()}; }

  testing::ScratchDir scratch_{"verdanis-data-"};
  const fs::path& root_ = scratch_.path();
};

}  // namespace verdanis::platform
