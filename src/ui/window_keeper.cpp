// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_keeper.h"

#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "ui/highscores_window.h"
#include "ui/new_highscore_dialog.h"
#include "ui/window_placement.h"
#include "host/modal_loop.h"

namespace lumivorne {

WindowKeeper::WindowKeeper(QWidget& owner, HighscoreTable& table, SoundEffects& audio)
    : owner_(owner), table_(table), audio_(audio) {}

void WindowKeeper::Prepare(QWidget* window) {
    // A tool window of the main window stays over it and out of the task bar.
    window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->adjustSize();
    CentreOnScreen(*window, owner_);
}

void WindowKeeper::ShowModal(QWidget* window) {
    Prepare(window);
    RunModal(window);
    // The keys go back to the main window without a click, whatever the window manager does;
    // deferred, so that it comes after any activation the closed window still has on the way.
    QTimer::singleShot(0, &owner_, [&owner = owner_] {
        if (owner.isVisible()) owner.activateWindow();
    });
}

void WindowKeeper::ShowModeless(QWidget* window) {
    Prepare(window);
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowKeeper::ShowHighscores(bool modal) {
    if (list_) list_->close();
    auto* list = new HighscoresWindow(table_, audio_, &owner_);
    list_ = list;
    if (modal) {
        ShowModal(list);
    } else {
        ShowModeless(list);
    }
}

void WindowKeeper::ShowNewHighscoreDialog(const HighscoreClaim& claim) {
    auto* dialog = new NewHighscoreDialog(table_, audio_, claim, &owner_);
    QObject::connect(dialog, &NewHighscoreDialog::highscoresWanted, dialog, [this] { ShowHighscores(false); });
    std::erase_if(dialogs_, [](const QPointer<NewHighscoreDialog>& d) { return d.isNull(); });
    dialogs_.emplace_back(dialog);
    ShowModeless(dialog);
}

HighscoresWindow* WindowKeeper::OpenHighscores() const { return list_ && list_->isVisible() ? list_.data() : nullptr; }

std::vector<NewHighscoreDialog*> WindowKeeper::OpenDialogs() const {
    std::vector<NewHighscoreDialog*> open;
    for (const auto& dialog : dialogs_) {
        if (dialog && dialog->isVisible()) open.push_back(dialog.data());
    }
    return open;
}

}  // namespace lumivorne
