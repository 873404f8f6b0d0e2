#pragma once
// The language file "Kavrel.ini": one line, "deutsch" or "english". It keeps
// the language from one run to the next. Reading and writing are silent:
// a failure only means the next start asks again.

#include <QString>
#include <optional>

#include "game/Language.h"

namespace kavrel {

// "Kavrel.ini": a bare name, so it lies in the working directory.
QString languageFileName();

// The language the file at `path` names: English when its first item (by the
// field rule of the text files) is exactly "english", German for any other
// item, even "English". Nothing when there is no file or no item (an empty
// file): then the language dialog asks. Only the file's first 64 KiB are
// read.
std::optional<Language> readLanguageFile(const QString& path);

// Replaces the file at `path` with "deutsch" or "english" and CR LF,
// atomically. False when that failed; the old file is then untouched.
bool writeLanguageFile(const QString& path, Language language);

}  // namespace kavrel
