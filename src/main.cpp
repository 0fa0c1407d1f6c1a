/*
 * Sets up terminal and messages before run_entry, whose result is the exit status.
 */
#include "entry/entry.hpp"
#include "i18n/messages.hpp"
#include "platform/system/terminal.hpp"

int main(int argc, char** argv) {
  verdanis::platform::use_parent_terminal();
  verdanis::i18n::use_messages();
  return verdanis::run_entry(argc, argv);
}
