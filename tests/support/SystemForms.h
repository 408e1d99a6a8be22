// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

// What the program runs and writes in each system's own form, as the tests expect it.

#ifdef Q_OS_WIN
inline const QString ShutdownCommandLine = QStringLiteral("shutdown /s /f");
inline const QString RebootCommandLine = QStringLiteral("shutdown /r /f");
#else
inline const QString ShutdownCommandLine = QStringLiteral("systemctl poweroff");
inline const QString RebootCommandLine = QStringLiteral("systemctl reboot");
#endif

// The bytes of a text file that the program writes: UTF-8 with LF line ends, on Windows with
// a byte-order mark and CR LF line ends.
inline QByteArray TextFileBytes(const QString &text) {
#ifdef Q_OS_WIN
    return QByteArray("\xEF\xBB\xBF") +
           QString(text).replace(u'\n', QStringLiteral("\r\n")).toUtf8();
#else
    return text.toUtf8();
#endif
}

// The text of a file that the program wrote; a file in another form gives a text that says so
// and matches no expected text.
inline QString WrittenText(const QByteArray &bytes) {
#ifdef Q_OS_WIN
    const QByteArray mark("\xEF\xBB\xBF");
    if (!bytes.startsWith(mark) || bytes.count('\n') != bytes.count("\r\n")) {
        return QStringLiteral("<not a Windows text file> ") + QString::fromUtf8(bytes);
    }
    return QString::fromUtf8(bytes.sliced(mark.size()))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#else
    return QString::fromUtf8(bytes);
#endif
}

// Why the permission bits that Qt sets would stop nothing here, or null when they would: the
// superuser passes them, and Windows has access lists instead of them.
inline const char *WhyPermissionBitsStopNothing() {
#ifdef Q_OS_WIN
    return "Windows has no permission bits: Qt's setPermissions only marks a file read-only";
#else
    return geteuid() == 0 ? "File permissions do not stop the superuser" : nullptr;
#endif
}

// Qt makes a shortcut file where it makes a symbolic link elsewhere, and the C library reads a
// shortcut as a file of its own.
inline constexpr const char *WindowsLinksAreShortcuts =
    "Qt's links on Windows are shortcut files, which only the desktop shell follows";

// Qt's file classes on Windows report a failure through the system's last error and leave the
// C library's error number unset, so a write failure there cannot say why.
inline constexpr const char *WindowsWritesGiveNoErrorNumber =
    "Qt's file classes on Windows set no C library error number for a failed write";
