#pragma once

#include "ui/TextTables.h"

#include <QString>

// Failures of the start-up files are told in both languages, since the language may not be
// known yet. A message box puts each language's text on a line of its own; the information
// list gets a more compact form.
enum class BilingualLayout { MessageBox, InfoLine };

// "English: ", the English text of the entry and the error number, then "Deutsch: ", the
// German text and the number again.
QString BilingualErrorText(Msg entry, int errorNumber, BilingualLayout layout);
