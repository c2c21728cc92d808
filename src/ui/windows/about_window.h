// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "core/sound_effects.h"

namespace lumivorne {

// frmAbout: the borderless black box with the game's name, its notice and version. A click
// anywhere closes it.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(SoundEffects& audio, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    SoundEffects& audio_;
};

}  // namespace lumivorne
