// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/WindowTitles.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

#ifdef Q_OS_WIN

namespace {

// Called by EnumWindows for each top-level window, with the address of the hash to fill. It
// returns TRUE even for a window it skips, as FALSE would end the enumeration. Windows owned by
// another, as dialogs often are, are passed over.
BOOL CALLBACK TakeTitle(HWND window, LPARAM titles) {
    if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER)) {
        return TRUE;
    }
    // The size includes the closing null, so a title is cut after 511 characters.
    wchar_t text[512];
    const int length = GetWindowTextW(window, text, int(std::size(text)));
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    auto &byPid = *reinterpret_cast<QHash<qint64, QString> *>(titles);
    // The first titled window of a process wins. A window without a title takes no place, so a
    // later one can still supply it.
    if (length > 0 && pid != 0 && !byPid.contains(pid)) {
        byPid.insert(qint64(pid), QString::fromWCharArray(text, length));
    }
    return TRUE;
}

} // namespace

QHash<qint64, QString> WindowTitlesByProcess() {
    QHash<qint64, QString> titles;
    EnumWindows(TakeTitle, reinterpret_cast<LPARAM>(&titles));
    return titles;
}

#else

namespace {

struct FreeReply {
    // xcb hands out replies allocated with malloc, so they must go back through free(), not
    // delete.
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

// Looks the atom up without creating it (the 1 is only_if_exists): a name no client has used yet
// gives XCB_ATOM_NONE. Each call waits for its own answer from the server.
xcb_atom_t Atom(xcb_connection_t *connection, const char *name) {
    const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Only sends the question; PropertyBytes() later collects the answer by the cookie. The length
// counts units of four bytes, and 4096 * 4 is 16384.
xcb_get_property_cookie_t AskProperty(xcb_connection_t *connection, xcb_window_t window,
                                      xcb_atom_t property, xcb_atom_t type) {
    // Up to 16 KiB: a list of 4096 windows, or a title that long.
    return xcb_get_property(connection, 0, window, property, type, 0, 4096);
}

// The property's bytes, and its type where the one asked for was any.
QByteArray PropertyBytes(xcb_connection_t *connection, xcb_get_property_cookie_t cookie,
                         xcb_atom_t *type = nullptr) {
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    // No reply means an error, such as a window closed since the list was read; format 0 means the
    // window has no such property. Both give an empty array, so callers need to test only for
    // that.
    if (!reply || reply->format == 0) {
        return {};
    }
    if (type) {
        *type = reply->type;
    }
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

} // namespace

QHash<qint64, QString> WindowTitlesByProcess() {
    QHash<qint64, QString> titles;
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return titles;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t clientList = Atom(connection, "_NET_CLIENT_LIST");
    const xcb_atom_t pidAtom = Atom(connection, "_NET_WM_PID");
    const xcb_atom_t nameAtom = Atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    // These two atoms are indispensable. Without _NET_WM_NAME the search goes on, as WM_NAME may
    // still give a title.
    if (clientList == XCB_ATOM_NONE || pidAtom == XCB_ATOM_NONE) {
        return titles;
    }
    const QByteArray list =
        PropertyBytes(connection, AskProperty(connection, root, clientList, XCB_ATOM_WINDOW));
    // Window ids take four bytes each, so a reply of 12 bytes gives 3 windows. They are copied, as
    // the byte array promises no alignment for them.
    std::vector<xcb_window_t> windows(std::size_t(list.size()) / sizeof(xcb_window_t));
    std::memcpy(windows.data(), list.constData(), windows.size() * sizeof(xcb_window_t));
    // Every question first, then the answers: one round trip to the server, not one a window.
    struct Asked {
        xcb_get_property_cookie_t pid, name, plainName;
    };
    std::vector<Asked> asked;
    asked.reserve(windows.size());
    for (const xcb_window_t window : windows) {
        asked.push_back(
            {AskProperty(connection, window, pidAtom, XCB_ATOM_CARDINAL),
             AskProperty(connection, window, nameAtom, utf8),
             AskProperty(connection, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY)});
    }
    for (const Asked &each : asked) {
        // All three answers are collected before a window can be skipped, since an answer nobody
        // fetches would stay queued in the connection, which belongs to Qt and lives on.
        const QByteArray pidBytes = PropertyBytes(connection, each.pid);
        const QByteArray name = PropertyBytes(connection, each.name);
        // The old title is Latin-1, or UTF-8 where a client says so.
        xcb_atom_t plainType = XCB_ATOM_NONE;
        const QByteArray plainName = PropertyBytes(connection, each.plainName, &plainType);
        // A window that does not state its process cannot be assigned to one.
        if (pidBytes.size() < qsizetype(sizeof(quint32))) {
            continue;
        }
        quint32 pid = 0;
        std::memcpy(&pid, pidBytes.constData(), sizeof(pid));
        // The UTF-8 _NET_WM_NAME comes first, then WM_NAME decoded by its type. A WM_NAME of
        // another type gives no title rather than garbled text.
        const QString title = !name.isEmpty()                ? QString::fromUtf8(name)
                              : plainType == utf8            ? QString::fromUtf8(plainName)
                              : plainType == XCB_ATOM_STRING ? QString::fromLatin1(plainName)
                                                             : QString();
        // As the first title found for a process stays, the order of the client list decides
        // between several windows.
        if (!title.isEmpty() && !titles.contains(pid)) {
            titles.insert(qint64(pid), title);
        }
    }
    return titles;
}

#endif
