// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace lumivorne {

// A drawing surface with a persistent off-screen image: drawing goes into the image, and the
// surface repaints from it whenever it is shown again, without asking the game.
class BufferedSurface : public QWidget {
    Q_OBJECT
public:
    BufferedSurface(QSize logicalSize, qreal dpr, QWidget* parent);

    // The off-screen image, at the screen's pixel ratio.
    QPixmap& Image() { return image_; }
    // Makes what was drawn visible: at the next event pump, or now.
    void Present() { update(); }
    void PresentNow() { repaint(); }

    // The surface's key presses, with Qt's key code.
    std::function<void(int qtKey)> onKey;

signals:
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap image_;
};

}  // namespace lumivorne
