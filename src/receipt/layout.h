#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

#include "printer/escpos.h"
#include "receipt/lines.h"

// The receipt drawn by the program with Qt's text layout and the screens' fonts, so every script is
// shaped as on screen. One layout serves the PDF page sent to CUPS and the 1-bit image sent to an
// ESC/POS printer.
namespace print {

struct Receipt {
    QStringList header;       // the store's name, address and licence; empty for none
    std::vector<Line> lines;  // the body: items in columns, lines of text as they stand
    QString footer;           // the date and time of printing
    bool markWidth = false;   // a ruler from edge to edge, for the printer's test page
    // Read from right to left (Arabic, Hebrew): an item's quantity at the right edge and its amount at
    // the left, and a line of text at the right edge.
    bool rightToLeft = false;
};

struct Style {
    int pixelSize = 24;  // the text's size in dots at 203 dpi (3 mm)
};

// The receipt on a white image `dots` wide (203 dpi), as tall as its content.
QImage drawImage(const Receipt& receipt, int dots, const Style& style = {});
// The same with the header that `header` gives in place of the receipt's own, asked for only once the
// rest of the receipt is laid out (a header still being read meanwhile); what it throws ends the drawing.
QImage drawImage(const Receipt& receipt, int dots, const Style& style,
                 const std::function<QStringList()>& header);

// The image in 1 bit a dot: dark dots (below half grey) are black.
escpos::Bitmap toBitmap(const QImage& image);

struct PdfPage {
    QByteArray document;
    double widthMm = 0;
    double heightMm = 0;
};

// The receipt as a PDF document of one page `widthMm` wide and as long as its content.
PdfPage pdfDocument(const Receipt& receipt, int widthMm, const Style& style = {});

}  // namespace print
