#pragma once

#include <QMainWindow>
#include <array>

#include "core/audio.h"
#include "core/board_view.h"
#include "core/game.h"
#include "core/windows.h"
#include "ui/tile_sheets.h"

class QLabel;
class QAction;

namespace lumivorne {

class BufferedSurface;
class NoticeFrame;
class PictureButton;

// frmMain: the play field, the preview, the counters, the notices and the menu bar, and the
// game they show.
class MainWindow : public QMainWindow, public BoardView, public Windows {
    Q_OBJECT
public:
    MainWindow(Host& host, Audio& audio, RunTables& tables);

    Game& CurrentGame() { return game_; }
    const TileSheets& Sheets() const { return sheets_; }

    // BoardView
    void DrawGrid(const Grid& grid, const Piece& current) override;
    void DrawPreview(const Piece& next) override;
    void DrawClearedCell(int x, int y, std::int16_t colour) override;
    void ShowScoreColour(ScoreColour colour) override;
    void ShowCounters(std::int16_t level, std::int32_t combos, std::int32_t score) override;
    void ShowNotice(Notice notice) override;
    void EnablePictureSetButton(bool enabled) override;

    // Windows: the highscore windows are not built yet; a finished game shows its notice only.
    void ShowHighscores(bool) override {}
    void ShowNewHighscoreDialog(const HighscoreClaim&) override {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void NewGameCommand();
    void ToggleCircles();
    QLabel* AddCaption(const char* name, const QString& text, QPoint at);
    QLabel* AddCounter(const char* name, int y, const QColor& colour);
    void ShowCounter(QLabel* counter, const QString& text);
    void CopyTile(QPainter& painter, const QPixmap& sheet, int sourceX, QPointF target);

    Audio& audio_;
    qreal dpr_;
    TileSheets sheets_;

    QWidget* backdrop_ = nullptr;
    BufferedSurface* picGrid_ = nullptr;
    BufferedSurface* picNext_ = nullptr;
    QLabel* lblLevel_ = nullptr;
    QLabel* lblCombos_ = nullptr;
    QLabel* lblScore_ = nullptr;
    NoticeFrame* shpNotice_ = nullptr;
    QLabel* lblPaused_ = nullptr;
    QLabel* lblGameover_ = nullptr;
    PictureButton* cmdHighscores_ = nullptr;
    PictureButton* cmdToggleCircles_ = nullptr;

    Game game_;
};

}  // namespace lumivorne
