// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/window_focus.h"

#include <QApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace lumivorne {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

bool PlayerIsHere() { return QGuiApplication::applicationState() == Qt::ApplicationActive; }

void ShowForward(QWidget& window) {
    const bool here = PlayerIsHere();
    // Mapped without this, a window manager may give a new window the keyboard by itself.
    window.setAttribute(Qt::WA_ShowWithoutActivating, !here);
    window.show();
    if (here) {
        window.raise();
        window.activateWindow();
    } else {
        QApplication::alert(&window);
    }
}

void MarkModal(QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    // Only X11 has the state; elsewhere (Wayland, offscreen) nothing to say.
    if (connection == nullptr) return;
    // Qt keeps the states it finds on the window when it maps it, and adds its own.
    const xcb_atom_t modal = Atom(connection, "_NET_WM_STATE_MODAL");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &modal);
}

}  // namespace lumivorne
