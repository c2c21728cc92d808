// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/highscores_window.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "host/message_box.h"
#include "ui/widgets/counter_text.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/readable_rows.h"
#include "ui/widgets/window_labels.h"
#include "ui/windows/window_keys.h"

namespace lumivorne {
namespace {

constexpr int kNameX = 64;
constexpr int kScoreX = 248;
constexpr int kNameWidth = 185;
// A long name is cut short this far before the score column, so the two never touch.
constexpr int kNameGap = 6;
const QColor kBestRowGreen(0, 128, 0);

int RowY(int index) { return 40 + 16 * index; }

QPushButton* AddButton(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    button->setFont(font);
    button->setGeometry(place);
    return button;
}

}  // namespace

HighscoresWindow::HighscoresWindow(HighscoreTable& table, SoundEffects& audio, QWidget* parent)
    : QDialog(parent), table_(table), audio_(audio) {
    setObjectName(QStringLiteral("frmHighscores"));
    KeepWindowKeys(this);
    setWindowTitle(tr("Highscores"));
    // No control box: Close is the way out.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(WindowFont());
    setFixedSize(357, 252);

    const QFont headerFont = UnderlinedFont(this);
    QList<QList<QLabel*>> rows;
    const struct {
        int index;
        const char* text;
        int x;
    } headers[] = {{2, QT_TR_NOOP("Pos."), 16}, {1, QT_TR_NOOP("Name:"), kNameX}, {0, QT_TR_NOOP("Score:"), kScoreX}};
    for (const auto& header : headers) {
        QLabel* label = PlaceLabel(this, QStringLiteral("lblHighscores(%1)").arg(header.index), tr(header.text),
                                   QRect(header.x, 16, 0, 0));
        label->setFont(headerFont);
        label->adjustSize();
    }

    for (int i = 0; i < HighscoreTable::kRanks; ++i) {
        QLabel* position =
            PlaceLabel(this, QStringLiteral("lblPosition(%1)").arg(i),
                       QStringLiteral("%1.").arg(i + 1, 2, 10, QLatin1Char('0')), QRect(16, RowY(i), 15, 14));
        nameLabels_[i] =
            PlaceLabel(this, QStringLiteral("lblNames(%1)").arg(i), QString(), QRect(kNameX, RowY(i), kNameWidth, 17));
        scoreLabels_[i] =
            PlaceLabel(this, QStringLiteral("lblScore(%1)").arg(i), QString(), QRect(kScoreX, RowY(i), 89, 17));
        // Top-aligned in their different heights, the three texts of a row share one baseline.
        for (QLabel* label : {position, nameLabels_[i], scoreLabels_[i]})
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (i == 0) {
            for (QLabel* label : {position, nameLabels_[0], scoreLabels_[0]}) SetTextColour(label, kBestRowGreen);
        }
        rows.append({position, nameLabels_[i], scoreLabels_[i]});
    }
    // A screen reader steps through the list a row at a time, not through thirty separate labels.
    rows_ = new ReadableRows(this, tr("Highscores"), rows, [this](int row) { return RowReading(row); });

    resetButton_ = AddButton(this, "cmdReset", tr("Reset"), QRect(16, 216, 89, 25));
    auto* closeButton = AddButton(this, "cmdClose", tr("Close"), QRect(256, 216, 89, 25));
    // Enter means Close unless Reset has the focus; Reset then takes the default button's frame
    // for that time, so only one button shows a frame.
    resetButton_->setAutoDefault(true);
    closeButton->setDefault(true);
    connect(resetButton_, &QPushButton::clicked, this, &HighscoresWindow::Reset);
    connect(closeButton, &QPushButton::clicked, this, &HighscoresWindow::CloseCommand);
    // The list first, so that a screen reader reads it as the window opens.
    rows_->Row(0)->setFocus();
}

// Filled on the first show rather than the first activation: a window manager may open the
// window without activating it, and the player must never see an unfilled list.
void HighscoresWindow::showEvent(QShowEvent* event) {
    if (!filled_) {
        FillHighscores();
        filled_ = true;
    }
    QDialog::showEvent(event);
}

void HighscoresWindow::FillHighscores() {
    for (int rank = 1; rank <= HighscoreTable::kRanks; ++rank) {
        const HighscoreEntry& entry = table_.Entry(rank);
        ShowName(rank - 1, QString::fromStdString(entry.Name));
        scoreLabels_[rank - 1]->setText(GroupedNumber(entry.Score));
    }
    if (table_.Entry(1).Name.empty()) resetButton_->setEnabled(false);
}

// The label shows as much of the name as fits, a dash for none; a screen reader hears it whole.
void HighscoresWindow::ShowName(int index, const QString& name) {
    names_[index] = name;
    QLabel* label = nameLabels_[index];
    label->setText(name.isEmpty() ? QStringLiteral("-")
                                  : label->fontMetrics().elidedText(name, Qt::ElideRight, kScoreX - kNameX - kNameGap));
}

QString HighscoresWindow::RowReading(int index) const {
    //: A row of the list for a screen reader when its rank holds no one; %1 is the rank, 1 to 10.
    if (names_[index].isEmpty()) return tr("%1. empty").arg(index + 1);
    //: A row of the list for a screen reader; %1 is the rank, 1 to 10, %2 the name, %3 the score.
    return tr("%1. %2, %3").arg(index + 1).arg(names_[index], scoreLabels_[index]->text());
}

void HighscoresWindow::Reset() {
    // The question pumps events: the program may end, and the list with it, before it is answered.
    QPointer<HighscoresWindow> self(this);
    const bool yes = MessageBox(this, tr("Are you sure you wish to clear all Highscores?"), MessageIcon::Question,
                                MessageButtons::YesNo);
    if (self == nullptr) return;
    if (yes) {
        for (int i = 0; i < HighscoreTable::kRanks; ++i) {
            ShowName(i, QString());
            scoreLabels_[i]->setText(QStringLiteral("0"));
        }
        table_.ClearHighscores();
        rows_->Reread();
    }
    resetButton_->setEnabled(false);
}

void HighscoresWindow::CloseCommand() {
    audio_.PlayEffect(Effect::Click);
    close();
}

}  // namespace lumivorne
