// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/UnknownAction.h"

using namespace Qt::Literals::StringLiterals;

// Builds the refusal: the name and the folder first, then the actions, one to a line.
QString UnknownActionText(const QString &actionName, const QString &folder,
                          const QStringList &actions, bool commandsFileThere) {
    // One arg call fills both places at once, so a "%2" inside the name stays as it is.
    QString refusal = u"--action: there is no action \"%1\" in %2. "_s.arg(actionName, folder);
    refusal += commandsFileThere ? u"Its actions are:"_s
                                 : u"It has no commands file yet; the actions of a new one are:"_s;
    for (const QString &name : actions) {
        refusal += u"\n  "_s + name;
    }
    return refusal;
}
