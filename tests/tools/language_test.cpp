// pos_setup speaks POS_LANGUAGE: each message in its translation, the names and files in it as given,
// the exit codes those of English.

#include <gtest/gtest.h>

#include "setup_run.h"
#include "support/workdir.h"

namespace {

struct Speaking {
    const char* language;
    QStringList arguments;
    bool password;  // POS_ADMIN_PASSWORD set
    int exitCode;
    const char* said;  // on standard output for 0, else on standard error
};
void PrintTo(const Speaking& c, std::ostream* os) {
    *os << c.language << " " << c.arguments.join(' ').toStdString();
}

class SetupLanguage : public testing::TestWithParam<Speaking> {};

TEST_P(SetupLanguage, SaysItInTheLanguageWithTheSameExitCode) {
    support::WorkDir dir(support::WorkDir::Database::None);
    // A second run of a creation finds the first one's file.
    if (GetParam().arguments.contains(QStringLiteral("again.db"))) {
        ASSERT_EQ(support::setup({QStringLiteral("--db"), QStringLiteral("again.db")}).exitCode, 0);
    }
    qputenv("POS_LANGUAGE", GetParam().language);
    const support::SetupRun run = support::setup(
        GetParam().arguments, GetParam().password ? QStringLiteral("first admin pw") : QString());
    qunsetenv("POS_LANGUAGE");
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err.toStdString();
    const QString& said = GetParam().exitCode == 0 ? run.out : run.err;
    EXPECT_TRUE(said.contains(QString::fromUtf8(GetParam().said))) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, SetupLanguage,
    testing::Values(
        Speaking{"de",
                 {"--db", "made.db", "--demo"},
                 true,
                 0,
                 "made.db mit dem Administrator 'admin' und einem Demo-Katalog angelegt.\n"},
        Speaking{"fr",
                 {"--db", "again.db"},
                 true,
                 1,
                 "pos_setup: again.db existe déjà ; il est laissé tel quel.\n"},
        Speaking{
            "es", {"--upgrade", "--db", "missing.db"}, true, 1, "pos_setup: missing.db no es un archivo.\n"},
        Speaking{"he", {"--db", "new.db"}, false, 1, "pos_setup: לא ניתנה סיסמת מנהל"},
        Speaking{"ar", {"--verify", "--db", "missing.db"}, true, 1, "pos_setup: missing.db ليس ملفًا.\n"},
        // Without a language, and with one the program does not speak, the English text as ever.
        Speaking{"", {"--upgrade", "--db", "missing.db"}, true, 1, "pos_setup: missing.db is not a file.\n"},
        Speaking{"xx",
                 {"--upgrade", "--db", "missing.db"},
                 true,
                 1,
                 "POS_LANGUAGE \"xx\" is not a language of this program: English is used\n"
                 "pos_setup: missing.db is not a file.\n"}));

}  // namespace
