// Qt's own button texts in a German run.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "platform/QtTranslations.h"

namespace kavrel {
namespace {

class QtTranslations : public ::testing::Test {
  protected:
    // The translator is installed for the whole application: take it away
    // again so the other tests see Qt's English.
    void TearDown() override {
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }

    static QString buttonText(QMessageBox& box, QMessageBox::StandardButton which) {
        return box.button(which)->text().remove(QLatin1Char('&'));
    }
};

TEST_F(QtTranslations, GermanRunSaysJaNeinAbbrechen) {
    ASSERT_TRUE(installQtTranslations(Language::German))
        << "qtbase_de.qm not found in Qt's translations folder (package qt6-translations-l10n)";
    QMessageBox box(QMessageBox::Question, "Frage", "?",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(buttonText(box, QMessageBox::Yes), "Ja");
    EXPECT_EQ(buttonText(box, QMessageBox::No), "Nein");
    EXPECT_EQ(buttonText(box, QMessageBox::Cancel), "Abbrechen");
}

TEST_F(QtTranslations, EnglishRunKeepsQtsEnglish) {
    EXPECT_TRUE(installQtTranslations(Language::English));
    QMessageBox box(QMessageBox::Question, "Question", "?", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(buttonText(box, QMessageBox::Yes), "Yes");
    EXPECT_EQ(buttonText(box, QMessageBox::No), "No");
}

}  // namespace
}  // namespace kavrel
