#pragma once

#include <QByteArray>
#include <QString>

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
