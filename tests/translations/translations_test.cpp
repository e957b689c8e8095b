// Every text marked for translation in src/ has a finished translation in every .ts file: lupdate
// brings a copy of each file up to date with the code, and the copy may hold no unfinished entry (a
// new text), no vanished one (a text gone from the code) and no translation that drops a %1 of its
// source.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete", or empty for a finished one
};

std::vector<Entry> readTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    QXmlStreamReader xml(&file);
    std::vector<Entry> entries;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entries.push_back({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source") && !entries.empty()) {
            entries.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !entries.empty()) {
            entries.back().type = xml.attributes().value(QLatin1String("type")).toString();
            entries.back().translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    if (xml.hasError()) throw std::runtime_error(path.toStdString() + ": " + xml.errorString().toStdString());
    return entries;
}

QStringList placeholders(const QString& text) {
    QStringList found;
    static const QRegularExpression pattern(QStringLiteral("%L?\\d+"));
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) found << match.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

class TranslationFile : public testing::TestWithParam<const char*> {};

TEST_P(TranslationFile, translatesEveryMarkedText) {
    const QString name = QStringLiteral("kestrova_%1.ts").arg(QLatin1String(GetParam()));
    const QDir root(QStringLiteral(POS_SOURCE_DIR));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(name);
    ASSERT_TRUE(QFile::copy(root.filePath(QStringLiteral("translations/") + name), copy));

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(POS_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   root.filePath(QStringLiteral("src")), QStringLiteral("-ts"), copy});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();

    const std::vector<Entry> entries = readTs(copy);
    EXPECT_FALSE(entries.empty());
    for (const Entry& entry : entries) {
        const std::string where = entry.context.toStdString() + ": \"" + entry.source.toStdString() + "\"";
        if (entry.type == QLatin1String("vanished") || entry.type == QLatin1String("obsolete")) {
            ADD_FAILURE() << where << " is no longer in the code: scripts/translations.sh removes it";
        } else if (!entry.type.isEmpty() || entry.translation.isEmpty()) {
            ADD_FAILURE() << where << " has no finished translation in " << name.toStdString()
                          << " (scripts/translations.sh, then translate it)";
        } else {
            EXPECT_EQ(placeholders(entry.translation), placeholders(entry.source)) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, testing::Values("de", "fr", "es", "ar", "he"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
