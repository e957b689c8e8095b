#include "ui/font_match.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>

#include <QApplication>
#include <QHash>
#include <QWidget>
#include <memory>
#include <mutex>

namespace ui::look {

namespace {

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

Pattern familyPattern(const QString& family) {
    Pattern pattern(FcPatternCreate());
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    return pattern;
}

// Whether fontconfig has a font of the family (names compared as fontconfig does, without case).
// The toolkit's own list is no answer: it also holds the generic names it gives fontconfig's
// aliases ("Serif", "Sans Serif", "Monospace"), which no font file draws.
bool installed(const QString& family) {
    const Pattern pattern = familyPattern(family);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern.get(), objects);
    const bool any = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    return any;
}

// fontconfig's best match for the family name, with its configured aliases and defaults applied.
QString fontconfigMatch(const QString& family) {
    const Pattern pattern = familyPattern(family);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* matched = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &matched) != FcResultMatch) return family;
    return QString::fromUtf8(reinterpret_cast<const char*>(matched));
}

}  // namespace

void startFontconfig() {
    static pthread_once_t once = PTHREAD_ONCE_INIT;
    pthread_once(&once, [] { FcInit(); });
}

QString installedFamily(const QString& family, const QStringList& standIns) {
    startFontconfig();
    // The screens make their fonts on the GUI thread; the lock keeps a font made elsewhere safe.
    static std::mutex mutex;
    static QHash<QString, QString> resolved;
    const std::lock_guard lock(mutex);
    const auto known = resolved.constFind(family);
    if (known != resolved.constEnd()) return *known;
    QString drawn;
    if (installed(family)) drawn = family;
    for (const QString& standIn : standIns)
        if (drawn.isEmpty() && installed(standIn)) drawn = standIn;
    if (drawn.isEmpty()) drawn = fontconfigMatch(family);
    resolved.insert(family, drawn);
    return drawn;
}

}  // namespace ui::look
