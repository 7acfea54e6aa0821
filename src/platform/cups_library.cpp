// Where each entry of the table is found: the library's name for it.
#include "platform/cups_library.h"

#include "platform/shared_library.h"

namespace drawmate {
namespace {

bool bindAll(const SharedLibrary& library, CupsLibrary& cups) {
  return library.bind(cups.getNamedDest, "cupsGetNamedDest") &&
         library.bind(cups.freeDests, "cupsFreeDests") &&
         library.bind(cups.getOption, "cupsGetOption") &&
         library.bind(cups.createJob, "cupsCreateJob") &&
         library.bind(cups.startDocument, "cupsStartDocument") &&
         library.bind(cups.writeRequestData, "cupsWriteRequestData") &&
         library.bind(cups.finishDocument, "cupsFinishDocument") &&
         library.bind(cups.cancelJob, "cupsCancelJob2");
}

}  // namespace

std::optional<CupsLibrary> loadCupsLibrary(const char* soname) {
  return loadTable<CupsLibrary>(soname, bindAll);
}

const CupsLibrary* cupsLibrary() {
  static const std::optional<CupsLibrary> loaded = loadCupsLibrary(DRAWMATE_CUPS_SONAME);
  return loaded ? &*loaded : nullptr;
}

}  // namespace drawmate
