// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/new_highscore_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "host/message_box.h"
#include "ui/widgets/counter_text.h"
#include "ui/widgets/fonts.h"
#include "ui/windows/window_keys.h"

namespace lumivorne {

NewHighscoreDialog::NewHighscoreDialog(HighscoreTable& table, SoundEffects& audio, const HighscoreClaim& claim,
                                       QWidget* parent)
    : QDialog(parent), table_(table), audio_(audio), claim_(claim) {
    setObjectName(QStringLiteral("frmDialog"));
    KeepWindowKeys(this);
    setWindowTitle(tr("New Highscore!"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    setFixedSize(357, 164);
    // The window shows the rank only in its title line and the score nowhere.
    //: For a screen reader; %1 is the score, %2 the rank it reaches in the highscore list, 1 to 10.
    setAccessibleDescription(
        tr("Your score of %1 takes place %2 in the highscores.").arg(GroupedNumber(claim.Score)).arg(claim.Rank));

    titleLabel_ = new QLabel(tr("CoNGRaTuLATIONS!"), this);
    titleLabel_->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = CaptionFont(14);
    titleFont.setPointSizeF(14.25);
    titleLabel_->setFont(titleFont);
    titleLabel_->setAlignment(Qt::AlignCenter);
    titleLabel_->setGeometry(16, 24, 321, 25);
    // Read in plain words: a screen reader passes over a dialog's label of fewer than three, as
    // the title is in English.
    //: For a screen reader, the title in plain words; %1 is the rank reached, 1 to 10.
    titleLabel_->setAccessibleName(tr("Congratulations, place %1!").arg(claim.Rank));

    auto* prompt = new QLabel(
        tr("You have achieved a new highscore! Please enter your name in below to be added to the 'elite' list:"),
        this);
    prompt->setObjectName(QStringLiteral("lblPrompt"));
    prompt->setTextFormat(Qt::PlainText);
    prompt->setAlignment(Qt::AlignCenter);
    prompt->setWordWrap(true);
    prompt->setGeometry(16, 48, 321, 33);

    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(QStringLiteral("txtHighscoreName"));
    nameEdit_->setAlignment(Qt::AlignCenter);
    nameEdit_->setMaxLength(std::numeric_limits<int>::max());
    nameEdit_->setGeometry(16, 80, 321, 21);
    // The prompt above it is a whole sentence; a screen reader names the box briefly.
    nameEdit_->setAccessibleName(tr("Your name"));

    auto* cancelButton = new QPushButton(tr("No, Thanks!"), this);
    cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    cancelButton->setGeometry(72, 120, 105, 25);
    auto* continueButton = new QPushButton(tr("Continue"), this);
    continueButton->setObjectName(QStringLiteral("cmdContinue"));
    continueButton->setGeometry(184, 120, 105, 25);
    // Enter in the name box must not answer for the player; on a focused button it presses that one.
    for (QPushButton* button : {cancelButton, continueButton}) button->setAutoDefault(false);
    connect(continueButton, &QPushButton::clicked, this, &NewHighscoreDialog::Continue);
    connect(cancelButton, &QPushButton::clicked, this, &NewHighscoreDialog::NoThanks);

    setTabOrder(nameEdit_, continueButton);
    setTabOrder(continueButton, cancelButton);
    nameEdit_->setFocus();
}

void NewHighscoreDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        //: %1 is the rank reached in the highscore list, 1 to 10.
        titleLabel_->setText(tr("CoNGRaTuLATIONS #%1!").arg(claim_.Rank));
    }
    QDialog::changeEvent(event);
}

void NewHighscoreDialog::Continue() {
    const QString name = nameEdit_->text().trimmed();
    if (name.isEmpty()) {
        MessageBox(this, tr("You will need to enter a name before you continue."), MessageIcon::Information,
                   MessageButtons::Ok);
        return;
    }
    audio_.PlayEffect(Effect::Click);
    table_.StoreHighscore(name.toStdString(), claim_);
    close();
    emit highscoresWanted();
}

void NewHighscoreDialog::NoThanks() {
    audio_.PlayEffect(Effect::Click);
    close();
    emit highscoresWanted();
}

}  // namespace lumivorne
