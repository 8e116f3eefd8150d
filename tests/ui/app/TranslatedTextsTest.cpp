// The small texts the player meets on the player pages, the roster dialogs,
// the club pages and the box score are looked up in the built German and
// French files, not left in English.
#include "core/database/CNation.h"
#include "core/database/CSettings.h"
#include "core/database/GlobalState.h"
#include "core/league/CLeague.h"
#include "core/league/CPenaltyType.h"
#include "core/league/TransactionLog.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/ShippedSetTexts.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "support/TestWorld.h"
#include "ui/dialogs/RosterLimitDialog.h"
#include "ui/screens/finance/SalaryObligationsScreen.h"
#include "ui/screens/team/TeamInfoScreen.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <algorithm>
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
    RosterLimitDialog dialog(nullptr, code, -1, -1);
    return dialog.MessageLabel()->text();
}

// The caption of the club page's open tab.
QString TeamInfoTab()
{
    TeamInfoScreen popup(nullptr, {});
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

// A shipped infraction's name, and one a league wrote itself.
QString PenaltyName(const char* written)
{
    CPenaltyType type;
    type.m_sName = QString::fromUtf8(written);
    return type.ShownName();
}

// A nation of the shipped world, and one the player named himself.
QString NationName(const char* written)
{
    CNation nation;
    nation.m_sName = QString::fromUtf8(written);
    return nation.ShownName();
}

// A playoff round named as the shipped worlds name it, or as a league did.
QString RoundName(const char* written)
{
    CTournament playoffs;
    playoffs.m_asRoundNames[0] = QString::fromUtf8(written);
    return playoffs.GetRoundName(CTournament::RoundOfSixteen);
}

const ShownText kShownTexts[] = {
    // The winner is named by his display name, a city as often as a nickname.
    {"the final horn's score",
     [] { return CSim::tr("**The final score is %1 - %2 for %3.").arg(5).arg(3).arg(QStringLiteral("Beaver Bay")); },
     "**Endstand 5 - 3 für Beaver Bay.", "**Pointage final : 5 - 3 pour Beaver Bay."},
    {"a shipped playoff round", [] { return RoundName("First Round"); }, "Erste Runde", "Premier tour"},
    {"a league's own playoff round", [] { return RoundName("Frozen Four"); }, "Frozen Four", "Frozen Four"},
    {"a shipped nation", [] { return NationName("The United States"); }, "Vereinigte Staaten", "États-Unis"},
    {"a shipped nation of two words", [] { return NationName("Czech Republic"); }, "Tschechien",
     "République tchèque"},
    {"a nation of the player's own", [] { return NationName("Rimeholtia"); }, "Rimeholtia", "Rimeholtia"},
    {"an unrestricted free agent to be",
     [] { return SalaryObligationsScreen::FreeAgentName(QStringLiteral("J. Doe"), true); }, "J. Doe (ablösefrei)",
     "J. Doe (JASR)"},
    {"a restricted free agent to be",
     [] { return SalaryObligationsScreen::FreeAgentName(QStringLiteral("J. Doe"), false); }, "J. Doe (RFA)",
     "J. Doe (JAC)"},
    {"a shipped infraction", [] { return PenaltyName("Elbowing"); }, "Ellbogencheck", "coup de coude"},
    {"a league's own infraction", [] { return PenaltyName("Puck over the Glass"); }, "Puck over the Glass",
     "Puck over the Glass"},
    {"an unknown catching hand", [] { return CPlayer().GetShootsText(); }, "Nicht festgelegt", "Non défini"},
    {"a full roster", [] { return RosterMessage(RosterLimitDialog::kRosterFull); },
     "Der aktive Kader ist voll!", "L'alignement actif est complet !"},
    {"an exceeded cap", [] { return RosterMessage(RosterLimitDialog::kSalaryCapExceeded); },
     "Gehaltsobergrenze überschritten!", "Plafond salarial dépassé !"},
    {"the club page's tab", TeamInfoTab, "Teaminfo", "Infos équipe"},
    {"the top bar's last game", LostAtHomeLink, "NIEDERL. GG. KES, 6-2", "PERDU C. KES, 6-2"},
    {"a shipped quick-start set",
     [] { return ShippedSetTexts::Shown("Majors", ShippedSetTexts::English("Majors", 2014)); },
     "Die Saison 2014-2015 am 5. März: die Tabelle nimmt Gestalt an, die Trade-Deadline naht, das Rennen um die "
     "Playoffs läuft.",
     "La saison 2014-2015 au 5 mars : le classement se dessine, la date limite des échanges approche, la course "
     "aux séries éliminatoires bat son plein."},
    // The transaction log keeps its texts in English and a page shows them
    // in the player's language.
    {"a kept transaction", [] { return TransactionLog::ShownText(QStringLiteral("Free Agent Signing")); },
     "Free Agent verpflichtet", "Signature d'un agent libre"},
    {"a kept call-up", [] { return TransactionLog::ShownText(QStringLiteral("Player Promoted")); }, "Hochgezogen",
     "Promu"},
    {"a kept text the log does not know",
     [] { return TransactionLog::ShownText(QStringLiteral("Signed from Graniteport")); }, "Signed from Graniteport",
     "Signed from Graniteport"},
    // A set the player saved under a shipped name keeps his own words.
    {"a set of the player's own under a shipped name",
     [] { return ShippedSetTexts::Shown("OpeningDay", QStringLiteral("My 2014-2015 opening day, traded for Ward")); },
     "My 2014-2015 opening day, traded for Ward", "My 2014-2015 opening day, traded for Ward"},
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

// A player out injured for a number of days, on the injury list for some of them.
QString InjuryText(int days, int listDays)
{
    CPlayer p;
    p.m_iInjuryId = 0;
    p.m_iInjuryDays = static_cast<uint16_t>(days);
    p.m_iRosterStatus = listDays >= 0 ? 1 : 0;
    p.m_iIrlDaysLeft = static_cast<uint16_t>(std::max(0, listDays));
    return p.GetInjuryStatusText();
}

TEST(TranslatedTexts, ThePlayersSmallTextsSpeakGermanAndFrench)
{
    for (const ShownText& text : kShownTexts)
    {
        EXPECT_EQ(ShownIn("rimeholt_de", text), QString::fromUtf8(text.german)) << text.name;
        EXPECT_EQ(ShownIn("rimeholt_fr", text), QString::fromUtf8(text.french)) << text.name;
    }
}

// One day is one day in every language; the other numbers take the plural.
TEST(TranslatedTexts, DaysTakeTheirPluralInEveryLanguage)
{
    struct Case
    {
        int days, listDays;
        const char* english;
        const char* german;
        const char* french;
    };
    const Case cases[] = {
        {1, -1, "Out, 1 day", "Fällt 1 Tag aus", "Absent 1 jour"},
        {2, -1, "Out, 2 days", "Fällt 2 Tage aus", "Absent 2 jours"},
        {1, 0, "Out, 1 day; IRL 0 days left", "Fällt 1 Tag aus; noch 0 Tage auf der Verletztenliste",
         "Absent 1 jour ; encore 0 jours sur la liste des blessés"},
        {12, 1, "Out, 12 days; IRL 1 day left", "Fällt 12 Tage aus; noch 1 Tag auf der Verletztenliste",
         "Absent 12 jours ; encore 1 jour sur la liste des blessés"},
    };
    for (const Case& c : cases)
    {
        const ShownText text{c.english, [&c] { return InjuryText(c.days, c.listDays); }, c.german, c.french};
        EXPECT_EQ(InjuryText(c.days, c.listDays), QString::fromUtf8(c.english));
        EXPECT_EQ(ShownIn("rimeholt_de", text), QString::fromUtf8(c.german)) << c.english;
        EXPECT_EQ(ShownIn("rimeholt_fr", text), QString::fromUtf8(c.french)) << c.english;
    }
}
