#pragma once

#include <QPushButton>

namespace ui::look {

// Draws the button flat in its palette's Button colour in every state, pressed and hovered alike;
// disabled, it keeps its colour and its text is half-way to the background. With `edge`, a one-pixel
// outline in the colour darkened frames it.
void paintFlat(QPushButton* button, bool edge);

}  // namespace ui::look
