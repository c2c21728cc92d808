// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

#include "core/highscore_table.h"
#include "core/sound_effects.h"

class QLabel;
class QPushButton;

namespace lumivorne {

class ReadableRows;

// frmHighscores: the ten entries of the table, with Reset and Close. Deleted when it closes.
class HighscoresWindow : public QDialog {
    Q_OBJECT
public:
    HighscoresWindow(HighscoreTable& table, SoundEffects& audio, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillHighscores();
    void ShowName(int index, const QString& name);
    QString RowReading(int index) const;
    void Reset();
    void CloseCommand();

    HighscoreTable& table_;
    SoundEffects& audio_;
    // The labels show the table as it stood when the window first appeared; coming back to the
    // window later never refills them.
    bool filled_ = false;
    std::array<QLabel*, HighscoreTable::kRanks> nameLabels_{};
    // The names whole, as a screen reader hears them; empty for a rank that holds no one.
    std::array<QString, HighscoreTable::kRanks> names_{};
    std::array<QLabel*, HighscoreTable::kRanks> scoreLabels_{};
    ReadableRows* rows_ = nullptr;
    QPushButton* resetButton_ = nullptr;
};

}  // namespace lumivorne
