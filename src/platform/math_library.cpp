// Where the table's entries are found: the library's names for them.
#include "platform/math_library.h"

#include <optional>

#include "platform/shared_library.h"

namespace drawmate {
namespace {

bool bindAll(const SharedLibrary& library, MathLibrary& math) {
  return library.bind(math.sine, "sin");
}

}  // namespace

const MathLibrary* mathLibrary() {
  static const std::optional<MathLibrary> loaded =
      loadTable<MathLibrary>(DRAWMATE_MATH_SONAME, bindAll);
  return loaded ? &*loaded : nullptr;
}

}  // namespace drawmate
