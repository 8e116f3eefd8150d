// The small texts the player meets on the player pages, the roster dialogs,
// the club pages and the box score are looked up in the built German and
// French files, not left in English.
#include "core/database/CSettings.h"
#include "core/database/GlobalState.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"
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

// The top bar's link of a game lost at home to a club called KES.
QString LostAtHomeLink()
{
    CSettings settings;
    CSettings* saved = g_pSettings;
    g_pSettings = &settings;
    TestWorld world;
    CLeague* league = world.AddLeague(0);
    CTeam* own = world.AddTeam(league);
    CTeam* rival = world.AddTeam(league);
    rival->m_sAbbreviation = QStringLiteral("KES");
    world.AddActiveManager(own);
    CGame game;
    game.m_iHomeTeam = own->m_iId;
    game.m_iAwayTeam = rival->m_iId;
    game.m_bPlayed = true;
    game.m_iHomeGoals = 2;
    game.m_iAwayGoals = 6;
    league->m_vSchedule.append(game);
    const QString link = league->GetGameResultLink(league->m_vSchedule.size() - 1, nullptr, own);
    g_pSettings = saved;
    return link.section(QLatin1Char('>'), 1).section(QLatin1Char('<'), 0, 0);
}

const ShownText kShownTexts[] = {
    {"an unknown catching hand", [] { return CPlayer().GetShootsText(); }, "Nicht festgelegt", "Non défini"},
    {"a full roster", [] { return RosterMessage(RosterLimitDialog::kRosterFull); },
     "Der aktive Kader ist voll!", "L'alignement actif est complet !"},
    {"an exceeded cap", [] { return RosterMessage(RosterLimitDialog::kSalaryCapExceeded); },
     "Gehaltsobergrenze überschritten!", "Plafond salarial dépassé !"},
    {"the club page's tab", TeamInfoTab, "Teaminfo", "Infos équipe"},
    {"the top bar's last game", LostAtHomeLink, "NIEDERL. GG. KES, 6-2", "PERDU C. KES, 6-2"},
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
