#include "screen_base/error_trap.hpp"

#include <string>

#include "screen_base/error_trap_data.hpp"
#include "screen_base/screen_helpers.hpp"
#include "screen_base/write_over_picture.hpp"

namespace verdanis {

using namespace error_box;

static_assert(kLabel.size() == kNumberColumn - kLabelColumn);

namespace {

// Marks the box as shown for as long as it is, also when a trap handler run during its wait
// leaves without returning.
class FailureBeingHandled {
 public:
  explicit FailureBeingHandled(Program& p) : p_(p) { p_.handling_failure = true; }
  ~FailureBeingHandled() { p_.handling_failure = false; }
  FailureBeingHandled(const FailureBeingHandled&) = delete;
  FailureBeingHandled& operator=(const FailureBeingHandled&) = delete;

 private:
  Program& p_;
};

std::string number_text(int number) {
  std::string text = number < 0 ? "" : " ";
  text += std::to_string(number);
  return text;
}

}  // namespace

void handle_run_time_error(Program& p, int number) {
  // A trap handler that runs during the box's wait (the clock window) and fails in its turn
  // gets no second box: its operation simply does nothing.
  if (p.handling_failure) return;
  const FailureBeingHandled handling(p);
  Console& c = p.console;
  play_chirp(c);
  c.set_mode(GraphicsMode);
  c.draw_box(kBox, 1, LineKind::FilledBox);
  if (number == kFileListNumber) {
    for (size_t i = 0; i < kFileList.size(); ++i)
      write_over_picture(c, kFileList[i], kFileListRow + static_cast<int>(i), kFileListColumn);
  } else {
    write_over_picture(c, kLabel, kNumberRow, kLabelColumn);
    write_over_picture(c, number_text(number), kNumberRow, kNumberColumn);
  }
  // The key that ends the wait stays queued for the screen that resumes.
  c.wait_key_or_timeout(kWaitSeconds);
}

}  // namespace verdanis
