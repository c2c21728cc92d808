// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/window_keeper.h"

#include <QWidget>
#include <algorithm>

#include "host/modal_loop.h"
#include "host/window_focus.h"
#include "ui/windows/highscores_window.h"
#include "ui/windows/new_highscore_dialog.h"
#include "ui/windows/window_placement.h"

namespace lumivorne {
namespace {

// Frame geometry includes the title bar and border, so overlap is judged on what the player
// actually sees.
std::vector<QRect> OpenFrames(const std::vector<NewHighscoreDialog*>& windows) {
    std::vector<QRect> frames;
    for (const QWidget* window : windows) frames.push_back(window->frameGeometry());
    return frames;
}

}  // namespace

WindowKeeper::WindowKeeper(QWidget& owner, HighscoreTable& table, SoundEffects& audio)
    : owner_(owner), table_(table), audio_(audio) {}

// The mask swaps only the window type for Tool and keeps the other hints the window set.
// adjustSize comes before CentreOnScreen so that centring measures the final frame.
void WindowKeeper::Prepare(QWidget* window) {
    // A tool window of the main window stays over it and out of the task bar.
    window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
    // Deletion on close is what lets list_ and the entries of dialogs_ turn null through QPointer.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->adjustSize();
    CentreOnScreen(*window, owner_);
}

void WindowKeeper::ShowModal(QWidget* window) {
    Prepare(window);
    RunModal(window);
}

void WindowKeeper::ShowHighscores(bool modal) {
    if (list_) list_->close();
    auto* list = new HighscoresWindow(table_, audio_, &owner_);
    list_ = list;
    if (modal) {
        ShowModal(list);
    } else {
        Prepare(list);
        ShowForward(*list);
    }
}

void WindowKeeper::ShowNewHighscoreDialog(const HighscoreClaim& claim) {
    auto* dialog = new NewHighscoreDialog(table_, audio_, claim, &owner_);
    // The dialog is the connection's context, so the connection ends with it; the lambda captures
    // this, so the keeper must outlive every dialog it opens.
    QObject::connect(dialog, &NewHighscoreDialog::highscoresWanted, dialog, [this] { ShowHighscores(false); });
    // Deleted dialogs are dropped first, so the vector does not grow with every finished game.
    std::erase_if(dialogs_, [](const QPointer<NewHighscoreDialog>& d) { return d.isNull(); });
    // The other frames are taken before the new dialog is added, so it never counts as its own
    // obstacle.
    const std::vector<QRect> others = OpenFrames(OpenDialogs());
    dialogs_.emplace_back(dialog);
    Prepare(dialog);
    const auto coversIt = [dialog](const QRect& other) { return other.intersects(dialog->frameGeometry()); };
    // A dialog that would overlap no open one keeps its centred place.
    if (std::any_of(others.begin(), others.end(), coversIt)) PlaceClearOf(*dialog, owner_, others);
    ShowForward(*dialog);
}

void WindowKeeper::CloseListAndMoveDialogsAside(const QWidget& field) {
    if (list_) list_->close();
    // The field must stay in sight; the rest of the main window only where the screen has room.
    std::vector<QRect> taken{QRect(field.mapToGlobal(QPoint(0, 0)), field.size())};
    // Each moved dialog joins taken, so later ones avoid it too. The owner's frame is passed only
    // as a preference, given up when no spot beside it fits.
    for (NewHighscoreDialog* dialog : OpenDialogs()) {
        PlaceClearOf(*dialog, owner_, taken, {owner_.frameGeometry()});
        taken.push_back(dialog->frameGeometry());
    }
}

// A list that has closed but awaits deletion is still non-null in list_, hence the visibility
// check.
HighscoresWindow* WindowKeeper::OpenHighscores() const { return list_ && list_->isVisible() ? list_.data() : nullptr; }

std::vector<NewHighscoreDialog*> WindowKeeper::OpenDialogs() const {
    std::vector<NewHighscoreDialog*> open;
    for (const auto& dialog : dialogs_) {
        if (dialog && dialog->isVisible()) open.push_back(dialog.data());
    }
    return open;
}

}  // namespace lumivorne
