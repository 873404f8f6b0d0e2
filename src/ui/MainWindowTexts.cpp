#include "ui/MainWindowTexts.h"

namespace kavrel::ui {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

const MainWindowCaptions& germanCaptions() {
    static const MainWindowCaptions captions{
        .rackFrame = QStringLiteral("Buchstabenauswahl"),
        .wordLengthFrame = QStringLiteral("minimale Wortlänge"),
        .minLength3Option = QStringLiteral("3  Buchstaben"),
        .minLength4Option = QStringLiteral("4  Buchstaben"),
        .wordsLabel = QStringLiteral("Worte:"),
        .lastWordsLabel = QStringLiteral("Letztes gefundenes Wort:"),
        .helpMenu = QStringLiteral("&Hilfe"),
        .optionsMenu = QStringLiteral("&Optionen"),
        .gameMenu = QStringLiteral("&Spiel"),
        .quitAction = QStringLiteral("Spiel &beenden"),
        .newGameAction = QStringLiteral("&Neues Spiel"),
        .clearTopTenAction = QStringLiteral("Top 10 &löschen"),
        .showTopTenAction = QStringLiteral("Top 10 &ansehen"),
        .level1Action = QStringLiteral("&3  Buchstaben"),
        .level2Action = QStringLiteral("&6  Buchstaben"),
        .level3Action = QStringLiteral("&9  Buchstaben"),
        .addWordAction = QStringLiteral("neues &Wort dem Wortschatz hinzufügen"),
        .helpAction = QStringLiteral("&Hilfe"),
        .aboutAction = QStringLiteral("Über dieses &Spiel"),
    };
    return captions;
}

const MainWindowCaptions& englishCaptions() {
    static const MainWindowCaptions captions{
        .rackFrame = QStringLiteral("Letter Selection"),
        .wordLengthFrame = QStringLiteral("Minimal Word Length"),
        .minLength3Option = QStringLiteral("3  Letters"),
        .minLength4Option = QStringLiteral("4  Letters"),
        .wordsLabel = QStringLiteral("Words:"),
        .lastWordsLabel = QStringLiteral("Last found Word:"),
        .helpMenu = QStringLiteral("&Help"),
        .optionsMenu = QStringLiteral("&Options"),
        .gameMenu = QStringLiteral("&Game"),
        .quitAction = QStringLiteral("&Exit"),
        .newGameAction = QStringLiteral("&New Game"),
        .clearTopTenAction = QStringLiteral("&Delete Top 10"),
        .showTopTenAction = QStringLiteral("&View Top 10"),
        .level1Action = QStringLiteral("&3  Letters"),
        .level2Action = QStringLiteral("&6  Letters"),
        .level3Action = QStringLiteral("&9  Letters"),
        .addWordAction = QStringLiteral("Add new &word to vocabulary"),
        .helpAction = QStringLiteral("&Help"),
        .aboutAction = QStringLiteral("&About this game"),
    };
    return captions;
}

MessageText goodbyeMessage(Language running) {
    if (running == Language::English) {
        return {QStringLiteral("Thank you for choosing this game !  ") + kCrLf +
                    QStringLiteral("Have you already sent me a postcard ?  "),
                QStringLiteral("So long!")};
    }
    return {QStringLiteral("Vielen Dank für die Benutzung dieses Spiels !  ") + kCrLf +
                QStringLiteral("Haben Sie mir eigentlich schon eine Postkarte geschrieben ?  "),
            QStringLiteral("Und Tschüß!")};
}

MessageText vocabularyFatalMessage(Language running) {
    if (running == Language::English) {
        return {QStringLiteral("Fatal Error !  ") + kCrLf +
                    QStringLiteral("Can't load the vocabulary.  "),
                QStringLiteral("Kavrel: Fatal Error")};
    }
    return {QStringLiteral("Fataler Fehler !  ") + kCrLf +
                QStringLiteral("Der Wortschatz kann nicht geladen werden.  "),
            QStringLiteral("Kavrel: Fataler Fehler")};
}

MessageText languageChosenMessage(Language chosen) {
    if (chosen == Language::English) {
        return {QStringLiteral("English language will be set for the next program start.  "),
                QStringLiteral("Language Setup")};
    }
    return {QStringLiteral("Beim nächsten Programmstart wird Deutsch als Sprache eingestellt.  "),
            QStringLiteral("Spracheinstellung")};
}

QString foundNews(Language running, const QStringList& words, long points) {
    const bool one = words.size() == 1;
    if (running == Language::English) {
        return (one ? QStringLiteral("Word found: ") : QStringLiteral("Words found: ")) +
               words.join(QStringLiteral(", ")) + QStringLiteral(", %1 points").arg(points);
    }
    return (one ? QStringLiteral("Wort gefunden: ") : QStringLiteral("Worte gefunden: ")) +
           words.join(QStringLiteral(", ")) + QStringLiteral(", %1 Punkte").arg(points);
}

QString gameOverNews(Language running, long words, long points) {
    if (running == Language::English) {
        return QStringLiteral("Game over! %1 %2, %3 points")
            .arg(words)
            .arg(words == 1 ? QStringLiteral("word") : QStringLiteral("words"))
            .arg(points);
    }
    return QStringLiteral("Spielende! %1 %2, %3 Punkte")
        .arg(words)
        .arg(words == 1 ? QStringLiteral("Wort") : QStringLiteral("Worte"))
        .arg(points);
}

}  // namespace kavrel::ui
