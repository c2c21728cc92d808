#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "host/modal_loop.h"

namespace lumivorne::testing {

// Closing the main window ends every event loop, and each loop started later returns at once;
// a test that closed it lets the next tests run windows again with this.
inline void ForgetExitRequest() {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Acts on the next modal window as soon as it is open: clicks, types, reads, closes.
inline void WhenModalOpens(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
        QWidget* modal = ModalWindow();
        if (modal == nullptr || !modal->isVisible()) return;
        poll->deleteLater();
        poll->stop();
        act(modal);
    });
    poll->start(1);
}

}  // namespace lumivorne::testing
