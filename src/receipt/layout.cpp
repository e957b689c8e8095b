#include "receipt/layout.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "receipt/barcode.h"

namespace print {

namespace {

constexpr double kDotsPerMm = 203.0 / 25.4;

QFont receiptFont(const Style& style, bool bold = false) {
    QFont font;
    // Symbola ahead of the system's fallbacks: its emoji are outlines that survive a PDF page and a
    // 1-bit image, where a colour emoji font's bitmaps do not.
    font.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("Symbola")});
    font.setPixelSize(style.pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

// One paragraph placed on the page. Paragraphs of the same text, font, alignment and width share one
// layout (an item's "1 x" and its amount repeat down a receipt), laid out once and drawn at each place.
struct Block {
    std::shared_ptr<const QTextLayout> layout;
    QPointF at;
};

// What a paragraph's layout depends on: the page's fonts are its regular one and its bold one.
struct LaidKey {
    QString text;
    qreal width = 0;
    unsigned alignment = 0;
    bool bold = false;
    bool operator==(const LaidKey&) const = default;
};

size_t qHash(const LaidKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.width, key.alignment, key.bold);
}

struct Laid {
    std::shared_ptr<const QTextLayout> layout;
    qreal height = 0;
};

// Lays out header, text and footer for a line `width` dots wide on `device`, top to bottom. With a
// `lateHeader`, the rest is laid out first and the header asked for then: the page is laid out again
// from the top with it, finding every other paragraph's layout made, so it is the page that the
// header given at the start makes.
class Page {
  public:
    Page(const Receipt& receipt, int width, const Style& style, QPaintDevice* device,
         const std::function<QStringList()>& lateHeader = {})
        : m_width(width),
          m_margin(width / 48),
          m_device(device),
          m_font(receiptFont(style)),
          m_bold(receiptFont(style, true)),
          m_metrics(m_font, device),
          m_gap(style.pixelSize / 2),
          m_rightToLeft(receipt.rightToLeft) {
        if (!lateHeader) {
            lay(receipt.header, receipt);
            return;
        }
        lay({}, receipt);
        const QStringList header = lateHeader();
        m_y = 0;
        m_blocks.clear();
        m_bars.clear();
        lay(header, receipt);
    }

    int height() const { return static_cast<int>(m_y + 0.999); }

    void draw(QPainter& painter) const {
        painter.setPen(Qt::black);
        for (const Block& block : m_blocks) block.layout->draw(&painter, block.at);
        for (const QRectF& bar : m_bars) painter.fillRect(bar, Qt::black);
    }

  private:
    void lay(const QStringList& header, const Receipt& receipt) {
        // A field may hold several lines (an address typed over two).
        for (qsizetype i = 0; i < header.size(); ++i)
            for (const QString& line : header[i].split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                paragraph(line, i == 0 ? m_bold : m_font, Qt::AlignHCenter);
        if (!header.isEmpty()) m_y += m_gap;
        if (receipt.markWidth) ruler();
        for (const Line& line : receipt.lines) {
            if (line.item)
                item(line);
            else if (line.barcode)
                barcode(line.text);
            else
                paragraph(QString::fromStdString(line.text), m_font, lineAlignment(line.text));
        }
        if (!receipt.footer.isEmpty()) {
            m_y += m_gap;
            paragraph(receipt.footer, m_font, Qt::AlignHCenter);
        }
        m_y += m_gap;
    }

    int inner() const { return m_width - 2 * m_margin; }

    // A line of text starts at its natural edge; on a right-to-left receipt a line of left-to-right
    // text (a number, a hash) stands at the right edge as well.
    Qt::Alignment lineAlignment(const std::string& text) const {
        if (m_rightToLeft && !QString::fromStdString(text).isRightToLeft())
            return Qt::AlignRight | Qt::AlignAbsolute;
        return Qt::AlignLeft;
    }

    // A text laid out in `width` dots from `left`, at the current height; returns its height.
    // `font` is the page's m_font or m_bold.
    qreal place(const QString& text, const QFont& font, Qt::Alignment alignment, qreal left, qreal width) {
        const LaidKey key{text, width, alignment.toInt(), &font == &m_bold};
        if (const auto found = m_laid.constFind(key); found != m_laid.cend()) {
            m_blocks.push_back({found->layout, QPointF(left, m_y)});
            return found->height;
        }
        const Laid laid = layOut(text, font, alignment, width);
        m_laid.insert(key, laid);
        m_blocks.push_back({laid.layout, QPointF(left, m_y)});
        return laid.height;
    }

    Laid layOut(const QString& text, const QFont& font, Qt::Alignment alignment, qreal width) const {
        auto layout = std::make_shared<QTextLayout>(text, font, m_device);
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // A line keeps the direction of its text; Qt::AlignLeft is then its natural start.
        option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        qreal y = 0;
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        return {std::move(layout), y};
    }

    // The width of a text in the receipt's font; a receipt's quantities and amounts repeat.
    qreal advance(const QString& text) {
        if (const auto found = m_advances.constFind(text); found != m_advances.cend()) return *found;
        return *m_advances.insert(text, m_metrics.horizontalAdvance(text));
    }

    void paragraph(const QString& text, const QFont& font, Qt::Alignment alignment) {
        if (text.isEmpty()) {
            m_y += QFontMetricsF(font, m_device).height();
            return;
        }
        m_y += place(text, font, alignment, m_margin, inner());
    }

    // An item: the quantity ("1 x") at the left edge, the amount at the right, the name between them
    // in its own direction, so a right-to-left name cannot move the amount. A right-to-left receipt
    // mirrors the columns: the quantity at the right edge, the amount at the left, the name beside the
    // quantity.
    void item(const Line& line) {
        const QString quantity = QString::fromStdString(line.quantity) + QStringLiteral(" x");
        const QString name = QString::fromStdString(line.name);
        const QString amount = QString::fromStdString(line.amount);
        const qreal space = m_metrics.horizontalAdvance(QLatin1Char(' ')) * 2;
        const qreal quantityWidth = advance(quantity) + space;
        const qreal amountWidth = advance(amount) + space;
        const qreal nameWidth = inner() - quantityWidth - amountWidth;
        if (nameWidth < inner() / 4.0) {  // an amount too long for columns: the line as the box shows it
            const QString whole = quantity + QLatin1Char(' ') + name + QLatin1Char(' ') + amount;
            paragraph(whole, m_font, lineAlignment(whole.toStdString()));
            return;
        }
        const Qt::Alignment left = Qt::AlignLeft | Qt::AlignAbsolute;
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignAbsolute;
        const qreal far = m_margin + inner();
        qreal nameAt = m_margin + quantityWidth;
        if (m_rightToLeft) {
            place(quantity, m_font, right, far - quantityWidth, quantityWidth);
            place(amount, m_font, left, m_margin, amountWidth);
            nameAt = m_margin + amountWidth;
        } else {
            place(quantity, m_font, left, m_margin, quantityWidth);
            place(amount, m_font, right, far - amountWidth, amountWidth);
        }
        if (name.isEmpty())
            m_y += m_metrics.height();
        else
            m_y += place(name, m_font, m_rightToLeft ? right : Qt::AlignLeft, nameAt, nameWidth);
    }

    // A Code 128 symbol centred, each module a whole number of dots (at least 2, 0.25 mm) so no bar
    // blurs, with its quiet zones of ten modules and as tall as two lines of text.
    void barcode(const std::string& text) {
        const std::vector<bool> modules = code128(text);
        const int count = static_cast<int>(modules.size()) + 20;
        const int module = std::max(2, std::min(4, inner() / std::max(1, count)));
        const qreal tall = m_font.pixelSize() * 2.5;
        qreal x = m_margin + (inner() - static_cast<qreal>(module) * count) / 2 + 10 * module;
        x = std::max<qreal>(0, std::floor(x));
        m_y += m_gap / 2.0;
        for (std::size_t i = 0; i < modules.size();) {
            std::size_t end = i;
            while (end < modules.size() && modules[end] == modules[i]) ++end;
            if (modules[i])
                m_bars.append(QRectF(x + static_cast<qreal>(i) * module, std::floor(m_y),
                                     static_cast<qreal>(end - i) * module, tall));
            i = end;
        }
        m_y += tall + m_gap / 2.0;
    }

    // Bars at both edges of the printed width, joined by a line.
    void ruler() {
        const qreal thick = std::max(2, m_width / 192);
        const qreal tall = m_font.pixelSize();
        m_bars.append(QRectF(0, m_y, thick, tall));
        m_bars.append(QRectF(m_width - thick, m_y, thick, tall));
        m_bars.append(QRectF(0, m_y + tall / 2 - thick / 2, m_width, thick));
        m_y += tall + m_gap / 2.0;
    }

    int m_width;
    int m_margin;
    QPaintDevice* m_device;
    QFont m_font;
    QFont m_bold;
    QFontMetricsF m_metrics;  // of m_font on the device
    QHash<QString, qreal> m_advances;
    int m_gap;
    bool m_rightToLeft;
    qreal m_y = 0;
    std::vector<Block> m_blocks;
    QHash<LaidKey, Laid> m_laid;
    QList<QRectF> m_bars;
};

constexpr int dotsPerMetre() { return static_cast<int>(kDotsPerMm * 1000 + 0.5); }

}  // namespace

QImage drawImage(const Receipt& receipt, int dots, const Style& style) {
    return drawImage(receipt, dots, style, {});
}

QImage drawImage(const Receipt& receipt, int dots, const Style& style,
                 const std::function<QStringList()>& header) {
    QImage probe(1, 1, QImage::Format_Grayscale8);
    probe.setDotsPerMeterX(dotsPerMetre());
    probe.setDotsPerMeterY(dotsPerMetre());
    const Page page(receipt, dots, style, &probe, header);
    QImage image(dots, std::max(1, page.height()), QImage::Format_Grayscale8);
    image.setDotsPerMeterX(dotsPerMetre());
    image.setDotsPerMeterY(dotsPerMetre());
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    page.draw(painter);
    return image;
}

escpos::Bitmap toBitmap(const QImage& image) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    escpos::Bitmap bitmap;
    bitmap.width = grey.width();
    bitmap.height = grey.height();
    bitmap.bits.assign(static_cast<std::size_t>(bitmap.rowBytes()) * static_cast<std::size_t>(bitmap.height),
                       0);
    // Eight dots to a byte, the first the highest bit; a row's last byte may hold fewer.
    const int whole = bitmap.width / 8;
    for (int y = 0; y < bitmap.height; ++y) {
        const uchar* row = grey.constScanLine(y);
        std::uint8_t* out = bitmap.bits.data() + static_cast<std::ptrdiff_t>(y) * bitmap.rowBytes();
        for (int b = 0; b < whole; ++b) {
            const uchar* dots = row + static_cast<std::ptrdiff_t>(b) * 8;
            unsigned byte = 0;
            for (int k = 0; k < 8; ++k) byte |= static_cast<unsigned>(dots[k] < 128) << (7 - k);
            out[b] = static_cast<std::uint8_t>(byte);
        }
        for (int x = whole * 8; x < bitmap.width; ++x)
            if (row[x] < 128) out[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    return bitmap;
}

PdfPage pdfDocument(const Receipt& receipt, int widthMm, const Style& style) {
    PdfPage pdf;
    QBuffer buffer(&pdf.document);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(203);
    writer.setCreator(QStringLiteral("Kestrova POS"));
    const int dots = static_cast<int>(widthMm * kDotsPerMm + 0.5);
    const Page page(receipt, dots, style, &writer);
    pdf.widthMm = widthMm;
    pdf.heightMm = page.height() / kDotsPerMm;
    // QPageSize keeps sizes upright: a receipt shorter than it is wide is an upright page turned.
    const bool wide = pdf.widthMm > pdf.heightMm;
    const QSizeF upright = wide ? QSizeF(pdf.heightMm, pdf.widthMm) : QSizeF(pdf.widthMm, pdf.heightMm);
    writer.setPageLayout(QPageLayout(
        QPageSize(upright, QPageSize::Millimeter, QStringLiteral("Receipt"), QPageSize::ExactMatch),
        wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer)) throw std::runtime_error("cannot make the receipt's PDF page");
    page.draw(painter);
    if (!painter.end()) throw std::runtime_error("cannot make the receipt's PDF page");
    return pdf;
}

}  // namespace print
