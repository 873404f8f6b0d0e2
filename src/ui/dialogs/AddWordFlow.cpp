/*
 * Asks for a new word, checks it and writes it into the vocabulary file of the running language.
 * Each outcome ends in one message box.
 */
#include "ui/dialogs/AddWordTexts.h"
#include "ui/dialogs/Flows.h"
#include "ui/dialogs/Hourglass.h"
#include "vocabulary/AddWord.h"
#include "vocabulary/VocabularyFile.h"

namespace kavrel::dialogs {

void addWord(QWidget* main, Language language, const KnownWord& known, MessageBoxes& boxes) {
    const AddWordTexts texts = addWordTexts(language);
    const QString answer = boxes.input(main, texts.prompt, texts.title);
    if (answer.isEmpty()) return;  // Cancel, or OK on an empty field

    // The word is normalised before it is checked, so the rules and the comparison with `known`
    // see the normalised form.
    const CheckedWord word = checkNewWord(normaliseNewWord(answer), known);
    switch (word.check) {
        case WordCheck::Accepted:
            break;
        case WordCheck::AlreadyKnown:
            // A known word gets the done title rather than the error title: nothing went wrong, it
            // is simply there already.
            boxes.message(main, checkMessage(language, word.check), BoxStyle::Information,
                          texts.doneTitle);
            return;
        default:
            boxes.message(main, checkMessage(language, word.check), BoxStyle::Information,
                          texts.ruleTitle);
            return;
    }
    // The file follows the language, so a German word goes only into the German vocabulary.
    const QString file = vocabularyFileName(language);
    const AddWordResult added = withHourglass(
        [&](const WhileWaiting& wait) { return addWordToFile(file, word.bytes, wait); });
    switch (added) {
        case AddWordResult::Added:
            boxes.message(main, texts.done, BoxStyle::Information, texts.doneTitle);
            return;
        case AddWordResult::AlreadyInFile:
            // The file can hold a word that `known` lacks, for example one added earlier in this
            // session, since the running vocabulary is not changed.
            boxes.message(main, checkMessage(language, WordCheck::AlreadyKnown),
                          BoxStyle::Information, texts.doneTitle);
            return;
        case AddWordResult::TooLarge:
            // Titled like the rule messages.
            boxes.message(main, texts.full, BoxStyle::Information, texts.ruleTitle);
            return;
        case AddWordResult::Failed:
            boxes.message(main, texts.failure, BoxStyle::Warning, texts.failureTitle);
            return;
    }
}

}  // namespace kavrel::dialogs
