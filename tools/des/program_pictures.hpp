// The picture files that VERDANIS reads: the buffer each is loaded into and where it is shown,
// which bound the size of the picture it may hold.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace des {

inline constexpr size_t kLargestBuffer = 10400;  // load_buffer, the largest of the program
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 200;

struct ProgramPicture {
  std::vector<std::string_view> names;
  const char* role;
  const char* buffer;
  size_t capacity;                // bytes of picture the buffer holds
  int x, y;                       // where the picture's top-left corner is shown
  int cover_width, cover_height;  // the area the program copies after showing it (0: none)

  int max_width() const { return kScreenWidth - x; }
  int max_height() const { return kScreenHeight - y; }
};

const std::vector<ProgramPicture>& program_pictures();
// The entry of a file name (its last path component, any case), if the program reads it.
const ProgramPicture* find_program_picture(std::string_view path);

// Why a picture of this size would not work as `p` (empty: it works), and a warning for a
// picture that works but leaves part of the area the program copies unpainted.
struct FitCheck {
  std::vector<std::string> problems;
  std::optional<std::string> warning;
};
FitCheck check_fit(const ProgramPicture& p, int width, int height, size_t block_bytes);

}  // namespace des
