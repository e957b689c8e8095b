// The libxlsxwriter functions the spreadsheet export calls, each passing the call on to
// libxlsxwriter loaded the first time one is called (dlopen of its soname). An executable that
// links these in place of libxlsxwriter (CMake target pos_libxlsxwriter_on_demand, with
// --as-needed) maps libxlsxwriter and the libraries it needs (minizip, OpenSSL's libcrypto) only
// when it first exports a sheet. A libxlsxwriter that cannot be loaded fails that first call with
// a std::runtime_error saying so.

#include <xlsxwriter.h>

#include <stdexcept>

#include "platform/on_demand.h"

namespace on_demand {
namespace {

platform::OnDemandLibrary<std::runtime_error>& libxlsxwriter() {
    static platform::OnDemandLibrary<std::runtime_error> library(
        POS_LIBXLSXWRITER_SONAME, "the spreadsheet library could not be loaded: ");
    return library;
}

template <typename Function>
Function* entry(const char* name) {
    return libxlsxwriter().entry<Function>(name);
}

}  // namespace
}  // namespace on_demand

extern "C" {

char* lxw_strerror(lxw_error error_num) {
    static auto* const real = on_demand::entry<decltype(lxw_strerror)>("lxw_strerror");
    return real(error_num);
}

void lxw_workbook_free(lxw_workbook* workbook) {
    static auto* const real = on_demand::entry<decltype(lxw_workbook_free)>("lxw_workbook_free");
    real(workbook);
}

lxw_worksheet* workbook_add_worksheet(lxw_workbook* workbook, const char* sheetname) {
    static auto* const real = on_demand::entry<decltype(workbook_add_worksheet)>("workbook_add_worksheet");
    return real(workbook, sheetname);
}

lxw_error workbook_close(lxw_workbook* workbook) {
    static auto* const real = on_demand::entry<decltype(workbook_close)>("workbook_close");
    return real(workbook);
}

lxw_workbook* workbook_new_opt(const char* filename, lxw_workbook_options* options) {
    static auto* const real = on_demand::entry<decltype(workbook_new_opt)>("workbook_new_opt");
    return real(filename, options);
}

lxw_error worksheet_write_number(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, double number,
                                 lxw_format* format) {
    static auto* const real = on_demand::entry<decltype(worksheet_write_number)>("worksheet_write_number");
    return real(worksheet, row, col, number, format);
}

lxw_error worksheet_write_string(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, const char* string,
                                 lxw_format* format) {
    static auto* const real = on_demand::entry<decltype(worksheet_write_string)>("worksheet_write_string");
    return real(worksheet, row, col, string, format);
}

}  // extern "C"
