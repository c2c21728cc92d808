// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLocale>
#include <QTest>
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

// The default locale for the guard's life, then the one before it again, even when the test fails
// half-way: no test hands its locale to the next.
class ScopedLocale {
public:
    explicit ScopedLocale(QLocale::Language language, QLocale::Territory territory) {
        QLocale::setDefault(QLocale(language, territory));
    }
    ~ScopedLocale() { QLocale::setDefault(previous_); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QLocale previous_;
};

// Acts on the next modal window as soon as it is open: clicks, types, reads, closes. Deleting the
// returned watch calls it off.
inline QTimer* WhenModalOpens(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
        QWidget* modal = ModalWindow();
        if (modal == nullptr || !modal->isVisible()) return;
        poll->deleteLater();
        poll->stop();
        act(modal);
    });
    poll->start(1);
    return poll;
}

// The player picks an entry of a drop-down list from its open list, as with the mouse: the
// list reports the pick even when it is the entry already selected.
inline void PickFromList(QComboBox* list, int index) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    view->setCurrentIndex(view->model()->index(index, list->modelColumn(), list->rootModelIndex()));
    QTest::keyClick(view, Qt::Key_Return);
}

}  // namespace lumivorne::testing
