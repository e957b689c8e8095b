#pragma once

#include <QString>
#include <QStringList>

namespace support {

struct SetupRun {
    int exitCode;
    QString out;
    QString err;
};

// Runs the built pos_setup in the working directory, with POS_ADMIN_PASSWORD set to `password`
// (left unset when it is null) and no terminal.
SetupRun setup(const QStringList& args, const QString& password = QStringLiteral("first admin pw"));

}  // namespace support
