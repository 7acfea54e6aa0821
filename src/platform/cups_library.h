// The functions of libcups that printing uses, found in the library when
// the first printout needs them. Each one has the type of libcups's own
// declaration, so a call through the table is checked as a direct call is.
#pragma once

#include <cups/cups.h>

#include <optional>

namespace drawmate {

struct CupsLibrary {
  decltype(&cupsGetNamedDest) getNamedDest;
  decltype(&cupsFreeDests) freeDests;
  decltype(&cupsGetOption) getOption;
  decltype(&cupsCreateJob) createJob;
  decltype(&cupsStartDocument) startDocument;
  decltype(&cupsWriteRequestData) writeRequestData;
  decltype(&cupsFinishDocument) finishDocument;
  decltype(&cupsCancelJob2) cancelJob;
  decltype(&cupsAddOption) addOption;
  decltype(&cupsFreeOptions) freeOptions;
  decltype(&cupsSetPasswordCB2) setPasswordCallback;
  decltype(&cupsUser) user;
  decltype(&cupsLastError) lastError;
  decltype(&cupsLastErrorString) lastErrorString;
  decltype(&cupsDoRequest) doRequest;
  decltype(&ippNewRequest) newRequest;
  decltype(&ippAddString) addString;
  decltype(&ippAddStrings) addStrings;
  decltype(&ippFindAttribute) findAttribute;
  decltype(&ippGetCount) getCount;
  decltype(&ippGetInteger) getInteger;
  decltype(&ippGetString) getString;
  decltype(&ippDelete) deleteMessage;
};

// The library under that soname, or nothing when it cannot be opened or
// lacks one of the functions.
std::optional<CupsLibrary> loadCupsLibrary(const char* soname);

// The program's libcups (DRAWMATE_CUPS_SONAME), opened at the first call
// and kept; nothing when the system has none, which printing treats as no
// print service.
const CupsLibrary* cupsLibrary();

}  // namespace drawmate
