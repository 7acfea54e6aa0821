// A shared library opened by its soname while the program runs, rather than
// linked: its dependencies cost start-up time and memory only once, and only
// for a run that needs it. It is never closed again: the libraries it serves
// start threads and register exit handlers of their own, which must not
// outlive their code.
#pragma once

#include <optional>

namespace drawmate {

class SharedLibrary {
 public:
  // Nothing opened when the library or one of its own dependencies is
  // missing; bind() then finds nothing.
  explicit SharedLibrary(const char* soname);
  bool opened() const { return handle_ != nullptr; }

  // Points function at the library's symbol of that name; false (and
  // function left empty) when the library does not have it.
  template <typename Function>
  bool bind(Function*& function, const char* name) const {
    function = reinterpret_cast<Function*>(address(name));
    return function != nullptr;
  }

 private:
  void* address(const char* name) const;

  void* handle_;
};

// The table of a library's functions that bindAll fills, or nothing when
// the library cannot be opened or lacks one of them: every function or
// none, so that a call never goes through an empty entry.
template <typename Table>
std::optional<Table> loadTable(const char* soname, bool (*bindAll)(const SharedLibrary&, Table&)) {
  const SharedLibrary library(soname);
  Table table{};
  if (!bindAll(library, table)) return std::nullopt;
  return table;
}

}  // namespace drawmate
