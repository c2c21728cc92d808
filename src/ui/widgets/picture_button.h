// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QPushButton>

namespace lumivorne {

// A button that shows the window's button face picture with its caption on it.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    PictureButton(const QString& caption, const QPixmap& face, QWidget* parent);

    // The plain part of the face, left of its stars, that the caption is centred in.
    QRect CaptionArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap face_;
};

}  // namespace lumivorne
