#include "ui/font_match.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QHash>
#include <QSet>
#include <memory>
#include <mutex>

namespace ui::look {

namespace {

// The installed families by their lower-case names, without a foundry's " [Foundry]" suffix.
const QSet<QString>& installed() {
    static const QSet<QString> names = [] {
        QSet<QString> set;
        const QStringList families = QFontDatabase::families();
        for (const QString& family : families) {
            const qsizetype foundry = family.indexOf(QLatin1String(" ["));
            set.insert((foundry < 0 ? family : family.left(foundry)).toLower());
        }
        return set;
    }();
    return names;
}

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// fontconfig's best match for the family name, with its configured aliases and defaults applied.
QString fontconfigMatch(const QString& family) {
    const Pattern pattern(FcPatternCreate());
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* matched = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &matched) != FcResultMatch) return family;
    return QString::fromUtf8(reinterpret_cast<const char*>(matched));
}

}  // namespace

QString installedFamily(const QString& family, const QStringList& standIns) {
    // The screens make their fonts on the GUI thread; the lock keeps a font made elsewhere safe.
    static std::mutex mutex;
    static QHash<QString, QString> resolved;
    const std::lock_guard lock(mutex);
    const auto known = resolved.constFind(family);
    if (known != resolved.constEnd()) return *known;
    QString drawn;
    if (installed().contains(family.toLower())) drawn = family;
    for (const QString& standIn : standIns)
        if (drawn.isEmpty() && installed().contains(standIn.toLower())) drawn = standIn;
    if (drawn.isEmpty()) drawn = fontconfigMatch(family);
    resolved.insert(family, drawn);
    return drawn;
}

QFont withInstalledFamily(QFont font) {
    font.setFamily(installedFamily(font.family()));
    return font;
}

}  // namespace ui::look
