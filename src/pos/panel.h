#pragma once

#include <QFont>
#include <QFrame>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

namespace pos {

// Fills a category or product panel with one button per caption; a click calls `onClick` with the
// caption's position while `receiver` lives. `measure` is a hidden button that sizes the captions.
//
// The buttons stand in a grid of cells, eight to a row, each with 5 pixels on every side and centred
// in its cell; a column is as wide as its widest button and a row as high as its highest. The panel
// keeps its size, so cells past its edges are cut off: only buttons that reach into the panel are
// made, the others could never be seen or pressed.
void fillPanel(QFrame* panel, QPushButton* measure, const std::vector<QString>& captions, const QFont& font,
               QObject* receiver, const std::function<void(std::size_t)>& onClick);

}  // namespace pos
