#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include "host/modal_loop.h"
#include "ui/about_window.h"
#include "ui/artwork.h"
#include "ui/buffered_surface.h"
#include "ui/controls_window.h"
#include "ui/counter_text.h"
#include "ui/donation.h"
#include "ui/fonts.h"
#include "ui/how_to_play_window.h"
#include "ui/key_map.h"
#include "ui/notice_frame.h"
#include "ui/picture_button.h"
#include "ui/speed_levels_window.h"
#include "ui/window_labels.h"

namespace lumivorne {
namespace {

constexpr QSize kClientSize(400, 511);
constexpr int kTile = art::kTileSize;
constexpr int kCounterRightEdge = 380;
const QColor kScoreYellow(255, 255, 128);

// The window's own background: the two bands with the torn-paper field frame on them.
class Backdrop : public QWidget {
public:
    Backdrop(qreal dpr, QWidget* parent) : QWidget(parent), picture_(kClientSize * dpr) {
        picture_.setDevicePixelRatio(dpr);
        QPainter painter(&picture_);
        painter.drawPixmap(0, 0, art::WindowBackground(dpr));
        painter.drawPixmap(-6, 0, art::FieldFrame(dpr));
        setFixedSize(kClientSize);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, picture_); }

private:
    QPixmap picture_;
};

QLabel* AddPicture(QWidget* parent, const char* name, const QPixmap& picture, QPoint at) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(picture);
    label->setGeometry(QRect(at, picture.deviceIndependentSize().toSize()));
    return label;
}

}  // namespace

MainWindow::MainWindow(Host& host, GameAudio& audio, RunTables& tables)
    : audio_(audio),
      tables_(tables),
      dpr_(qApp->devicePixelRatio()),
      sheets_(dpr_),
      keeper_(*this, tables.HighscoreTable, audio),
      game_(host, *this, audio, keeper_, tables) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Lumivorne"));
    setWindowIcon(art::WindowIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    InstallFontSubstitutes();
    setFont(WindowFont());

    BuildControls();
    BuildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
    }

    game_.StartUp();
}

void MainWindow::BuildControls() {
    backdrop_ = new Backdrop(dpr_, this);
    setCentralWidget(backdrop_);

    AddCaption("lblGeneral(1)", QStringLiteral("LEveL:"), {240, 32});
    AddCaption("lblGeneral(3)", QStringLiteral("CoMBOs:"), {240, 56});
    AddCaption("lblGeneral(0)", QStringLiteral("SCoRe:"), {240, 96});
    QLabel* next = AddCaption("lblGeneral(2)", QStringLiteral("NeXT SeLECTioN:"), {240, 184});
    next->setWordWrap(true);
    next->setFixedSize(100, 29 + 8);  // two caption lines; the second needs the font's descent
    lblLevel_ = AddCounter("lblLevel", 32, Qt::white);
    lblCombos_ = AddCounter("lblCombos", 56, Qt::white);
    lblScore_ = AddCounter("lblScore", 96, kScoreYellow);

    AddPicture(backdrop_, "Image3", art::Divider(dpr_), {232, 128});
    imgControls_ = AddPicture(backdrop_, "imgControls", art::ControlsPicture(dpr_), {228, 272});
    imgControls_->installEventFilter(this);

    picGrid_ = new BufferedSurface(QSize(6 * kTile, 14 * kTile), dpr_, backdrop_);
    picGrid_->setObjectName(QStringLiteral("picGrid"));
    picGrid_->move(22, 32);
    picGrid_->setFocusPolicy(Qt::StrongFocus);
    picGrid_->onKey = [this](int qtKey) { game_.KeyDown(FieldKeyCode(qtKey)); };

    picNext_ = new BufferedSurface(QSize(kTile, 3 * kTile), dpr_, backdrop_);
    picNext_->setObjectName(QStringLiteral("picNext"));
    picNext_->move(352, 150);
    {
        QPainter painter(&picNext_->Image());
        painter.drawPixmap(0, 0, art::NoEntryPreview(dpr_));
    }

    const QPixmap face = art::ButtonFace(dpr_);
    cmdHighscores_ = new PictureButton(QStringLiteral("Highscores"), face, backdrop_);
    cmdHighscores_->setObjectName(QStringLiteral("cmdHighscores"));
    cmdHighscores_->setGeometry(248, 432, 129, 25);
    connect(cmdHighscores_, &QPushButton::clicked, this, &MainWindow::OpenHighscoresWithoutPause);
    cmdToggleCircles_ = new PictureButton(QStringLiteral("Pictures ON/OFF"), face, backdrop_);
    cmdToggleCircles_->setObjectName(QStringLiteral("cmdToggleCircles"));
    cmdToggleCircles_->setGeometry(248, 464, 129, 25);
    cmdToggleCircles_->setEnabled(false);
    connect(cmdToggleCircles_, &QPushButton::clicked, this, &MainWindow::ToggleCircles);

    // The notice lies on the field, centred on its point (98, 218).
    shpNotice_ = new NoticeFrame(picGrid_);
    shpNotice_->setObjectName(QStringLiteral("shpNotice"));
    shpNotice_->setGeometry(24, 202, 149, 33);
    QFont noticeFont(QStringLiteral("Arial"), 9);
    noticeFont.setBold(true);
    auto addNotice = [&](const char* name, const QString& text, QRect place) {
        auto* label = new QLabel(text, picGrid_);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(noticeFont);
        SetTextColour(label, Qt::white);
        label->setAlignment(Qt::AlignCenter);
        // Wider than planned where the stand-in font needs it, still centred.
        const int width = std::max(place.width(), label->sizeHint().width());
        label->setGeometry(98 - width / 2, place.y(), width, std::max(place.height(), label->sizeHint().height()));
        label->hide();
        return label;
    };
    lblPaused_ = addNotice("lblPaused", QStringLiteral("Paused"), {76, 211, 45, 15});
    lblGameover_ = addNotice("lblGameover", QStringLiteral("Game Over"), {66, 211, 65, 15});
    shpNotice_->hide();

    picGrid_->setFocus();
}

QLabel* MainWindow::AddCaption(const char* name, const QString& text, QPoint at) {
    auto* label = new QLabel(text, backdrop_);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(CaptionFont(12));
    SetTextColour(label, Qt::white);
    label->move(at);
    label->adjustSize();
    return label;
}

QLabel* MainWindow::AddCounter(const char* name, int y, const QColor& colour) {
    auto* label = new QLabel(backdrop_);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(CaptionFont(12));
    label->setTextFormat(Qt::PlainText);
    SetTextColour(label, colour);
    label->move(kCounterRightEdge, y);
    ShowCounter(label, QStringLiteral("0"));
    return label;
}

// Counters keep their right edge and grow to the left.
void MainWindow::ShowCounter(QLabel* counter, const QString& text) {
    counter->setText(text);
    counter->adjustSize();
    counter->move(kCounterRightEdge - counter->width(), counter->y());
}

void MainWindow::BuildMenus() {
    menuBar()->setObjectName(QStringLiteral("mnuBar"));
    QMenu* menu = nullptr;
    auto addMenu = [&](const char* name, const QString& caption) {
        menu = menuBar()->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        // Drop-down menus are windows of their own and would not inherit the bar's font.
        menu->setFont(font());
    };
    auto addItem = [&](const char* name, const QString& caption, QKeySequence shortcut, auto command) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    auto addLine = [&](const char* name) { menu->addSeparator()->setObjectName(QString::fromLatin1(name)); };
    auto addSwitch = [&](const char* name, const QString& caption, void (GameAudio::*toggle)(), bool (GameAudio::*isOn)() const) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        action->setChecked((audio_.*isOn)());
        connect(action, &QAction::triggered, this, [this, action, toggle, isOn] {
            (audio_.*toggle)();
            action->setChecked((audio_.*isOn)());
        });
    };

    addMenu("mnuGame", QStringLiteral("&Game"));
    addItem("mnuNewGame", QStringLiteral("&New Game          "), QKeySequence(Qt::Key_F2), &MainWindow::NewGameCommand);
    addItem("mnuPause", QStringLiteral("&Pause"), QKeySequence(Qt::Key_F3), &MainWindow::PauseCommand);
    addLine("mnuGameLine1");
    addItem("mnuHighscores", QStringLiteral("&Highscores"), {}, &MainWindow::OpenHighscoresWithPause);
    addLine("mnuGameLine2");
    addItem("mnuQuit", QStringLiteral("&Exit"), {}, &MainWindow::close);

    addMenu("mnuOptions", QStringLiteral("&Options"));
    addSwitch("mnuMusicOn", QStringLiteral("Music On"), &GameAudio::ToggleMusic, &GameAudio::MusicOn);
    addSwitch("mnuSoundOn", QStringLiteral("Sound On"), &GameAudio::ToggleSound, &GameAudio::SoundOn);
    addLine("mnuGameLine3");
    addItem("mnuAdjustSpeedLevels", QStringLiteral("Adjust Speed Levels  "), QKeySequence(Qt::Key_F11),
            [this] { OpenWithPause(new SpeedLevelsWindow(tables_.Speeds, this)); });

    addMenu("mnuHelp", QStringLiteral("&Help"));
    addItem("mnuHowToPlay", QStringLiteral("&How To Play   "), QKeySequence(Qt::Key_F1),
            [this] { OpenWithPause(new HowToPlayWindow(this)); });
    addItem("mnuControls", QStringLiteral("&Controls"), QKeySequence(Qt::Key_F12),
            [this] { OpenWithPause(new ControlsWindow(this)); });
    addLine("mnuGameLine4");
    addItem("mnuAbout", QStringLiteral("&About  "), {}, [this] { OpenWithPause(new AboutWindow(audio_, this)); });
    addLine("mnuGameLine5");
    addItem("mnuDonate", QStringLiteral("Make a Donation"), {}, [this] { AskForDonation(this); });
}

void MainWindow::NewGameCommand() {
    GiveKeysToField();
    audio_.StartGameMusic();
    game_.NewGame();
}

void MainWindow::PauseCommand() {
    game_.PauseCommand();
    const GameState& state = game_.State();
    if (state.GameOver == False && state.Paused == False) GiveKeysToField();
}

// A shortcut of this window also fires while one of its tool windows is active, and the keys
// would stay there: play that starts or resumes takes them to the field.
void MainWindow::GiveKeysToField() {
    activateWindow();
    picGrid_->setFocus();
}

void MainWindow::OpenWithPause(QWidget* window) {
    game_.PauseForWindow();
    keeper_.ShowModal(window);
}

void MainWindow::OpenHighscoresWithPause() {
    game_.PauseForWindow();
    keeper_.ShowHighscores(true);
}

// The button leaves the game running: it stands still while the list is open and goes on, with
// the keys on the field, as soon as the list closes.
void MainWindow::OpenHighscoresWithoutPause() {
    audio_.PlayEffect(Effect::Click);
    keeper_.ShowHighscores(true);
    picGrid_->setFocus();
}

void MainWindow::PadKeyDown(PadKey key) {
    // The window the keyboard types into; Qt's active window can lag behind it for tool windows.
    QWidget* front = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() != nullptr && top->windowHandle() == QGuiApplication::focusWindow()) front = top;
    }
    const int qtKey = QtKeyOf(key);
    if (qtKey == Qt::Key_F2) {
        // As the menu's shortcut: with this window or one of its tool windows in front, and no
        // modal window open.
        const bool tool = front != nullptr && front->windowType() == Qt::Tool && front->parentWidget() == this;
        if (TakesInput(this) && (front == this || tool)) findChild<QAction*>(QStringLiteral("mnuNewGame"))->trigger();
        return;
    }
    // As a game key: only the field takes it, when it has the keyboard and no menu is open.
    if (front != this || focusWidget() != picGrid_ || !TakesInput(picGrid_) || QApplication::activePopupWidget() != nullptr) return;
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QCoreApplication::sendEvent(picGrid_, &press);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgControls_ && event->type() == QEvent::MouseButtonRelease) {
        findChild<QAction*>(QStringLiteral("mnuControls"))->trigger();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Whatever the game is doing, it unwinds at once and the program ends.
    game_.Quit();
    QCoreApplication::exit(0);
    event->accept();
}

void MainWindow::ToggleCircles() {
    audio_.PlayEffect(Effect::Click);
    sheets_.Toggle();
    picGrid_->setFocus();
}

void MainWindow::CopyTile(QPainter& painter, const QPixmap& sheet, int sourceX, QPointF target) {
    painter.drawPixmap(QRectF(target, QSizeF(kTile, kTile)), sheet,
                       QRectF(sourceX * dpr_, 0, kTile * dpr_, kTile * dpr_));
}

void MainWindow::DrawGrid(const Grid& grid, const Piece& current) {
    QPainter painter(&picGrid_->Image());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(0, 0, 6 * kTile, 14 * kTile), Qt::black);
    // The piece first: a gem at rest on the same cell covers it.
    for (const Block& gem : current) {
        if (gem.Colour > 0) CopyTile(painter, sheets_.picGFX(), kTile * (gem.Colour - 1), QPointF(kTile * gem.X, kTile * gem.Y));
    }
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            const auto colour = grid[x][y];
            if (colour > 0) CopyTile(painter, sheets_.picGFX(), kTile * (colour - 1), QPointF(kTile * x, kTile * y));
        }
    }
    picGrid_->Present();
}

void MainWindow::DrawPreview(const Piece& next) {
    QPainter painter(&picNext_->Image());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < 3; ++i) {
        CopyTile(painter, sheets_.picNextImg(), kTile * (next[i].Colour - 1), QPointF(0, kTile * i));
    }
    picNext_->Present();
}

void MainWindow::DrawClearedCell(int x, int y, std::int16_t colour) {
    {
        QPainter painter(&picGrid_->Image());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        CopyTile(painter, sheets_.picGFX(), kTile * colour + 5 * kTile, QPointF(kTile * x, kTile * y));
    }
    // Each cleared cell turns white the moment it is handled, not at the next pump.
    picGrid_->PresentNow();
}

void MainWindow::ShowScoreColour(ScoreColour colour) {
    SetTextColour(lblScore_, colour == ScoreColour::Bright ? QColor(Qt::white) : kScoreYellow);
}

void MainWindow::ShowCounters(std::int16_t level, std::int32_t combos, std::int32_t score) {
    ShowCounter(lblCombos_, CounterText(combos));
    ShowCounter(lblLevel_, QString::number(level));
    ShowCounter(lblScore_, CounterText(score));
}

void MainWindow::ShowNotice(Notice notice) {
    shpNotice_->setVisible(notice != Notice::None);
    lblPaused_->setVisible(notice == Notice::Paused);
    lblGameover_->setVisible(notice == Notice::GameOver);
}

void MainWindow::EnablePictureSetButton(bool enabled) { cmdToggleCircles_->setEnabled(enabled); }

}  // namespace lumivorne
