/*
 * The donation link is an empty URL, and asking for a donation does nothing.
 */
#include "ui/donation.h"

namespace lumivorne {

QUrl DonationUrl() { return {}; }

void AskForDonation(QWidget*) {}

}  // namespace lumivorne
