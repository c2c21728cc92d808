// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/display_guard.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace lumivorne {
namespace {

// The category is copied into a QByteArray so the message can be sent out later with its category.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> held;

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The failed display connection ends here. One line goes to stderr and _Exit ends the process
    // with status 1 without running destructors.
    if (type == QtFatalMsg) {
        std::fputs(DisplayGuard::kNoDisplay, stderr);
        std::_Exit(1);
    }
    held.push_back({type, QByteArray(context.category), text});
}

}  // namespace

DisplayGuard::DisplayGuard() : previous_(qInstallMessageHandler(HoldBack)) {}

DisplayGuard::~DisplayGuard() {
    // The previous handler is restored first, so the replayed messages go to it and not back into
    // held.
    qInstallMessageHandler(previous_);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}

}  // namespace lumivorne
