#include "ui/dialogs/AddWordTexts.h"
#include "ui/dialogs/Flows.h"
#include "ui/dialogs/Hourglass.h"
#include "vocabulary/AddWord.h"
#include "vocabulary/VocabularyFile.h"

namespace kavrel::dialogs {

void addWord(QWidget* main, Language language, const Vocabulary& vocabulary, Dialogs& dialogs) {
    const AddWordTexts& texts = addWordTexts(language);
    const QString answer = dialogs.input(main, texts.prompt, texts.title);
    if (answer.isEmpty()) return;  // Cancel, or OK on an empty field

    const CheckedWord word = checkNewWord(normaliseNewWord(answer), vocabulary);
    switch (word.check) {
        case WordCheck::Accepted:
            break;
        case WordCheck::AlreadyKnown:
            dialogs.message(main, checkMessage(language, word.check), MsgStyle::Information,
                            texts.doneTitle);
            return;
        case WordCheck::Unwritable:
            // The file could not carry the word as it is: better no word than
            // a changed one.
            dialogs.message(main, texts.failure, MsgStyle::Warning, texts.failureTitle);
            return;
        default:
            dialogs.message(main, checkMessage(language, word.check), MsgStyle::Information,
                            texts.ruleTitle);
            return;
    }
    const QString file = vocabularyFileName(language);
    if (!withHourglass(
            [&](const WhileWaiting& wait) { return addWordToFile(file, word.bytes, wait); })) {
        dialogs.message(main, texts.failure, MsgStyle::Warning, texts.failureTitle);
        return;
    }
    dialogs.message(main, texts.done, MsgStyle::Information, texts.doneTitle);
}

}  // namespace kavrel::dialogs
