/*
 * Holds the two caption sets and builds the message box and screen-reader texts in German or
 * English. Each caption set is a function-local static, built on the first call and returned by
 * reference, so a caller may keep that reference for the life of the program. Each text function
 * tests only for English, so any other Sprache value gets the German text. The message functions
 * return text and title together as a MessageText.
 */
#include "ui/Form1Texts.h"

namespace kavrel::ui {

namespace {
// Two-line message texts join their lines with CR LF.
const QString kCrLf = QStringLiteral("\r\n");
}

const Form1Captions& germanCaptions() {
    // The designated initializers must follow the member order of Form1Captions. The double spaces
    // in the option and level captions are part of the text, and "&" marks the access key.
    static const Form1Captions captions{
        .Frame1 = QStringLiteral("Buchstabenauswahl"),
        .Frame2 = QStringLiteral("minimale Wortlänge"),
        .Option1 = QStringLiteral("3  Buchstaben"),
        .Option2 = QStringLiteral("4  Buchstaben"),
        .Label1 = QStringLiteral("Worte:"),
        .Label3 = QStringLiteral("Letztes gefundenes Wort:"),
        .HM_Help = QStringLiteral("&Hilfe"),
        .HM_Option = QStringLiteral("&Optionen"),
        .HM_Spiel = QStringLiteral("&Spiel"),
        .UM_Ende = QStringLiteral("Spiel &beenden"),
        .UM_Neues = QStringLiteral("&Neues Spiel"),
        .UM_TopDel = QStringLiteral("Top 10 &löschen"),
        .UM_TopOpen = QStringLiteral("Top 10 &ansehen"),
        .UM_Level1 = QStringLiteral("&3  Buchstaben"),
        .UM_Level2 = QStringLiteral("&6  Buchstaben"),
        .UM_Level3 = QStringLiteral("&9  Buchstaben"),
        .UM_Wortbank = QStringLiteral("neues &Wort dem Wortschatz hinzufügen"),
        .UM_Helpe = QStringLiteral("&Hilfe"),
        .UM_About = QStringLiteral("Über dieses &Spiel"),
    };
    return captions;
}

const Form1Captions& englishCaptions() {
    static const Form1Captions captions{
        .Frame1 = QStringLiteral("Letter Selection"),
        .Frame2 = QStringLiteral("Minimal Word Length"),
        .Option1 = QStringLiteral("3  Letters"),
        .Option2 = QStringLiteral("4  Letters"),
        .Label1 = QStringLiteral("Words:"),
        .Label3 = QStringLiteral("Last found Word:"),
        .HM_Help = QStringLiteral("&Help"),
        .HM_Option = QStringLiteral("&Options"),
        .HM_Spiel = QStringLiteral("&Game"),
        .UM_Ende = QStringLiteral("&Exit"),
        .UM_Neues = QStringLiteral("&New Game"),
        .UM_TopDel = QStringLiteral("&Delete Top 10"),
        .UM_TopOpen = QStringLiteral("&View Top 10"),
        .UM_Level1 = QStringLiteral("&3  Letters"),
        .UM_Level2 = QStringLiteral("&6  Letters"),
        .UM_Level3 = QStringLiteral("&9  Letters"),
        .UM_Wortbank = QStringLiteral("Add new &word to vocabulary"),
        .UM_Helpe = QStringLiteral("&Help"),
        .UM_About = QStringLiteral("&About this game"),
    };
    return captions;
}

// Both lines of both languages end in two spaces, which stay part of the shown text.
MessageText goodbyeMessage(Sprache running) {
    if (running == Sprache::English) {
        return {QStringLiteral("Thank you for choosing this game !  ") + kCrLf +
                    QStringLiteral("Have you already sent me a postcard ?  "),
                QStringLiteral("So long!")};
    }
    return {QStringLiteral("Vielen Dank für die Benutzung dieses Spiels !  ") + kCrLf +
                QStringLiteral("Haben Sie mir eigentlich schon eine Postkarte geschrieben ?  "),
            QStringLiteral("Und Tschüß!")};
}

// Same layout as the goodbye box: a first line, CR LF, and the reason, with the title naming the
// program.
MessageText vocabularyFatalMessage(Sprache running) {
    if (running == Sprache::English) {
        return {QStringLiteral("Fatal Error !  ") + kCrLf +
                    QStringLiteral("Can't load the vocabulary.  "),
                QStringLiteral("Kavrel: Fatal Error")};
    }
    return {QStringLiteral("Fataler Fehler !  ") + kCrLf +
                QStringLiteral("Der Wortschatz kann nicht geladen werden.  "),
            QStringLiteral("Kavrel: Fataler Fehler")};
}

MessageText languageChosenMessage(Sprache chosen) {
    // Chooses by the language that was picked, not the running one, so the confirmation reads in
    // the language that takes effect at the next start.
    if (chosen == Sprache::English) {
        return {QStringLiteral("English language will be set for the next program start.  "),
                QStringLiteral("Language Setup")};
    }
    return {QStringLiteral("Beim nächsten Programmstart wird Deutsch als Sprache eingestellt.  "),
            QStringLiteral("Spracheinstellung")};
}

QString foundNews(Sprache running, const QStringList& words, long points) {
    // The singular is used only for exactly one word, so an empty list takes the plural. Example:
    // {"HAUS", "HOF"} with 20 points gives "Words found: HAUS, HOF, 20 points".
    const bool one = words.size() == 1;
    if (running == Sprache::English) {
        return (one ? QStringLiteral("Word found: ") : QStringLiteral("Words found: ")) +
               words.join(QStringLiteral(", ")) + QStringLiteral(", %1 points").arg(points);
    }
    return (one ? QStringLiteral("Wort gefunden: ") : QStringLiteral("Worte gefunden: ")) +
           words.join(QStringLiteral(", ")) + QStringLiteral(", %1 Punkte").arg(points);
}

QString gameOverNews(Sprache running, long words, long points) {
    // Each arg call fills the lowest remaining placeholder in turn. Example: 1 word and 7 points
    // give "Game over! 1 word, 7 points", while 0 words take the plural.
    if (running == Sprache::English) {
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
