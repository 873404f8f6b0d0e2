#pragma once
// What the main window takes from its surroundings. The program passes the
// real services; a test passes doubles and drives the real window offscreen.

#include <functional>
#include <optional>

#include "game/Language.h"
#include "game/Vocabulary.h"

class QDialog;

namespace kavrel {

class MessageBoxes;
class DocumentOpener;
class RandomSource;
class Sound;

namespace ui {

// The exit status of a run that ends because its vocabulary cannot be used:
// the file cannot be loaded, or its search index does not fit in memory.
inline constexpr int kVocabularyFailedStatus = 1;

struct MainWindowServices {
    // All four are required and must outlive the window.
    MessageBoxes* boxes = nullptr;     // message and input boxes
    RandomSource* random = nullptr;    // the letter draw
    Sound* sound = nullptr;            // "welldone.wav" after a find
    DocumentOpener* opener = nullptr;  // help documents and the homepage

    // Shows a dialog modally and returns when it has been closed.
    std::function<void(QDialog&)> showModal;
    // Ends the whole program at once with an exit status: 0 after the goodbye
    // box, kVocabularyFailedStatus after the fatal vocabulary box.
    std::function<void(int status)> endProgram;
    // Loads Qt's own German texts for standard buttons; called in German runs
    // once the language is settled, before the first message box.
    std::function<void()> loadGermanTranslations;
    // Loads the vocabulary of a language, nothing when it cannot be read;
    // the program reads it ahead (VocabularyPreload). Required.
    std::function<std::optional<Vocabulary>(Language)> loadVocabulary;
};

}  // namespace ui
}  // namespace kavrel
