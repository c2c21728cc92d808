// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/speed_levels_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "host/message_box.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/window_labels.h"
#include "ui/windows/speed_value.h"
#include "ui/windows/window_keys.h"

namespace lumivorne {
namespace {

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, QPoint at) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Neither button answers Enter in the text box: each acts only when it is clicked or has the focus.
    button->setAutoDefault(false);
    button->setGeometry(at.x(), at.y(), 97, 25);
    return button;
}

}  // namespace

SpeedLevelsWindow::SpeedLevelsWindow(Speeds& speeds, QWidget* parent) : QDialog(parent), speeds_(speeds) {
    setObjectName(QStringLiteral("frmAdjustSpeedLevels"));
    KeepWindowKeys(this);
    setWindowTitle(tr("Adjust Speed Levels"));
    setFont(WindowFont());
    setFixedSize(357, 154);

    PlaceLabel(this, "Label2", tr("Adjust Speed Levels:"), {16, 16, 0, 0})->setFont(UnderlinedFont(this));
    QLabel* levelCaption = PlaceLabel(this, "Label1", tr("Level:"), {16, 40, 0, 0});
    QLabel* speedCaption = PlaceLabel(this, "Label3", tr("Speed Value:"), {248, 40, 0, 0});
    PlaceLabel(this, "Label4", tr("NOTE: The smaller the value, the faster the speed."), {16, 88, 0, 0});

    levelBox_ = new QComboBox(this);
    levelBox_->setObjectName(QStringLiteral("cmbLevel"));
    levelBox_->setGeometry(16, 56, 209, 22);
    for (int level = 0; level < Speeds::kLevels; ++level) levelBox_->addItem(tr("Level %1").arg(level));

    speedEdit_ = new QLineEdit(this);
    speedEdit_->setObjectName(QStringLiteral("txtSpeedValue"));
    speedEdit_->setGeometry(248, 56, 97, 21);
    // The captions above the list and the box name them for a screen reader.
    levelCaption->setBuddy(levelBox_);
    speedCaption->setBuddy(speedEdit_);

    QPushButton* setDefaults = AddButton(this, "cmdSetDefaults_Speeds", tr("Set Defaults"), {16, 112});
    QPushButton* accept = AddButton(this, "cmdEdit_Speeds", tr("Accept"), {248, 112});
    setTabOrder(levelBox_, speedEdit_);
    setTabOrder(speedEdit_, accept);
    setTabOrder(accept, setDefaults);

    // Every pick, the level already selected included, shows the level's value.
    connect(levelBox_, &QComboBox::activated, this, &SpeedLevelsWindow::ShowLevel);
    connect(accept, &QPushButton::clicked, this, &SpeedLevelsWindow::Accept);
    connect(setDefaults, &QPushButton::clicked, this, &SpeedLevelsWindow::SetDefaults);

    // Opening selects level 0 and shows it like any pick.
    ShowLevel(levelBox_->currentIndex());
    levelBox_->setFocus();
}

// The list shows its focus frame from the start, as after Tab: this window is worked by keyboard.
// Showing a window forgets any keyboard use before, so it is set here.
void SpeedLevelsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void SpeedLevelsWindow::ShowLevel(int level) { speedEdit_->setText(QString::number(speeds_.Period(level))); }

void SpeedLevelsWindow::Accept() {
    const std::optional<std::int16_t> value = ParseSpeedValue(speedEdit_->text(), QLocale());
    if (!value) {
        MessageBox(this,
                   tr("An error has occured! Make sure you only enter numbers, not letters or any other characters."),
                   MessageIcon::Critical, MessageButtons::Ok);
        return;
    }
    speeds_.SetPeriod(levelBox_->currentIndex(), *value);
    MessageBox(this, tr("Speed value has been updated successfully!"), MessageIcon::Information, MessageButtons::Ok);
}

void SpeedLevelsWindow::SetDefaults() {
    speeds_.ResetToDefaults();
    MessageBox(this, tr("All speed values have been reset back to their default values."), MessageIcon::Information,
               MessageButtons::Ok);
}

}  // namespace lumivorne
