#include "tst_DesktopPlatform.h"

#include "platform/DesktopPlatform.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Puts an xdg-open of the test's own, which notes its argument and exits with the given
// status, alone on the PATH; -1 leaves no opener there at all.
class FakeOpener {
public:
    explicit FakeOpener(int exitStatus) : m_savedPath(qgetenv("PATH")) {
        if (exitStatus >= 0) {
            QFile script(m_folder.filePath(QStringLiteral("xdg-open")));
            if (script.open(QIODevice::WriteOnly)) {
                script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"${0%/*}/opened\"\nexit " +
                             QByteArray::number(exitStatus) + "\n");
                script.close();
                script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }
        }
        qputenv("PATH", QFile::encodeName(m_folder.path()));
    }
    ~FakeOpener() { qputenv("PATH", m_savedPath); }

    QString opened() const {
        QFile file(m_folder.filePath(QStringLiteral("opened")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_savedPath;
};

} // namespace

void TestDesktopPlatform::openerTellsWhetherTheDocumentOpened_data() {
    QTest::addColumn<int>("openerStatus");
    QTest::addColumn<bool>("documentExists");
    QTest::addColumn<bool>("opened");

    QTest::newRow("opened") << 0 << true << true;
    QTest::newRow("no application for the type") << 3 << true << false;
    QTest::newRow("the application failed") << 4 << true << false;
    QTest::newRow("no such document") << 0 << false << false;
    QTest::newRow("no opener at all") << -1 << true << false;
}

void TestDesktopPlatform::openerTellsWhetherTheDocumentOpened() {
    QFETCH(int, openerStatus);
    QFETCH(bool, documentExists);
    QFETCH(bool, opened);

    const FakeOpener opener(openerStatus);
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("Help.pdf"));
    if (documentExists) {
        QFile file(document);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    DesktopPlatform platform;
    QObject context;
    std::optional<bool> result;
    platform.openWithDesktop(document, &context, [&result](bool done) { result = done; });

    QTRY_VERIFY(result.has_value());
    QCOMPARE(*result, opened);
    // The opener gets the document only when there is one.
    QCOMPARE(opener.opened(), documentExists && openerStatus >= 0 ? document : QString());
}
