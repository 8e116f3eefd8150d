// The small texts the player meets on the player pages, the roster dialogs,
// the club pages and the box score are looked up in the built German and
// French files, not left in English.
#include "core/people/CPlayer.h"
#include "ui/dialogs/RosterLimitDialog.h"
#include "ui/screens/team/TeamInfoScreen.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <functional>

namespace
{
struct ShownText
{
    const char* name;
    std::function<QString()> make;
    const char* german;
    const char* french;
};

// The message of a roster dialog that needs no records.
QString RosterMessage(int code)
{
    RosterLimitDialog dialog(nullptr, code, -1);
    return dialog.MessageLabel()->text();
}

// The caption of the club page's open tab.
QString TeamInfoTab()
{
    TeamInfoScreen popup(nullptr);
    const auto* tab = popup.findChild<QPushButton*>(QStringLiteral("tabdown"));
    return tab ? tab->text() : QString();
}

const ShownText kShownTexts[] = {
    {"an unknown catching hand", [] { return CPlayer().GetShootsText(); }, "Nicht festgelegt", "Non défini"},
    {"a full roster", [] { return RosterMessage(RosterLimitDialog::kRosterFull); },
     "Der aktive Kader ist voll!", "L'alignement actif est complet !"},
    {"an exceeded cap", [] { return RosterMessage(RosterLimitDialog::kSalaryCapExceeded); },
     "Gehaltsobergrenze überschritten!", "Plafond salarial dépassé !"},
    {"the club page's tab", TeamInfoTab, "Teaminfo", "Infos équipe"},
};

QString ShownIn(const char* file, const ShownText& text)
{
    QTranslator translator;
    if (!translator.load(QStringLiteral("./data/languages/") + QLatin1String(file)))
        return QStringLiteral("(no ") + QLatin1String(file) + QStringLiteral(".qm)");
    QCoreApplication::installTranslator(&translator);
    const QString shown = text.make();
    QCoreApplication::removeTranslator(&translator);
    return shown;
}
} // namespace

TEST(TranslatedTexts, ThePlayersSmallTextsSpeakGermanAndFrench)
{
    for (const ShownText& text : kShownTexts)
    {
        EXPECT_EQ(ShownIn("rimeholt_de", text), QString::fromUtf8(text.german)) << text.name;
        EXPECT_EQ(ShownIn("rimeholt_fr", text), QString::fromUtf8(text.french)) << text.name;
    }
}
