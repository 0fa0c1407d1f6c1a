#include "entry/entry.hpp"

int main(int argc, char** argv) {
  return verdanis::run_entry(argc, argv);
}
