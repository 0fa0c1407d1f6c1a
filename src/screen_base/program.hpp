// The program-wide variables, shared by the screens of every subsystem, in one place.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "console/console.hpp"
#include "screen_base/image_buffers.hpp"

namespace verdanis {

// Variables of the germination lessons and microscope views.
struct LessonState {
  // Indices of micro_shown (the four microscope views) and of micro_loaded (their three
  // pictures: the bean and pea sections share one buffer).
  enum MicroView : int { kBeanSection, kRootTip, kPeaSection, kNodule };
  enum MicroPicture : int { kSeedPicture, kRootPicture, kNodulePicture };

  int current_picture = 0;              // 1-4 bean, 5-8 pea, 0 outside a lesson
  std::array<int, 9> picture_loaded{};  // [1..8]: picture n is in picture_buffer (n - 1) % 4
  int diagram_shown = 0;
  std::array<int, 4> micro_shown{};   // by MicroView
  std::array<int, 3> micro_loaded{};  // by MicroPicture
  int last_micro_view = 0;            // picture number of the view shown last: 0, 1, 3, 5, 8
  int cursor_x = 0;                   // lesson-menu cursor, top left: 360 ... 440 by 16
  int cursor_y = 0;
  double cursor_colour = 0;  // a real: the lesson-menu cursor figure refers to it
  KeyText last_key;          // the last key the lesson menu read
};

struct Program {
  explicit Program(Console& c) : console(c) {}

  Console& console;
  std::unique_ptr<ImageBuffers> buffers;  // reserved by start_program

  std::array<std::string, 4> menu_items;
  int menu_choice = 1;
  KeyText menu_key;
  int menu_col = 9;
  int menu_count = 4;
  int menu_row_base = 11;
  int glossary_origin = 0;
  LessonState lesson;
  int overview_pass = 0;             // 1 while the root-forms cards are drawn for the overview
  std::array<int, 4> card_cached{};  // 1 once a root-form card is drawn and saved in this run
  int clock_face_ready = 0;
  int16_t tune_muted = 0;
  std::string banner_text;
  KeyText key_text;
  // The tune of the opening and the title; played from octave 2 by a reference to it.
  std::string title_tune = "T160MLMBL4AECDFEDAT150L6CEGEBAL4AL4G ";
  bool handling_failure = false;  // the error box is shown and waits for a key
};

// Control transfers that never return: thrown, and caught by the loop at the top of the
// program, so the call stack stays flat however often the user comes back.
struct BackToMainMenu {};
struct ProgramExit {
  int status = 0;
};

// Leaves the running activity for the main menu, which builds itself afresh.
[[noreturn]] inline void return_to_main_menu() {
  throw BackToMainMenu{};
}

}  // namespace verdanis
