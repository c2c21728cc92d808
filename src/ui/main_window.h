#pragma once

#include <QMainWindow>
#include <array>

#include "core/board_view.h"
#include "core/game.h"
#include "pad/pad_keys.h"
#include "sound/game_audio.h"
#include "ui/tile_sheets.h"
#include "ui/window_keeper.h"

class QLabel;
class QAction;

namespace lumivorne {

class BufferedSurface;
class NoticeFrame;
class PictureButton;

// frmMain: the play field, the preview, the counters, the notices and the menu bar, and the
// game they show.
class MainWindow : public QMainWindow, public BoardView {
    Q_OBJECT
public:
    MainWindow(Host& host, GameAudio& audio, RunTables& tables);

    Game& CurrentGame() { return game_; }
    WindowKeeper& Keeper() { return keeper_; }
    const TileSheets& Sheets() const { return sheets_; }

    // A gamepad's press: it acts only where the same key from the keyboard would.
    void PadKeyDown(PadKey key);

    // BoardView
    void DrawGrid(const Grid& grid, const Piece& current) override;
    void DrawPreview(const Piece& next) override;
    void DrawClearedCell(int x, int y, std::int16_t colour) override;
    void ShowScoreColour(ScoreColour colour) override;
    void ShowCounters(std::int16_t level, std::int32_t combos, std::int32_t score) override;
    void ShowNotice(Notice notice) override;
    void EnablePictureSetButton(bool enabled) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void NewGameCommand();
    void PauseCommand();
    void GiveKeysToField();
    // Pauses a running game, then shows the window until the player closes it.
    void OpenWithPause(QWidget* window);
    void OpenHighscoresWithPause();
    void OpenHighscoresWithoutPause();
    void ToggleCircles();
    QLabel* AddCaption(const char* name, const QString& text, QPoint at);
    QLabel* AddCounter(const char* name, int y, const QColor& colour);
    void ShowCounter(QLabel* counter, const QString& text);
    void CopyTile(QPainter& painter, const QPixmap& sheet, int sourceX, QPointF target);

    GameAudio& audio_;
    RunTables& tables_;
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
    QLabel* imgControls_ = nullptr;

    WindowKeeper keeper_;
    Game game_;
};

}  // namespace lumivorne
