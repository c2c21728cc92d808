// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/donation.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrlQuery>

#include "build_info.h"
#include "host/message_box.h"

namespace lumivorne {
namespace {

// Values the build may set to anything: encoded whole, so that a "+" or "&" in them stays text.
QString Encoded(const char* value) { return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(value))); }

}  // namespace

QUrl DonationUrl() {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("cmd"), QStringLiteral("_xclick"));
    query.addQueryItem(QStringLiteral("business"), Encoded(build::kDonationRecipient));
    query.addQueryItem(QStringLiteral("item_name"), Encoded(build::kDonationTitle));
    query.addQueryItem(QStringLiteral("no_shipping"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("cn"), QStringLiteral("Comments"));
    query.addQueryItem(QStringLiteral("tax"), QStringLiteral("0"));
    query.addQueryItem(QStringLiteral("currency_code"), QStringLiteral("AUD"));
    query.addQueryItem(QStringLiteral("lc"), QStringLiteral("AU"));
    // QUrl keeps these as "PP-DonationsBF" and "UTF-8": it always writes an unreserved character
    // such as the hyphen plainly, which names the same address.
    query.addQueryItem(QStringLiteral("bn"), QStringLiteral("PP%2dDonationsBF"));
    query.addQueryItem(QStringLiteral("charset"), QStringLiteral("UTF%2d8"));

    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QString::fromUtf8(build::kDonationHost));
    url.setPath(QStringLiteral("/cgi-bin/webscr"));
    url.setQuery(query);
    return url;
}

void AskForDonation(QWidget* parent) {
    const QString question = QCoreApplication::translate(
        "lumivorne::Donation",
        "We provide hours of free entertainment, and any donation you make at good will would be greatly "
        "appreciated!\r\n"
        "Would you like to be redirected to our PayPal website where you can choose a donation amount?");
    if (!MessageBox(parent, question, MessageIcon::Question, MessageButtons::YesNo)) return;
    // A browser that does not start is not the player's problem: the game carries on.
    QDesktopServices::openUrl(DonationUrl());
}

}  // namespace lumivorne
