// Names in every script a shop may type show as letters, not as empty boxes: for each font the
// widgets use, Qt's own layout of the name (the named family, its substitutes and the fallback
// families that fontconfig offers) gives every character a real glyph.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <string>
#include <vector>

#include "ui/look.h"

namespace {

// The fonts that show product, category, user and store names: the record screens' labels, fields,
// choice boxes and captions, the cashier's buttons and receipt, the dashboard and the login in
// Times, and the grids in the application's font.
std::vector<std::pair<const char*, QFont>> widgetFonts() {
    return {{"record", ui::look::font(ui::look::kRecordFont)},
            {"record caption", ui::look::font({"goudy old style", 12, true})},
            {"arial", ui::look::font({"arial", 10})},
            {"arial bold", ui::look::font({"arial", 12, true})},
            {"times new roman", ui::look::font({"times new roman", 15})},
            {"grid", QApplication::font()}};
}

// How many of the glyphs Qt lays out for `text` in `font` show as empty boxes: glyph 0 of a font, or
// any glyph of the stand-in engine Qt uses when no font at all serves a script, which has no
// character map and draws every glyph as a box.
int boxes(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun& run : runs) {
        const bool realFont = !run.rawFont().fontTable("cmap").isEmpty();
        for (quint32 glyph : run.glyphIndexes()) missing += !realFont || glyph == 0;
    }
    return runs.isEmpty() ? -1 : missing;
}

// The characters (grapheme clusters, so marks stay on their base) that show as boxes, as code points.
std::string boxedCharacters(const QString& text, const QFont& font) {
    std::string list;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end; (end = finder.toNextBoundary()) > 0; start = end) {
        const QString cluster = text.mid(start, end - start);
        if (boxes(cluster, font) == 0) continue;
        for (char32_t c : cluster.toUcs4()) list += QString::asprintf(" U+%04X", unsigned(c)).toStdString();
    }
    return list;
}

struct NameCase {
    const char* script;
    const char* name;  // UTF-8
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.script; }
};

class ScriptNames : public testing::TestWithParam<NameCase> {};

TEST_P(ScriptNames, EveryCharacterHasAGlyphInEveryWidgetFont) {
    const QString name = QString::fromUtf8(GetParam().name);
    for (const auto& [use, font] : widgetFonts())
        EXPECT_EQ(boxes(name, font), 0)
            << GetParam().name << " in the " << use << " font (" << QFontInfo(font).family().toStdString()
            << ") shows boxes for" << boxedCharacters(name, font);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptNames,
    testing::Values(NameCase{"Cyrillic", "Молоко цельное"}, NameCase{"Greek", "Ελαιόλαδο Κρήτης"},
                    NameCase{"Arabic", "قهوة عربية"}, NameCase{"Hebrew", "לחם שיפון"},
                    NameCase{"Devanagari", "मसाला चाय"}, NameCase{"Thai", "ข้าวเหนียวมะม่วง"},
                    NameCase{"Chinese", "乌龙茶 绿茶"}, NameCase{"Japanese", "おにぎり・抹茶ラテ"},
                    NameCase{"Korean", "김치찌개"}, NameCase{"Emoji", "Pizza 🍕 Cola 🥤"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.script); });

// Fonts added for other scripts leave Latin text in the faces the screens name or their stand-ins.
TEST(WidgetFonts, LatinTextKeepsTheLiberationStandIns) {
    const std::pair<const char*, const char*> fonts[] = {
        {"goudy old style", "Liberation Serif"}, {"Elephant", "Liberation Serif"},
        {"times new roman", "Liberation Serif"}, {"arial", "Liberation Sans"},
        {"Andalus", "Liberation Sans"},          {"Arial Rounded MT Bold", "Liberation Sans"}};
    for (const auto& [named, standIn] : fonts) {
        const QFont font = ui::look::font({named, 15});
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(standIn)) << named;
        EXPECT_EQ(boxes(QStringLiteral("Total: 12.60"), font), 0) << named;
    }
}

}  // namespace
