// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

class QWidget;

namespace lumivorne {

// The payment service's page for a donation to the game.
QUrl DonationUrl();

// Asks whether the player would like to donate and, on Yes, opens the page in the browser.
void AskForDonation(QWidget* parent);

}  // namespace lumivorne
