// The German and French texts the build makes from data/languages: the game
// loads them by the names the preferences' language choice gives, and a menu
// built with one installed speaks that language.
#include "app/SkinSetup.h"
#include "ui/game/GameMenuDialog.h"
#include "ui/newgame/StartScreen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTranslator>

namespace
{
struct LanguageCase
{
    const char* name;
    const char* file;
    const char* title;
    const char* saveEntry;
    const char* newGame;
};
void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << c.name;
}
class Translations : public ::testing::TestWithParam<LanguageCase>
{
};

TEST_P(Translations, TheBuiltFileLoadsAndTheGameMenuSpeaksItsLanguage)
{
    const LanguageCase& c = GetParam();
    QTranslator translator;
    // The name the start-up loads, from the folder the game runs in.
    ASSERT_TRUE(translator.load(QStringLiteral("./data/languages/") + QLatin1String(c.file)))
        << "the build writes data/languages/" << c.file << ".qm";
    EXPECT_EQ(translator.translate("GameMenuDialog", "GAME MENU"), QString::fromUtf8(c.title));
    QCoreApplication::installTranslator(&translator);
    GameMenuDialog menu(nullptr);
    QStringList texts;
    for (const QLabel* label : menu.findChildren<QLabel*>())
        texts << label->text();
    for (const QPushButton* button : menu.findChildren<QPushButton*>())
        texts << button->text();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_TRUE(texts.contains(QString::fromUtf8(c.title))) << texts.join(", ").toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8(c.saveEntry))) << texts.join(", ").toStdString();
}

// The start screen's main buttons take their English captions from the skin;
// the player's language is put over them.
TEST_P(Translations, TheStartScreenSpeaksItsLanguageOverTheSkinsCaptions)
{
    const LanguageCase& c = GetParam();
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral("./data/languages/") + QLatin1String(c.file)));
    const QString oldSheet = qApp->styleSheet();
    const QPalette oldPalette = QApplication::palette();
    SkinSetup::Apply(*qApp, QStringLiteral("./data/skins/default"));
    QCoreApplication::installTranslator(&translator);
    QString shown;
    {
        StartScreen start(nullptr);
        if (const auto* button = start.findChild<QPushButton*>(QLatin1String(StartScreen::kModern)))
            shown = button->text();
    }
    QCoreApplication::removeTranslator(&translator);
    qApp->setStyleSheet(oldSheet);
    QApplication::setPalette(oldPalette);
    EXPECT_EQ(shown, QString::fromUtf8(c.newGame));
}

INSTANTIATE_TEST_SUITE_P(
    Translations, Translations,
    ::testing::Values(LanguageCase{"German", "rimeholt_de", "SPIELMENÜ", "Aktuelles Spiel speichern", "NEUES SPIEL"},
                      LanguageCase{"French", "rimeholt_fr", "MENU DU JEU", "Sauvegarder la partie", "NOUVELLE PARTIE"}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
