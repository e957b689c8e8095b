// The libcups functions the CUPS transport calls, each passing the call on to libcups loaded the
// first time one is called (dlopen of its soname). An executable that links these in place of
// libcups (CMake target pos_libcups_on_demand, with --as-needed) maps libcups and the libraries it
// needs (TLS, Kerberos, Avahi) only when it first prints through CUPS. A libcups that cannot be
// loaded fails that first call with a std::runtime_error saying so.

#include <cups/cups.h>

#include <stdexcept>

#include "platform/on_demand.h"

namespace on_demand {
namespace {

platform::OnDemandLibrary<std::runtime_error>& libcups() {
    static platform::OnDemandLibrary<std::runtime_error> library(
        POS_LIBCUPS_SONAME, "the printing library could not be loaded: ");
    return library;
}

template <typename Function>
Function* entry(const char* name) {
    return libcups().entry<Function>(name);
}

}  // namespace
}  // namespace on_demand

extern "C" {

int cupsAddOption(const char* name, const char* value, int num_options, cups_option_t** options) {
    static auto* const real = on_demand::entry<decltype(cupsAddOption)>("cupsAddOption");
    return real(name, value, num_options, options);
}

int cupsCreateJob(http_t* http, const char* name, const char* title, int num_options,
                  cups_option_t* options) {
    static auto* const real = on_demand::entry<decltype(cupsCreateJob)>("cupsCreateJob");
    return real(http, name, title, num_options, options);
}

ipp_status_t cupsFinishDocument(http_t* http, const char* name) {
    static auto* const real = on_demand::entry<decltype(cupsFinishDocument)>("cupsFinishDocument");
    return real(http, name);
}

void cupsFreeDests(int num_dests, cups_dest_t* dests) {
    static auto* const real = on_demand::entry<decltype(cupsFreeDests)>("cupsFreeDests");
    real(num_dests, dests);
}

void cupsFreeOptions(int num_options, cups_option_t* options) {
    static auto* const real = on_demand::entry<decltype(cupsFreeOptions)>("cupsFreeOptions");
    real(num_options, options);
}

cups_dest_t* cupsGetNamedDest(http_t* http, const char* name, const char* instance) {
    static auto* const real = on_demand::entry<decltype(cupsGetNamedDest)>("cupsGetNamedDest");
    return real(http, name, instance);
}

ipp_status_t cupsLastError(void) {
    static auto* const real = on_demand::entry<decltype(cupsLastError)>("cupsLastError");
    return real();
}

const char* cupsLastErrorString(void) {
    static auto* const real = on_demand::entry<decltype(cupsLastErrorString)>("cupsLastErrorString");
    return real();
}

http_status_t cupsStartDocument(http_t* http, const char* name, int job_id, const char* docname,
                                const char* format, int last_document) {
    static auto* const real = on_demand::entry<decltype(cupsStartDocument)>("cupsStartDocument");
    return real(http, name, job_id, docname, format, last_document);
}

http_status_t cupsWriteRequestData(http_t* http, const char* buffer, size_t length) {
    static auto* const real = on_demand::entry<decltype(cupsWriteRequestData)>("cupsWriteRequestData");
    return real(http, buffer, length);
}

}  // extern "C"
