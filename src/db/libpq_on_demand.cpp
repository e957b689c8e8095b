// The libpq functions the PostgreSQL backend calls, each passing the call on to libpq loaded the
// first time one is called (dlopen of its soname). An executable that links these in place of
// libpq (CMake target pos_libpq_on_demand, with --as-needed) maps libpq and the ~20 libraries it
// needs (Kerberos, LDAP, TLS) only when it first connects to a server; a start on SQLite maps none.
// A libpq that cannot be loaded fails that first call with a db::Error saying so.

#include <libpq-fe.h>

#include "db/connection.h"
#include "platform/on_demand.h"

namespace on_demand {
namespace {

platform::OnDemandLibrary<db::Error>& libpq() {
    static platform::OnDemandLibrary<db::Error> library(
        POS_LIBPQ_SONAME, "the PostgreSQL client library could not be loaded: ");
    return library;
}

template <typename Function>
Function* entry(const char* name) {
    return libpq().entry<Function>(name);
}

}  // namespace
}  // namespace on_demand

extern "C" {

int PQcancel(PGcancel* cancel, char* errbuf, int errbufsize) {
    static auto* const real = on_demand::entry<decltype(PQcancel)>("PQcancel");
    return real(cancel, errbuf, errbufsize);
}

void PQclear(PGresult* res) {
    static auto* const real = on_demand::entry<decltype(PQclear)>("PQclear");
    real(res);
}

char* PQcmdStatus(PGresult* res) {
    static auto* const real = on_demand::entry<decltype(PQcmdStatus)>("PQcmdStatus");
    return real(res);
}

char* PQcmdTuples(PGresult* res) {
    static auto* const real = on_demand::entry<decltype(PQcmdTuples)>("PQcmdTuples");
    return real(res);
}

PostgresPollingStatusType PQconnectPoll(PGconn* conn) {
    static auto* const real = on_demand::entry<decltype(PQconnectPoll)>("PQconnectPoll");
    return real(conn);
}

PGconn* PQconnectStartParams(const char* const* keywords, const char* const* values, int expand_dbname) {
    static auto* const real = on_demand::entry<decltype(PQconnectStartParams)>("PQconnectStartParams");
    return real(keywords, values, expand_dbname);
}

void PQconninfoFree(PQconninfoOption* connOptions) {
    static auto* const real = on_demand::entry<decltype(PQconninfoFree)>("PQconninfoFree");
    real(connOptions);
}

PQconninfoOption* PQconninfoParse(const char* conninfo, char** errmsg) {
    static auto* const real = on_demand::entry<decltype(PQconninfoParse)>("PQconninfoParse");
    return real(conninfo, errmsg);
}

int PQconsumeInput(PGconn* conn) {
    static auto* const real = on_demand::entry<decltype(PQconsumeInput)>("PQconsumeInput");
    return real(conn);
}

char* PQerrorMessage(const PGconn* conn) {
    static auto* const real = on_demand::entry<decltype(PQerrorMessage)>("PQerrorMessage");
    return real(conn);
}

void PQfinish(PGconn* conn) {
    static auto* const real = on_demand::entry<decltype(PQfinish)>("PQfinish");
    real(conn);
}

int PQflush(PGconn* conn) {
    static auto* const real = on_demand::entry<decltype(PQflush)>("PQflush");
    return real(conn);
}

void PQfreeCancel(PGcancel* cancel) {
    static auto* const real = on_demand::entry<decltype(PQfreeCancel)>("PQfreeCancel");
    real(cancel);
}

void PQfreemem(void* ptr) {
    static auto* const real = on_demand::entry<decltype(PQfreemem)>("PQfreemem");
    real(ptr);
}

Oid PQftype(const PGresult* res, int field_num) {
    static auto* const real = on_demand::entry<decltype(PQftype)>("PQftype");
    return real(res, field_num);
}

PGcancel* PQgetCancel(PGconn* conn) {
    static auto* const real = on_demand::entry<decltype(PQgetCancel)>("PQgetCancel");
    return real(conn);
}

PGresult* PQgetResult(PGconn* conn) {
    static auto* const real = on_demand::entry<decltype(PQgetResult)>("PQgetResult");
    return real(conn);
}

int PQgetisnull(const PGresult* res, int tup_num, int field_num) {
    static auto* const real = on_demand::entry<decltype(PQgetisnull)>("PQgetisnull");
    return real(res, tup_num, field_num);
}

int PQgetlength(const PGresult* res, int tup_num, int field_num) {
    static auto* const real = on_demand::entry<decltype(PQgetlength)>("PQgetlength");
    return real(res, tup_num, field_num);
}

char* PQgetvalue(const PGresult* res, int tup_num, int field_num) {
    static auto* const real = on_demand::entry<decltype(PQgetvalue)>("PQgetvalue");
    return real(res, tup_num, field_num);
}

int PQisBusy(PGconn* conn) {
    static auto* const real = on_demand::entry<decltype(PQisBusy)>("PQisBusy");
    return real(conn);
}

int PQnfields(const PGresult* res) {
    static auto* const real = on_demand::entry<decltype(PQnfields)>("PQnfields");
    return real(res);
}

int PQntuples(const PGresult* res) {
    static auto* const real = on_demand::entry<decltype(PQntuples)>("PQntuples");
    return real(res);
}

char* PQresultErrorField(const PGresult* res, int fieldcode) {
    static auto* const real = on_demand::entry<decltype(PQresultErrorField)>("PQresultErrorField");
    return real(res, fieldcode);
}

char* PQresultErrorMessage(const PGresult* res) {
    static auto* const real = on_demand::entry<decltype(PQresultErrorMessage)>("PQresultErrorMessage");
    return real(res);
}

ExecStatusType PQresultStatus(const PGresult* res) {
    static auto* const real = on_demand::entry<decltype(PQresultStatus)>("PQresultStatus");
    return real(res);
}

int PQsendPrepare(PGconn* conn, const char* stmtName, const char* query, int nParams, const Oid* paramTypes) {
    static auto* const real = on_demand::entry<decltype(PQsendPrepare)>("PQsendPrepare");
    return real(conn, stmtName, query, nParams, paramTypes);
}

int PQsendQuery(PGconn* conn, const char* query) {
    static auto* const real = on_demand::entry<decltype(PQsendQuery)>("PQsendQuery");
    return real(conn, query);
}

int PQsendQueryParams(PGconn* conn, const char* command, int nParams, const Oid* paramTypes,
                      const char* const* paramValues, const int* paramLengths, const int* paramFormats,
                      int resultFormat) {
    static auto* const real = on_demand::entry<decltype(PQsendQueryParams)>("PQsendQueryParams");
    return real(conn, command, nParams, paramTypes, paramValues, paramLengths, paramFormats, resultFormat);
}

int PQsendQueryPrepared(PGconn* conn, const char* stmtName, int nParams, const char* const* paramValues,
                        const int* paramLengths, const int* paramFormats, int resultFormat) {
    static auto* const real = on_demand::entry<decltype(PQsendQueryPrepared)>("PQsendQueryPrepared");
    return real(conn, stmtName, nParams, paramValues, paramLengths, paramFormats, resultFormat);
}

PQnoticeProcessor PQsetNoticeProcessor(PGconn* conn, PQnoticeProcessor proc, void* arg) {
    static auto* const real = on_demand::entry<decltype(PQsetNoticeProcessor)>("PQsetNoticeProcessor");
    return real(conn, proc, arg);
}

int PQsetSingleRowMode(PGconn* conn) {
    static auto* const real = on_demand::entry<decltype(PQsetSingleRowMode)>("PQsetSingleRowMode");
    return real(conn);
}

int PQsocket(const PGconn* conn) {
    static auto* const real = on_demand::entry<decltype(PQsocket)>("PQsocket");
    return real(conn);
}

ConnStatusType PQstatus(const PGconn* conn) {
    static auto* const real = on_demand::entry<decltype(PQstatus)>("PQstatus");
    return real(conn);
}

}  // extern "C"
