// Failure numbers raised by console operations into the error handler.
#pragma once

namespace verdanis {

enum ErrorNumber : int {
  kInvalidCall = 5,    // argument out of range or operation not available in this mode
  kOverflow = 6,       // number too large (arc radius)
  kOutOfMemory = 7,    // fill span queue full, tune nesting too deep
  kTypeMismatch = 13,  // tune substring reference to a variable that is not a string
  kFileNotFound = 53,
  kBadFileLength = 54,  // a picture file shorter than its header says, or too long for its buffer
  kBadFileName = 64,
};

}  // namespace verdanis
