// Emptying the receipt box between bills.

#include <QPlainTextDocumentLayout>
#include <QTextDocument>
#include <QTimer>
#include <utility>

#include "pos/pos.h"

namespace {

// What the box's own document was given, so that the empty one lays out its lines as it did.
void copySettings(const QTextDocument& from, QTextDocument& to) {
    to.setDefaultFont(from.defaultFont());
    to.setDocumentMargin(from.documentMargin());
    to.setDefaultTextOption(from.defaultTextOption());
    to.setUndoRedoEnabled(from.isUndoRedoEnabled());
    to.setMaximumBlockCount(from.maximumBlockCount());
    to.setUseDesignMetrics(from.useDesignMetrics());
    to.setIndentWidth(from.indentWidth());
    to.setDefaultStyleSheet(from.defaultStyleSheet());
    to.setDefaultCursorMoveStyle(from.defaultCursorMoveStyle());
}

}  // namespace

// Emptying the filled document in place frees the layout of every line of the bill while the press
// waits; the box shows the same once it has an empty document of the same settings, so the filled one
// is left to the event loop, and so is making the next spare.
void posClass::emptyReceipt() {
    if (!m_spareReceipt) makeSpareReceiptNow();
    QTextDocument* filled = txtReceipt->document();
    QTextDocument* spare = std::exchange(m_spareReceipt, nullptr);
    // The box's font changed since the spare was made (on a font change): the settings go with it.
    if (spare->defaultFont() != filled->defaultFont() || spare->documentMargin() != filled->documentMargin())
        copySettings(*filled, *spare);
    // The box's text control owns its document and deletes the one it lets go of, so the filled one is
    // taken from it first (kept by the screen, which frees it if the event loop never does).
    QObject* control = filled->parent();
    filled->setParent(this);
    spare->setParent(control);
    txtReceipt->setDocument(spare);
    filled->deleteLater();
    makeSpareReceipt();
}

void posClass::makeSpareReceipt() {
    QTimer::singleShot(0, this, [this] {
        if (!m_spareReceipt) makeSpareReceiptNow();
    });
}

void posClass::makeSpareReceiptNow() {
    m_spareReceipt = new QTextDocument(this);
    m_spareReceipt->setDocumentLayout(new QPlainTextDocumentLayout(m_spareReceipt));
    copySettings(*txtReceipt->document(), *m_spareReceipt);
}
