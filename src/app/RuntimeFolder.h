#pragma once

#include <QString>

// Whether the folder is a real folder (no link) of this user's that no one else may write into.
bool IsPrivateFolder(const QString &path);

// Where the lock and the hand-over channel of a working folder live: the desktop's runtime
// folder when it is private to the user, else a private folder in the user's cache, made when
// missing. Empty when neither can be had: the program then runs unguarded, and never puts its
// lock into a folder that others may write into or replace.
QString PrivateRuntimeFolder();
