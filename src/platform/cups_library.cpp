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
         library.bind(cups.cancelJob, "cupsCancelJob2") &&
         library.bind(cups.addOption, "cupsAddOption") &&
         library.bind(cups.freeOptions, "cupsFreeOptions") &&
         library.bind(cups.setPasswordCallback, "cupsSetPasswordCB2") &&
         library.bind(cups.user, "cupsUser") && library.bind(cups.lastError, "cupsLastError") &&
         library.bind(cups.lastErrorString, "cupsLastErrorString") &&
         library.bind(cups.doRequest, "cupsDoRequest") &&
         library.bind(cups.newRequest, "ippNewRequest") &&
         library.bind(cups.addString, "ippAddString") &&
         library.bind(cups.addStrings, "ippAddStrings") &&
         library.bind(cups.findAttribute, "ippFindAttribute") &&
         library.bind(cups.getCount, "ippGetCount") &&
         library.bind(cups.getInteger, "ippGetInteger") &&
         library.bind(cups.getString, "ippGetString") &&
         library.bind(cups.deleteMessage, "ippDelete");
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
