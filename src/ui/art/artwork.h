// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's artwork, painted in code.
//
// Every picture is painted at the device pixel ratio it will be shown at (the pixmap holds
// logical size * dpr real pixels and carries that ratio), never painted small and scaled up,
// so it stays sharp on a HiDPI screen. Tile edges fall on whole device pixels at dpr 1 and 2,
// which keeps tile copies seamless.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QString>

#include <array>

#include "core/types.h"

class QPainter;

namespace lumivorne::art {

// The window background's two bands; pictures that sit on a band use the same colour so they
// blend into it.
inline constexpr QColor kLightBand{153, 166, 197};
inline constexpr QColor kDarkBand{129, 145, 183};
// Last row of the light band; the dark band starts on the row below.
inline constexpr int kLightBandLastRow = 256;

inline constexpr int kTileSize = 32;

// Fill colour of gem colour 1..6 (red, blue, yellow, purple, green, orange); black otherwise.
QColor GemColour(int colour);

// 384 x 32, twelve tiles on black: tile k at x = 32(k - 1). Tiles 1..6 are the gems of colours
// 1..6 (with their white symbols in the Symbols set), tiles 7..12 the white disc of a gem being
// cleared, the same in both sets.
QPixmap FieldSheet(GemSet set, qreal dpr);

// 194 x 32: the six gems at x = 0, 32, .., 160 on the light band, so the preview blends into
// the window; the rightmost 2 px are band.
QPixmap PreviewStrip(GemSet set, qreal dpr);

// 32 x 96: the preview before the first piece, three no-entry signs on the light band.
QPixmap NoEntryPreview(qreal dpr);

// 600 x 551: the light band on rows 0..256, the dark band below.
QPixmap WindowBackground(qreal dpr);

// 250 x 513, shown at window (-6, 0): the two bands with a black page torn out of white paper,
// x 24..224, y 25..488 of the picture; the play field lies on the black.
QPixmap FieldFrame(qreal dpr);

// 153 x 12: white ornamental divider on the light band.
QPixmap Divider(qreal dpr);

// 160 x 137: the four arrow keys as an inverted T with their captions, on the dark band.
QPixmap ControlsPicture(qreal dpr);
// Where the controls picture's keys (up, left, down, right) and its three captions (left, right,
// faster, in the player's language) stand, each caption as the box its text covers.
struct ControlsLayout {
    QSizeF size;
    std::array<QRectF, 4> keys;
    QFont font;
    std::array<QString, 3> captions;
    std::array<QRectF, 3> captionBoxes;
};
ControlsLayout LayOutControls();

// 129 x 25: the light grey face of the window's buttons, with two outlined stars on the right.
QPixmap ButtonFace(qreal dpr);

// The window icon, a cluster of shiny gem balls, at the sizes the desktop's icon themes use.
inline constexpr std::array kWindowIconSizes{16, 24, 32, 48, 64, 128, 256};
QIcon WindowIcon();
// The same icon at one size: painted on `p` across (0, 0, size, size), or as an image. Small
// sizes get fewer, bigger balls.
void PaintWindowIcon(QPainter& p, int size);
QImage WindowIconImage(int size);

}  // namespace lumivorne::art
