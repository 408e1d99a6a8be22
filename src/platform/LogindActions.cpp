// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/LogindActions.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>

namespace {

using namespace Qt::Literals::StringLiterals;

// Start-up and the action wait for the answers; a logind that takes longer counts as none.
constexpr int AnswerWaitMs = 2000;

QDBusMessage ManagerCall(const QString &method) {
    return QDBusMessage::createMethodCall(u"org.freedesktop.login1"_s, u"/org/freedesktop/login1"_s,
                                          u"org.freedesktop.login1.Manager"_s, method);
}

// Never empty, since the colon is always there: a caller can tell a failure by the text alone.
QString ErrorText(const QDBusError &error) {
    return error.name() + u": "_s + error.message();
}

} // namespace

// An empty id becomes "auto" here, once, so that GetSession and LockSession both name the same
// session.
LogindActions::LogindActions(const QDBusConnection &systemBus, const QString &sessionId)
    : m_bus(systemBus), m_sessionId(sessionId.isEmpty() ? u"auto"_s : sessionId) {}

Platform::SystemActionOffer LogindActions::offerOf(Platform::SystemAction action) {
    if (action == Platform::SystemAction::Suspend) {
        const QDBusReply<QString> answer =
            m_bus.call(ManagerCall(u"CanSuspend"_s), QDBus::Block, AnswerWaitMs);
        if (!answer.isValid()) {
            return {false, ErrorText(answer.error())};
        }
        // Any answer but "yes" declines: "challenge", say, would need the authentication dialog
        // that take() rules out, and gives the reason "CanSuspend: challenge".
        if (answer.value() != u"yes") {
            return {false, u"CanSuspend: "_s + answer.value()};
        }
        return {true, {}};
    }
    // For Lock, finding the session stands in for a permission query; the object path that comes
    // back is not used.
    QDBusMessage findSession = ManagerCall(u"GetSession"_s);
    findSession << m_sessionId;
    const QDBusReply<QDBusObjectPath> session = m_bus.call(findSession, QDBus::Block, AnswerWaitMs);
    if (!session.isValid()) {
        return {false,
                u"no login session of this user was found ("_s + ErrorText(session.error()) + u')'};
    }
    return {true, {}};
}

// Blocks the caller until logind replies or AnswerWaitMs has passed. It does not call offerOf()
// first, so a refusal shows only in the returned text.
QString LogindActions::take(Platform::SystemAction action) {
    QDBusMessage call;
    if (action == Platform::SystemAction::Suspend) {
        // Not interactive: nobody may be there to answer an authentication dialog.
        call = ManagerCall(u"Suspend"_s);
        call << false;
    } else {
        call = ManagerCall(u"LockSession"_s);
        call << m_sessionId;
    }
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, AnswerWaitMs);
    // A call that timed out or could not be sent also ends here, as Qt reports both as error
    // messages.
    if (reply.type() == QDBusMessage::ErrorMessage) {
        return reply.errorName() + u": "_s + reply.errorMessage();
    }
    return {};
}
