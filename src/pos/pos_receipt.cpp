// Emptying the receipt box between bills.

#include <QPlainTextDocumentLayout>
#include <QTextDocument>
#include <QTimer>
#include <utility>

#include "pos/pos.h"

// Emptying the filled document in place frees the layout of every line of the bill while the press
// waits; the box shows the same once it has an empty document of the same settings, so the filled one
// is left to the event loop, and so is making the next spare.
void posClass::emptyReceipt() {
    if (!m_spareReceipt) makeSpareReceiptNow();
    QTextDocument* filled = txtReceipt->document();
    QTextDocument* spare = std::exchange(m_spareReceipt, nullptr);
    // Settings changed on the box since the spare was made (its font, on a font change) go with it.
    if (spare->defaultFont() != filled->defaultFont()) spare->setDefaultFont(filled->defaultFont());
    spare->setDocumentMargin(filled->documentMargin());
    spare->setDefaultTextOption(filled->defaultTextOption());
    spare->setUndoRedoEnabled(filled->isUndoRedoEnabled());
    spare->setMaximumBlockCount(filled->maximumBlockCount());
    spare->setUseDesignMetrics(filled->useDesignMetrics());
    // The box's text control owns its document and deletes the one it lets go of, so the filled one is
    // taken from it first.
    QObject* control = filled->parent();
    filled->setParent(nullptr);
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
    const QTextDocument* shown = txtReceipt->document();
    m_spareReceipt->setDefaultFont(shown->defaultFont());
    m_spareReceipt->setDocumentMargin(shown->documentMargin());
}
