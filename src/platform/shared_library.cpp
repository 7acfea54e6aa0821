// Opening binds every symbol at once (RTLD_NOW), so that a library too old
// for a function fails at the first use as a whole rather than part-way
// through a printout; its symbols stay out of the program's namespace.
#include "platform/shared_library.h"

#include <dlfcn.h>

namespace drawmate {

SharedLibrary::SharedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

void* SharedLibrary::address(const char* name) const {
  return handle_ == nullptr ? nullptr : dlsym(handle_, name);
}

}  // namespace drawmate
