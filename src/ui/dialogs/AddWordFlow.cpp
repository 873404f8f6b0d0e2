#include "ui/dialogs/AddWordTexts.h"
#include "ui/dialogs/Flows.h"
#include "ui/dialogs/Hourglass.h"
#include "vocabulary/AddWord.h"
#include "vocabulary/VocabularyFile.h"

namespace kavrel::dialogs {

void addWord(QWidget* main, Language language, const KnownWord& known, Dialogs& dialogs) {
    const AddWordTexts texts = addWordTexts(language);
    const QString answer = dialogs.input(main, texts.prompt, texts.title);
    if (answer.isEmpty()) return;  // Cancel, or OK on an empty field

    const CheckedWord word = checkNewWord(normaliseNewWord(answer), known);
    switch (word.check) {
        case WordCheck::Accepted:
            break;
        case WordCheck::AlreadyKnown:
            dialogs.message(main, checkMessage(language, word.check), BoxStyle::Information,
                            texts.doneTitle);
            return;
        default:
            dialogs.message(main, checkMessage(language, word.check), BoxStyle::Information,
                            texts.ruleTitle);
            return;
    }
    const QString file = vocabularyFileName(language);
    const AddWordResult added = withHourglass(
        [&](const WhileWaiting& wait) { return addWordToFile(file, word.bytes, wait); });
    switch (added) {
        case AddWordResult::Added:
            dialogs.message(main, texts.done, BoxStyle::Information, texts.doneTitle);
            return;
        case AddWordResult::AlreadyInFile:
            dialogs.message(main, checkMessage(language, WordCheck::AlreadyKnown),
                            BoxStyle::Information, texts.doneTitle);
            return;
        case AddWordResult::TooLarge:
            dialogs.message(main, texts.full, BoxStyle::Information, texts.ruleTitle);
            return;
        case AddWordResult::Failed:
            dialogs.message(main, texts.failure, BoxStyle::Warning, texts.failureTitle);
            return;
    }
}

}  // namespace kavrel::dialogs
