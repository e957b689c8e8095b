#pragma once

#include <QFont>
#include <QFrame>
#include <QHash>
#include <QObject>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <cstddef>
#include <functional>
#include <map>
#include <vector>

namespace pos {

// A hidden button that sizes panel buttons: a caption's size is what a button with that caption and
// font asks for (its sizeHint), measured once per caption and font and remembered, since laying out
// a panel measures every caption of the category and a cashier opens the same categories all day.
// What is remembered is forgotten when the style or the application's fonts change, and once a font has more
// than `kRemembered` captions.
class MeasuringButton : public QPushButton {
  public:
    explicit MeasuringButton(QWidget* parent);
    // The captions that follow are measured in `font`.
    void measureIn(const QFont& font);
    QSize sizeOf(const QString& caption);

    static constexpr qsizetype kRemembered = 20000;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    std::map<QString, QHash<QString, QSize>> m_sizes;  // by QFont::key(), then by caption
    QHash<QString, QSize>* m_current = nullptr;        // the sizes in the font measured in
};

// Fills a category or product panel with one button per caption; a click calls `onClick` with the
// caption's position while `receiver` lives. `measure` sizes the captions.
//
// The buttons stand in a grid of cells, eight to a row, each with 5 pixels on every side and centred
// in its cell; a column is as wide as its widest button and a row as high as its highest. The panel
// keeps its size, so cells past its edges are cut off: only buttons that reach into the panel are
// made, the others could never be seen or pressed. The panel's buttons from before are used again for
// the new captions, in order, and those not needed are deleted, so the panel holds exactly the
// buttons of `captions` that it shows; no captions empty it.
void fillPanel(QFrame* panel, MeasuringButton* measure, const std::vector<QString>& captions,
               const QFont& font, QObject* receiver, const std::function<void(std::size_t)>& onClick);

}  // namespace pos
