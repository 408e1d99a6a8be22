// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ControlAnswer.h"

#include "app/CommandLine.h"
#include "handover/ExitStatus.h"
#include "session/StatusReport.h"

namespace {

// Chooses the language and the wording in which a command's answer is printed. CallerLanguage
// looks variables up through the function it is given, and the overload without parameters passes
// in the process's environment. ControlAnswerText gets the language as a parameter and applies it
// to the status sentence and the message that nothing is armed.
Language LanguageOfLocaleName(const QString &name) {
    return name.startsWith(u"de") ? Language::German : Language::English;
}

} // namespace

Language CallerLanguage(const std::function<QString(const char *name)> &variable) {
    QString locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.isEmpty()) {
            break;
        }
    }
    const bool plainLocale =
        locale.isEmpty() || locale == u"C" || locale.startsWith(u"C.") || locale == u"POSIX";
    const QString languages = variable("LANGUAGE");
    // With LANG=de_DE.UTF-8, a LANGUAGE of fr:en skips fr and gives English; with LANG=C, LANGUAGE
    // is not consulted.
    if (!plainLocale && !languages.isEmpty()) {
        for (const QString &entry : languages.split(u':', Qt::SkipEmptyParts)) {
            if (entry.startsWith(u"de") || entry.startsWith(u"en")) {
                return LanguageOfLocaleName(entry);
            }
        }
        return Language::English;
    }
    return LanguageOfLocaleName(locale);
}

Language CallerLanguage() {
    return CallerLanguage([](const char *name) { return qEnvironmentVariable(name); });
}

QString ControlAnswerText(const CommandLineOptions &options, const QString &answer, int exitStatus,
                          Language language) {
    if (!options.control) {
        return answer;
    }
    if (*options.control == ControlCommand::Status) {
        // An answer that is no status report is passed on unchanged.
        if (const std::optional<StatusReport> report = StatusFromJson(answer)) {
            return options.json ? answer : StatusSentence(*report, language);
        }
        return answer;
    }
    if (exitStatus == ExitStatus::NothingArmed) {
        return TextTables::message(Msg::NothingArmed, language);
    }
    return answer;
}
