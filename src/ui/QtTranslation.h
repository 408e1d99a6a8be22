// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTranslator>

class Session;

// Qt's own words (the buttons of message boxes, the menus of text fields) in the session's
// language: Qt's translations are installed for German and taken away for English, at every
// change of the language. Where the system has none, they stay English.
class QtTranslation final : public QObject {
    Q_OBJECT
public:
    explicit QtTranslation(const Session &session, QObject *parent = nullptr);

private:
    void follow();

    const Session &m_session;
    QTranslator m_translator;
    bool m_installed = false;
};
