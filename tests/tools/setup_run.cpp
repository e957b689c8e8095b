#include "setup_run.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace support {

SetupRun setup(const QStringList& args, const QString& password) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("POS_ADMIN_PASSWORD"));
    if (!password.isNull()) env.insert(QStringLiteral("POS_ADMIN_PASSWORD"), password);
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral(POS_SETUP), args);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace support
