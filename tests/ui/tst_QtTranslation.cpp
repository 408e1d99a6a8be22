// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DesktopPlatform.h"
#include "support/SessionHarness.h"
#include "support/TestMain.h"
#include "ui/QtTranslation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QTest>
#include <QTimer>

// Qt's own words follow the program's language.
class TestQtTranslation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void questionBoxButtonsSpeakTheLanguage();
};

namespace {

// The captions of the Yes and No buttons of the program's question box, read while it is open
// and then answered with No.
QStringList QuestionButtons() {
    QStringList captions;
    QTimer::singleShot(0, qApp, [&captions] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            captions << QStringLiteral("no box");
            return;
        }
        captions << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
        box->button(QMessageBox::No)->click();
    });
    DesktopPlatform platform;
    platform.askYesNo(QStringLiteral("End Vantorel anyway?"));
    return captions;
}

} // namespace

void TestQtTranslation::questionBoxButtonsSpeakTheLanguage() {
    SessionHarness harness;
    QtTranslation translation(*harness.session);
    QCOMPARE(QuestionButtons(), (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));

    harness.session->toggleLanguage();
    QCOMPARE(QuestionButtons(), (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));

    harness.session->toggleLanguage();
    QCOMPARE(QuestionButtons(), (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
}

VANTOREL_TEST_CLASS(TestQtTranslation)

#include "tst_QtTranslation.moc"
