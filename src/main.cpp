/*
 * Sets up the messages before run_entry, whose result becomes the exit status.
 */
#include "entry/entry.hpp"
#include "i18n/messages.hpp"

int main(int argc, char** argv) {
  verdanis::i18n::use_messages();
  return verdanis::run_entry(argc, argv);
}
