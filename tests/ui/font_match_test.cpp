// A font whose named family the machine lacks is made with the family that draws it already
// resolved: it must draw every script exactly as the toolkit's own search from the name did.

#include "ui/font_match.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "ui/look.h"

namespace {

QImage drawn(const QString& text, const QFont& font) {
    QImage image(900, 80, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

// Latin, the scripts a shop may type in names, and the program's right-to-left translations.
const char* const kTexts[] = {"Log In as Employee 12.60 \xE2\x82\xAC",
                              "Молоко цельное",
                              "Ελαιόλαδο Κρήτης",
                              "تسجيل الدخول كموظف",
                              "לחם שיפון",
                              "मसाला चाय",
                              "ข้าวเหนียวมะม่วง",
                              "乌龙茶 绿茶 おにぎり 김치찌개",
                              "Pizza 🍕 Cola 🥤"};

TEST(InstalledFamily, DrawsEveryScriptAsTheToolkitsSearchFromTheName) {
    // The names the screens use; the toolkit searching from a name is given the same stand-ins as
    // substitutes, which it tries before the fonts fontconfig sorts for the name.
    struct Named {
        ui::look::Font font;
        QStringList substitutes;
    };
    const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const Named fonts[] = {{{"goudy old style", 15}, serif},
                           {{"Elephant", 30, true}, serif},
                           {{"Andalus", 15}, sans},
                           {{"Arial Rounded MT Bold", 15}, sans},
                           {{"times new roman", 15}, {}},
                           {{"times new roman", 11, true}, {}},
                           {{"arial", 10}, {}}};
    for (const Named& named : fonts) {
        const QString family = QString::fromLatin1(named.font.family);
        if (!named.substitutes.isEmpty()) QFont::insertSubstitutions(family, named.substitutes);
        QFont byName(family, named.font.pointSize);
        byName.setBold(named.font.bold);
        const QFont resolved = ui::look::font(named.font);
        for (const char* text : kTexts)
            EXPECT_EQ(drawn(QString::fromUtf8(text), resolved), drawn(QString::fromUtf8(text), byName))
                << named.font.family << " (" << QFontInfo(resolved).family().toStdString() << "): " << text;
    }
}

TEST(InstalledFamily, KeepsAnInstalledFamilyAndResolvesAMissingOneOnce) {
    EXPECT_EQ(ui::look::installedFamily(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
    const QString missing = QStringLiteral("No Such Family Anywhere");
    const QString first = ui::look::installedFamily(missing);
    EXPECT_NE(first, missing);
    EXPECT_EQ(QFontInfo(QFont(first)).family(), QFontInfo(QFont(missing)).family());
    EXPECT_EQ(ui::look::installedFamily(missing, {QStringLiteral("DejaVu Serif")}), first);
}

}  // namespace
