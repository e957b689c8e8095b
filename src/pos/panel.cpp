#include "pos/panel.h"

#include <QEvent>
#include <algorithm>

namespace pos {

namespace {
constexpr int kColumns = 8;
constexpr int kPad = 5;
}  // namespace

MeasuringButton::MeasuringButton(QWidget* parent) : QPushButton(parent) {}

void MeasuringButton::measureIn(const QFont& font) {
    setFont(font);
    m_current = &m_sizes[font.key()];
}

QSize MeasuringButton::sizeOf(const QString& caption) {
    QHash<QString, QSize>& sizes = *m_current;
    if (const auto found = sizes.constFind(caption); found != sizes.cend()) return *found;
    if (sizes.size() >= kRemembered) sizes.clear();
    setText(caption);
    const QSize size = sizeHint();
    sizes.insert(caption, size);
    return size;
}

void MeasuringButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::ApplicationFontChange)
        for (auto& [font, sizes] : m_sizes) sizes.clear();
    QPushButton::changeEvent(event);
}

void fillPanel(QFrame* panel, MeasuringButton* measure, const std::vector<QString>& captions,
               const QFont& font, QObject* receiver, const std::function<void(std::size_t)>& onClick) {
    // The column widths depend on every caption, so all are measured.
    measure->measureIn(font);
    const int count = static_cast<int>(captions.size());
    std::vector<QSize> sizes;
    sizes.reserve(captions.size());
    const int rowCount = (count + kColumns - 1) / kColumns;
    std::vector<int> columnWidth(kColumns, 0);
    std::vector<int> rowHeight(static_cast<std::size_t>(rowCount), 0);
    for (int i = 0; i < count; ++i) {
        sizes.push_back(measure->sizeOf(captions[static_cast<std::size_t>(i)]));
        int& w = columnWidth[static_cast<std::size_t>(i % kColumns)];
        int& h = rowHeight[static_cast<std::size_t>(i / kColumns)];
        w = std::max(w, sizes.back().width() + 2 * kPad);
        h = std::max(h, sizes.back().height() + 2 * kPad);
    }

    // The buttons of the last filling are used again, in order, with their new captions and places:
    // making and polishing new ones, and drawing their first frames, costs more than the whole read
    // of a category. Those left over go.
    const QList<QPushButton*> previous = panel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    qsizetype used = 0;
    const auto nextButton = [&](const QString& caption) {
        if (used < previous.size()) {
            QPushButton* button = previous[used++];
            QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
            button->setText(caption);
            return button;
        }
        auto* button = new QPushButton(caption, panel);
        ++used;
        return button;
    };
    const int border = panel->frameWidth();
    int top = border;
    for (int r = 0; r < rowCount && top < panel->height(); ++r) {
        int left = border;
        for (int c = 0; c < kColumns && left < panel->width(); ++c) {
            const int i = r * kColumns + c;
            if (i >= count) break;
            const QSize size = sizes[static_cast<std::size_t>(i)];
            const int x = left + (columnWidth[static_cast<std::size_t>(c)] - size.width()) / 2;
            const int y = top + (rowHeight[static_cast<std::size_t>(r)] - size.height()) / 2;
            left += columnWidth[static_cast<std::size_t>(c)];
            if (x >= panel->width() || y >= panel->height()) continue;
            QPushButton* button = nextButton(captions[static_cast<std::size_t>(i)]);
            if (button->font() != font) button->setFont(font);
            button->setGeometry(x, y, size.width(), size.height());
            QObject::connect(button, &QPushButton::clicked, receiver,
                             [onClick, index = static_cast<std::size_t>(i)] { onClick(index); });
            button->show();
        }
        top += rowHeight[static_cast<std::size_t>(r)];
    }
    for (qsizetype i = used; i < previous.size(); ++i) delete previous[i];
}

}  // namespace pos
