/*
 * Checks whether a folder can take screenshots, and saves a frame there as a PNG picture plus a
 * dump whose format follows the display mode.
 */
#include "platform/headless/shots.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/host/png_write.hpp"
#include "platform/render.hpp"
#include "platform/system/plain_file.hpp"

namespace verdanis::platform {

ShotsDirProblem shots_dir_problem(const std::string& dir) {
  struct stat info {};
  if (::stat(dir.c_str(), &info) != 0) return ShotsDirProblem::Missing;
  if (!S_ISDIR(info.st_mode)) return ShotsDirProblem::NotAFolder;
  std::string probe = dir + "/.verdanis-shot-XXXXXX";
  // mkstemp writes the name it chose over the X's in probe, so the unlink below removes that very
  // file.
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return ShotsDirProblem::NotWritable;
  ::close(fd);
  ::unlink(probe.c_str());
  return ShotsDirProblem::None;
}

bool write_shot(const std::string& dir, const std::string& name, const Frame& frame) {
  const std::string base = dir + "/" + name;
  // The PNG goes first; if the dump then fails, the PNG stays behind although the result is false.
  if (!write_png(base + ".png", screenshot_picture(frame))) return false;
  const bool text = frame.mode == DisplayMode::Text;
  return write_file(base + (text ? ".txt" : ".pbm"),
                    text ? text_screen_dump(frame) : graphics_screen_pbm(frame));
}

}  // namespace verdanis::platform
