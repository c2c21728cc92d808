// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/play_panel.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "ui/art/artwork.h"
#include "ui/widgets/accessible_reading.h"
#include "ui/widgets/buffered_surface.h"
#include "ui/widgets/counter_text.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/live_announcer.h"
#include "ui/widgets/notice_frame.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/window_labels.h"

namespace lumivorne {
namespace {

// The backdrop is painted at exactly this size, so it covers the whole fixed-size panel.
constexpr QSize kClientSize(400, 511);
constexpr int kTile = art::kTileSize;
// Counters are right-aligned to this x: a label 42 pixels wide is moved to x 338.
constexpr int kCounterRightEdge = 380;
const QColor kScoreYellow(255, 255, 128);

// The label takes the picture's size in logical pixels, so its size does not change with the
// device pixel ratio.
QLabel* AddPicture(QWidget* parent, const char* name, const QPixmap& picture, QPoint at) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(picture);
    label->setGeometry(QRect(at, picture.deviceIndependentSize().toSize()));
    return label;
}

// The two bands with the torn-paper field frame on them.
QPixmap Backdrop(qreal dpr) {
    // The pixmap is sized in device pixels, e.g. 800 by 1022 at ratio 2, then tagged with the
    // ratio so painting uses logical coordinates; the 600 by 551 background is clipped to 400 by
    // 511, and the frame drawn at x -6 loses its leftmost six columns.
    QPixmap picture(kClientSize * dpr);
    picture.setDevicePixelRatio(dpr);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, art::WindowBackground(dpr));
    painter.drawPixmap(-6, 0, art::FieldFrame(dpr));
    return picture;
}

}  // namespace

PlayPanel::PlayPanel(QWidget* parent)
    : QWidget(parent), dpr_(qApp->devicePixelRatio()), sheets_(dpr_), backdrop_(Backdrop(dpr_)) {
    // The captions are measured as they are made, so the stand-in fonts must be known first.
    InstallFontSubstitutes();
    setFixedSize(kClientSize);
    // paintEvent covers every pixel with the backdrop, so Qt need not clear the panel first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    //: The caption font's mixed capitals are its look: a translation keeps the style.
    AddCaption("lblGeneral(1)", tr("LEveL:"), {240, 32});
    AddCaption("lblGeneral(3)", tr("CoMBOs:"), {240, 56});
    AddCaption("lblGeneral(0)", tr("SCoRe:"), {240, 96});
    QLabel* next = AddCaption("lblGeneral(2)", tr("NeXT SeLECTioN:"), {240, 184});
    next->setWordWrap(true);
    next->setFixedSize(100, 29 + 8);  // two caption lines; the second needs the font's descent
    levelCounter_ = AddCounter("lblLevel", 32, Qt::white);
    combosCounter_ = AddCounter("lblCombos", 56, Qt::white);
    scoreCounter_ = AddCounter("lblScore", 96, kScoreYellow);

    // The 153 by 12 divider sits between the counters and the next-piece caption.
    divider_ = AddPicture(this, "Image3", art::Divider(dpr_), {232, 128});
    controlsPicture_ = AddPicture(this, "imgControls", art::ControlsPicture(dpr_), {228, 272});
    // A QLabel gives no click signal, so eventFilter watches it for the mouse release.
    controlsPicture_->installEventFilter(this);

    // The field buffer spans kColumns by kRows tiles and sits at (22, 32) in the panel.
    field_ = new BufferedSurface(QSize(kColumns * kTile, kRows * kTile), dpr_, this);
    field_->setObjectName(QStringLiteral("picGrid"));
    field_->move(22, 32);
    // StrongFocus lets the field take the keyboard from a click or from Tab, so its keys reach
    // onKey.
    field_->setFocusPolicy(Qt::StrongFocus);
    // The Qt key code is sent on unchanged; mapping it to the field's code is left to whoever
    // receives fieldKey.
    field_->onKey = [this](int qtKey) {
        // N is a screen reader's key, of no use to the game.
        if (qtKey == Qt::Key_N) {
            AnnounceNext();
            return;
        }
        emit fieldKey(qtKey);
    };

    // The preview is one tile wide and three tall, and it shows the no-entry picture until the
    // first DrawPreview.
    preview_ = new BufferedSurface(QSize(kTile, 3 * kTile), dpr_, this);
    preview_->setObjectName(QStringLiteral("picNext"));
    preview_->move(352, 150);
    {
        // The block ends the painter before anything else uses the preview's image.
        QPainter painter(&preview_->Image());
        painter.drawPixmap(0, 0, art::NoEntryPreview(dpr_));
    }

    // Both buttons share one face, and their 129 by 25 geometry matches its size.
    const QPixmap face = art::ButtonFace(dpr_);
    highscoresButton_ = new PictureButton(tr("Highscores"), face, this);
    highscoresButton_->setObjectName(QStringLiteral("cmdHighscores"));
    highscoresButton_->setGeometry(248, 432, 129, 25);
    connect(highscoresButton_, &QPushButton::clicked, this, &PlayPanel::highscoresClicked);
    gemSetButton_ = new PictureButton(tr("Pictures ON/OFF"), face, this);
    gemSetButton_->setObjectName(QStringLiteral("cmdToggleCircles"));
    gemSetButton_->setGeometry(248, 464, 129, 25);
    // The gem-set button stays disabled until ShowGameRunning reports a game in play.
    gemSetButton_->setEnabled(false);
    connect(gemSetButton_, &QPushButton::clicked, this, &PlayPanel::gemSetClicked);

    // The notice lies on the field, centred on its point (98, 218).
    noticeFrame_ = new NoticeFrame(field_);
    noticeFrame_->setObjectName(QStringLiteral("shpNotice"));
    noticeFrame_->setGeometry(24, 202, 149, 33);
    // Both labels are also children of the field, and AddNotice re-centres them on x 98: for
    // "Paused", 98 - 45/2 gives x 76.
    pausedNotice_ = AddNotice("lblPaused", tr("Paused"), {76, 211, 45, 15});
    gameOverNotice_ = AddNotice("lblGameover", tr("Game Over"), {66, 211, 65, 15});
    // Every part of the notice starts hidden; AddNotice already hid the labels, and ShowNotice
    // shows the ones it needs.
    noticeFrame_->hide();

    announcer_ = new LiveAnnouncer(this);
    DescribeParts();
    field_->setFocus();
}

// adjustSize runs after the font and text are set, so the label's size fits its text in the
// caption font.
QLabel* PlayPanel::AddCaption(const char* name, const QString& text, QPoint at) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(CaptionFont(12));
    SetTextColour(label, Qt::white);
    label->move(at);
    label->adjustSize();
    return label;
}

// Plain text keeps a counter's text from ever being read as rich text; ShowCounter then writes "0"
// and places the label against the right edge.
QLabel* PlayPanel::AddCounter(const char* name, int y, const QColor& colour) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(CaptionFont(12));
    label->setTextFormat(Qt::PlainText);
    SetTextColour(label, colour);
    label->move(kCounterRightEdge, y);
    ShowCounter(label, QStringLiteral("0"));
    return label;
}

QLabel* PlayPanel::AddNotice(const char* name, const QString& text, QRect place) {
    QFont noticeFont(QStringLiteral("Arial"), 9);
    noticeFont.setBold(true);
    auto* label = new QLabel(text, field_);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(noticeFont);
    SetTextColour(label, Qt::white);
    label->setAlignment(Qt::AlignCenter);
    // Wider than planned where the stand-in font needs it, still centred.
    const int width = std::max(place.width(), label->sizeHint().width());
    // The larger width keeps the centre at x 98: if "Game Over" needs 70 pixels instead of 65, the
    // label moves from x 66 to 63.
    label->setGeometry(98 - width / 2, place.y(), width, std::max(place.height(), label->sizeHint().height()));
    label->hide();
    return label;
}

// Counters keep their right edge and grow to the left. QLabel itself tells a listening screen
// reader that a new text changed the counter's name.
void PlayPanel::ShowCounter(QLabel* counter, const QString& text) {
    // The text is set and the label resized before it moves, so the move uses the new width.
    counter->setText(text);
    counter->adjustSize();
    counter->move(kCounterRightEdge - counter->width(), counter->y());
}

// Nothing is redrawn here; the other sheet appears once a draw reads sheets_ again.
void PlayPanel::ToggleGemSet() { sheets_.Toggle(); }

void PlayPanel::FocusField() { field_->setFocus(); }

QWidget& PlayPanel::Field() { return *field_; }

// The whole backdrop is drawn on each paint, whatever part needs repainting.
void PlayPanel::paintEvent(QPaintEvent*) { QPainter(this).drawPixmap(0, 0, backdrop_); }

// Only the release on the controls picture is consumed; presses and every other object's events
// pass on.
bool PlayPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == controlsPicture_ && event->type() == QEvent::MouseButtonRelease) {
        emit controlsPictureClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// sourceX is in logical pixels and is scaled to the sheet's device pixels: at ratio 2, a sourceX
// of 2·kTile reads from device x 4·kTile, taking a square 2·kTile wide.
void PlayPanel::CopyTile(QPainter& painter, const QPixmap& sheet, int sourceX, QPointF target) {
    painter.drawPixmap(QRectF(target, QSizeF(kTile, kTile)), sheet,
                       QRectF(sourceX * dpr_, 0, kTile * dpr_, kTile * dpr_));
}

void PlayPanel::DrawGrid(const Grid& grid, const Piece& current) {
    // A screen reader hears of the piece's colours and column, not of every row it falls.
    const bool sameColumn = current[0].X == falling_[0].X;
    const bool sameColours = std::equal(current.begin(), current.end(), falling_.begin(),
                                        [](const Block& a, const Block& b) { return a.Colour == b.Colour; });
    // spawning_ is set by DrawPreview and cleared here, so only the first grid drawn after a new
    // preview counts the piece as fresh.
    const bool fresh = std::exchange(spawning_, false);
    AnnouncePiece(current, fresh, !sameColumn, !sameColours);
    if (fresh) landedWithoutClear_ = false;
    // falling_ is replaced only after the comparisons above have read the old piece.
    falling_ = current;
    if (!sameColumn || !sameColours) AnnounceReadingChange(field_, QAccessible::DescriptionChanged);
    QPainter painter(&field_->Image());
    // Source mode replaces pixels instead of blending, so the black fill wipes the previous frame.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(0, 0, kColumns * kTile, kRows * kTile), Qt::black);
    // The piece first: a gem at rest on the same cell covers it.
    for (const Block& gem : current) {
        // Colour 0 is an empty block; colour c takes the tile at c - 1, so colour 3 reads from x
        // 2·kTile.
        if (gem.Colour > 0)
            CopyTile(painter, sheets_.FieldSheet(), kTile * (gem.Colour - 1), QPointF(kTile * gem.X, kTile * gem.Y));
    }
    // The grid is indexed column first, as grid[x][y].
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            const auto colour = grid[x][y];
            if (colour > 0)
                CopyTile(painter, sheets_.FieldSheet(), kTile * (colour - 1), QPointF(kTile * x, kTile * y));
        }
    }
    // Present, unlike PresentNow in DrawClearedCell, does not show the frame at once.
    field_->Present();
}

void PlayPanel::DrawPreview(const Piece& next) {
    QPainter painter(&preview_->Image());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < 3; ++i) {
        // The three blocks stack from the top, block i at y i·kTile.
        CopyTile(painter, sheets_.PreviewStrip(), kTile * (next[i].Colour - 1), QPointF(0, kTile * i));
    }
    preview_->Present();
    // The piece is kept so the N key can read it out, and spawning_ marks the next DrawGrid as a
    // fresh piece.
    next_ = next;
    nextShown_ = true;
    spawning_ = true;
    AnnounceReadingChange(preview_, QAccessible::DescriptionChanged);
}

// This flag stays set until DrawGrid next draws a fresh piece.
void PlayPanel::ShowLanding(const Piece&) { landedWithoutClear_ = true; }

void PlayPanel::DrawClearedCell(int x, int y, std::int16_t colour) {
    {
        QPainter painter(&field_->Image());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Cleared tiles follow the kColours normal tiles on the sheet: colour 1 uses tile index
        // kColours.
        CopyTile(painter, sheets_.FieldSheet(), kTile * (kColours + colour - 1), QPointF(kTile * x, kTile * y));
    }
    // Each cleared cell turns white the moment it is handled, not at the next pump.
    field_->PresentNow();
}

void PlayPanel::ShowScoreColour(ScoreColour colour) {
    // Bright shows the score in white; any other value shows it in its normal yellow.
    SetTextColour(scoreCounter_, colour == ScoreColour::Bright ? QColor(Qt::white) : kScoreYellow);
}

// Combos and score go through CounterText, while the level is shown as a plain number.
void PlayPanel::ShowCounters(std::int16_t level, std::int32_t combos, std::int32_t score) {
    ShowCounter(combosCounter_, CounterText(combos));
    ShowCounter(levelCounter_, QString::number(level));
    ShowCounter(scoreCounter_, CounterText(score));
    AnnounceCounters(level, combos, score);
}

void PlayPanel::ShowNotice(Notice notice) {
    noticeFrame_->setVisible(notice != Notice::None);
    pausedNotice_->setVisible(notice == Notice::Paused);
    gameOverNotice_->setVisible(notice == Notice::GameOver);
    // Visibility is refreshed on every call, but screen readers hear only when the notice changes.
    if (notice == notice_) return;
    notice_ = notice;
    AnnounceReadingChange(noticeFrame_, QAccessible::NameChanged);
    AnnounceReadingChange(field_, QAccessible::DescriptionChanged);
    AnnounceNotice();
}

void PlayPanel::ShowHighscoreRank(std::int16_t rank) { highscoreRank_ = rank; }

// The gem set can be switched exactly while a game is in progress, paused or not.
void PlayPanel::ShowGameRunning(bool running) {
    // A repeated state changes nothing and is not announced again.
    if (running == gameRunning_) return;
    gameRunning_ = running;
    gemSetButton_->setEnabled(running);
    AnnounceReadingChange(field_, QAccessible::DescriptionChanged);
}

}  // namespace lumivorne
