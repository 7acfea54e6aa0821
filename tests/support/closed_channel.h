// Whether the file channel is closed, told as a screen would find out: a
// read of a closed channel fails with "Bad file name or number".
#pragma once

#include "console/failure.h"
#include "data/text_file.h"

namespace drawmate::testing {

inline bool isClosed(TextFile& file) {
  try {
    file.atEndOfFile();
    return false;
  } catch (const Failure& failure) {
    return failure.code() == FailureCode::BadFileNameOrNumber;
  }
}

}  // namespace drawmate::testing
