// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "core/board_view.h"
#include "ui/art/tile_sheets.h"

class QLabel;

namespace lumivorne {

class BufferedSurface;
class LiveAnnouncer;
class NoticeFrame;
class PictureButton;

// The main window's whole client area as the game paints it: the backdrop, the field, the
// preview, the counters, the notice over the field, and the buttons and the controls picture
// beside them. What the player asks of it by clicking it reports as signals for the window.
class PlayPanel : public QWidget, public BoardView {
    Q_OBJECT
public:
    explicit PlayPanel(QWidget* parent);

    const TileSheets& Sheets() const { return sheets_; }
    void ToggleGemSet();
    // The keys go to the field.
    void FocusField();
    // The field's surface, where the game's keys arrive.
    QWidget& Field();

    // BoardView
    void DrawGrid(const Grid& grid, const Piece& current) override;
    void DrawPreview(const Piece& next) override;
    void ShowLanding(const Piece& landed) override;
    void DrawClearedCell(int x, int y, std::int16_t colour) override;
    void ShowScoreColour(ScoreColour colour) override;
    void ShowCounters(std::int16_t level, std::int32_t combos, std::int32_t score) override;
    void ShowNotice(Notice notice) override;
    void ShowHighscoreRank(std::int16_t rank) override;
    void ShowGameRunning(bool running) override;

signals:
    // A key pressed on the field, with Qt's key code.
    void fieldKey(int qtKey);
    void highscoresClicked();
    void gemSetClicked();
    void controlsPictureClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* AddCaption(const char* name, const QString& text, QPoint at);
    QLabel* AddCounter(const char* name, int y, const QColor& colour);
    QLabel* AddNotice(const char* name, const QString& text, QRect place);
    void ShowCounter(QLabel* counter, const QString& text);
    // How the painted parts read to a screen reader (play_panel_reading.cpp).
    void DescribeParts();
    QString FieldDescription() const;
    QString PreviewDescription() const;
    QString NoticeName() const;
    static bool Spawned(const Piece& piece);
    static QString FallingPieceReading(const Piece& piece);
    static QString ColoursReading(const Piece& piece);
    QString LevelReading() const;
    QString CombosReading() const;
    QString ScoreReading() const;
    // What a screen reader says as it happens (play_panel_announcements.cpp).
    void AnnouncePiece(const Piece& current, bool fresh, bool moved, bool cycled);
    void AnnounceNext();
    void AnnounceCounters(std::int16_t level, std::int32_t combos, std::int32_t score);
    void AnnounceNotice();
    void CopyTile(QPainter& painter, const QPixmap& sheet, int sourceX, QPointF target);

    qreal dpr_;
    TileSheets sheets_;
    QPixmap backdrop_;

    BufferedSurface* field_ = nullptr;
    BufferedSurface* preview_ = nullptr;
    QLabel* levelCounter_ = nullptr;
    QLabel* combosCounter_ = nullptr;
    QLabel* scoreCounter_ = nullptr;
    QLabel* divider_ = nullptr;
    NoticeFrame* noticeFrame_ = nullptr;
    QLabel* pausedNotice_ = nullptr;
    QLabel* gameOverNotice_ = nullptr;
    PictureButton* highscoresButton_ = nullptr;
    PictureButton* gemSetButton_ = nullptr;
    QLabel* controlsPicture_ = nullptr;

    // What the field and the preview show, kept for a screen reader.
    Notice notice_ = Notice::None;
    bool gameRunning_ = false;
    Piece falling_{};
    Piece next_{};
    bool nextShown_ = false;
    // A preview drawn means that the field's next draw shows the piece spawned with it.
    bool spawning_ = false;
    // The last piece came to rest, and no clear has been said since.
    bool landedWithoutClear_ = false;
    // Of the game that ended last: its place in the highscores, 0 for none.
    std::int16_t highscoreRank_ = 0;
    LiveAnnouncer* announcer_ = nullptr;
    // The counters as last shown, for what a clear brought.
    std::int16_t shownLevel_ = 0;
    std::int32_t shownCombos_ = 0;
    std::int32_t shownScore_ = 0;
};

}  // namespace lumivorne
