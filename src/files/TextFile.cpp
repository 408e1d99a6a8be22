// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/TextFile.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_WIN
#include <io.h>
#endif

namespace {

constexpr char CtrlZ = 0x1A;
constexpr QByteArrayView Utf8Mark("\xEF\xBB\xBF");
constexpr QByteArrayView Utf16LittleEndianMark("\xFF\xFE");
constexpr QByteArrayView Utf16BigEndianMark("\xFE\xFF");

#ifdef Q_OS_WIN
// The plain stat record holds a 32-bit size there.
using FileStatus = struct _stat64;
int StatusOf(int descriptor, FileStatus &status) {
    return ::_fstat64(descriptor, &status);
}

int OpenForReading(const QString &path) {
    // A wide path reaches names outside the ANSI code page; binary mode keeps every CR and
    // 0x1A byte for the decoder.
    return ::_wopen(path.toStdWString().c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}
#else
using FileStatus = struct stat;
int StatusOf(int descriptor, FileStatus &status) {
    return ::fstat(descriptor, &status);
}

int OpenForReading(const QString &path) {
    // Without O_NONBLOCK the open of a pipe would wait for a writer forever. A link is not
    // followed: the program's files are its own, not what a link makes of them.
    return ::open(QFile::encodeName(path).constData(),
                  O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
}
#endif

// Reads the whole file; returns 0, or the error number that keeps it from being read.
int ReadFileBytes(const QString &path, QByteArray &bytes) {
    const int descriptor = OpenForReading(path);
    if (descriptor < 0) {
        return errno;
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return EIO;
    }
    FileStatus status{};
    if (StatusOf(descriptor, status) != 0) {
        return errno;
    }
    if (S_ISDIR(status.st_mode)) {
        return EISDIR;
    }
    // A pipe or a device may never end; none of them is a text file of the program.
    if (!S_ISREG(status.st_mode)) {
        return EINVAL;
    }
    if (status.st_size > MaxTextFileBytes) {
        return EFBIG;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return EIO;
    }
    // The file may have grown since fstat.
    return bytes.size() > MaxTextFileBytes ? EFBIG : 0;
}

QString Decode(QStringDecoder::Encoding encoding, QByteArrayView bytes) {
    // Stateless: a sequence cut off at the end becomes a replacement character. A second
    // byte-order mark behind the one already taken off is text.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless |
                                         QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString DecodeText(QByteArrayView bytes) {
    if (bytes.startsWith(Utf8Mark)) {
        return Decode(QStringDecoder::Utf8, bytes.sliced(Utf8Mark.size()));
    }
    if (bytes.startsWith(Utf16LittleEndianMark)) {
        return Decode(QStringDecoder::Utf16LE, bytes.sliced(Utf16LittleEndianMark.size()));
    }
    // What follows Ctrl+Z is no part of the text and must not decide the encoding. The byte
    // 1A never occurs inside a multi-byte UTF-8 sequence, so the cut splits no character.
    const qsizetype ctrlZ = bytes.indexOf(CtrlZ);
    const QByteArrayView text = ctrlZ < 0 ? bytes : bytes.first(ctrlZ);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(text);
    // Anything else holds one byte per character, as single-byte editors save it.
    return utf8.hasError() ? QString::fromLatin1(text) : decoded;
}

} // namespace

int ReadText(const QString &path, QString &text) {
    QByteArray bytes;
    const int error = ReadFileBytes(path, bytes);
    if (error != 0) {
        return -error;
    }
    if (bytes.startsWith(Utf16BigEndianMark)) {
        return -EINVAL;
    }
    text = DecodeText(bytes);
    const qsizetype ctrlZ = text.indexOf(QChar(CtrlZ));
    if (ctrlZ >= 0) {
        text.truncate(ctrlZ);
    }
    return 0;
}

QList<QStringView> SplitTextLines(QStringView text) {
    QList<QStringView> lines;
    qsizetype start = 0;
    // A line end at the very end of the text opens no further line.
    while (start < text.size()) {
        const qsizetype lineFeed = text.indexOf(u'\n', start);
        if (lineFeed < 0) {
            // The last piece has no LF behind it, so a CR at its end is an ordinary character.
            lines.append(text.sliced(start));
            break;
        }
        // Only a CR that an LF follows belongs to the line end.
        const qsizetype end =
            lineFeed > start && text[lineFeed - 1] == u'\r' ? lineFeed - 1 : lineFeed;
        lines.append(text.sliced(start, end - start));
        start = lineFeed + 1;
    }
    return lines;
}

int ReadTextLines(const QString &path, QStringList &lines) {
    QString text;
    const int result = ReadText(path, text);
    if (result < 0) {
        return result;
    }
    const QList<QStringView> fileLines = SplitTextLines(text);
    lines.reserve(lines.size() + fileLines.size());
    for (const QStringView line : fileLines) {
        lines.append(line.toString());
    }
    return static_cast<int>(fileLines.size());
}

namespace {

// The bytes of a text file in the system's own form.
QByteArray SystemTextBytes(const QString &content) {
#ifdef Q_OS_WIN
    // Windows editors take UTF-8 for the ANSI code page unless the mark says otherwise, and
    // end their lines with CR LF.
    return Utf8Mark.toByteArray() +
           QString(content).replace(u'\n', QStringLiteral("\r\n")).toUtf8();
#else
    return content.toUtf8();
#endif
}

} // namespace

#ifdef Q_OS_WIN
int WriteTextFile(const QString &path, const QString &content) {
    QSaveFile file(path);
    // Why a step failed: the system's error number, when one was set. Qt's own refusal of a
    // folder in the file's place sets none.
    const auto failure = [&path] {
        if (errno != 0) {
            return errno;
        }
        return QFileInfo(path).isDir() ? EISDIR : EIO;
    };
    errno = 0;
    // Unbuffered, so that a short write (a full disk) shows in the count that write returns:
    // the commit would not notice a failed flush of the buffer and keep a cut-off file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return failure();
    }
    const QByteArray bytes = SystemTextBytes(content);
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int error = failure();
        file.cancelWriting();
        return error;
    }
    errno = 0;
    return file.commit() ? 0 : failure();
}
#else
int WriteTextFile(const QString &path, const QString &content) {
    // Written aside, made durable, and renamed into place: the name is replaced whole, whatever
    // held it. A link there is replaced, never written through, and one that leads nowhere
    // never makes its target. The name aside has the form of a save's leftover, which the next
    // start clears.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    errno = 0;
    if (!file.open()) {
        return errno != 0 ? errno : EIO;
    }
    const int descriptor = file.handle();
    // The file keeps the mode it had, but nobody else may write it; a new one is the user's.
    struct stat replaced {};
    if (::lstat(QFile::encodeName(path).constData(), &replaced) == 0 && S_ISREG(replaced.st_mode) &&
        replaced.st_uid == ::getuid()) {
        ::fchmod(descriptor, replaced.st_mode & 0755);
    }
    const QByteArray bytes = SystemTextBytes(content);
    // Written by the system's call itself, so that a short write (a full disk, a size limit)
    // gives its error number.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t count =
            ::write(descriptor, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return count < 0 ? errno : EIO;
        }
        done += count;
    }
    if (::fsync(descriptor) != 0) {
        return errno;
    }
    if (::rename(QFile::encodeName(file.fileName()).constData(),
                 QFile::encodeName(path).constData()) != 0) {
        return errno;
    }
    file.setAutoRemove(false);
    return 0;
}
#endif

int WriteNewTextFile(const QString &path, const QString &content) {
    // Written aside under a name of the form a save's leftover has, so that a crash leaves
    // nothing that the next start does not clear; then put in place only if the name is free.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    errno = 0;
    if (!file.open()) {
        return errno != 0 ? errno : EIO;
    }
    const QByteArray bytes = SystemTextBytes(content);
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        return errno != 0 ? errno : EIO;
    }
#ifdef Q_OS_WIN
    // Windows moves a file only to a name that nothing holds.
    if (!file.rename(path)) {
        return QFileInfo::exists(path) || QFileInfo(path).isSymLink() ? EEXIST : EIO;
    }
    file.setAutoRemove(false);
#else
    // A hard link is made only under a free name, whatever holds it otherwise: a file, a
    // folder or a link, even one that leads nowhere.
    if (::link(QFile::encodeName(file.fileName()).constData(),
               QFile::encodeName(path).constData()) != 0) {
        return errno;
    }
#endif
    return 0;
}

int ListFolderFiles(const QString &folder, const QString &suffix, QStringList &names) {
    names.clear();
    const bool anySuffix = suffix.endsWith(QStringLiteral(".*"));
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : entries) {
        if (name.size() > 4 && (anySuffix || name.endsWith(suffix, Qt::CaseSensitive))) {
            names.append(name);
        }
    }
    return static_cast<int>(names.size());
}
