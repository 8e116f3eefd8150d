#pragma once

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/news/CMessage.h"
#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/NavigationSupport.h"
#include "support/TestWorld.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/ListFilter.h"
#include "core/helper/PlayerListFilter.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLabel>

// The small world every league screen test stands on: two leagues (the
// "Major League" of eight clubs in two divisions, played game by game, and
// the "Minor League" of four clubs, not played), a rules record each, a human
// manager at the first club, and the screen area of a 1280 x 720 screen. The
// league's players, events, messages and transactions are added by each test.
class LeagueScreenWorld : public ::testing::Test
{
protected:
    static constexpr int kSeason = 2013;

    LeagueScreenWorld()
        : m_Date(QDate(2014, 1, 15)), m_OldHelper(g_pHelper), m_OldStore(g_pDatabase),
          m_OldHall(g_pHallOfFame)
    {
        CLeague::ClearLeaderCache();
        m_Date.World().m_iSeasonYear = kSeason;
        if (!g_pHelper)
            g_pHelper = &m_Helper;
        g_pDatabase = &m_Store;
        g_pHallOfFame = &m_Hall;
        Nav().Reset();
        SetScreen(1280, 720);

        major = world.AddLeague();
        major->SetName(QStringLiteral("Major League"));
        major->SetAbbreviation(QStringLiteral("ML"));
        major->m_bFullyManaged = true;
        major->SetDivisionName(0, QStringLiteral("West"));
        major->SetDivisionName(1, QStringLiteral("East"));
        majorRules = world.AddRules(major);
        minor = world.AddLeague();
        minor->SetName(QStringLiteral("Minor League"));
        minor->SetAbbreviation(QStringLiteral("MiL"));
        minorRules = world.AddRules(minor);
        for (int i = 0; i < 8; ++i)
            clubs.push_back(AddClub(major, i % 2, QStringLiteral("Club %1").arg(QChar('A' + i))));
        for (int i = 0; i < 4; ++i)
            AddClub(minor, -1, QStringLiteral("Minor %1").arg(i));
        manager = world.AddActiveManager(clubs[0]);
        g_HumanManagers.append(manager);
        ViewLeague(static_cast<uint16_t>(major->GetId()));
    }

    ~LeagueScreenWorld() override
    {
        // The lists' filter is the window's, kept over tests: each starts with everyone.
        ListFilter().Reset();
        CLeague::ClearLeaderCache();
        g_HumanManagers.clear();
        g_pHelper = m_OldHelper;
        g_pDatabase = m_OldStore;
        g_pHallOfFame = m_OldHall;
        g_iScreenWidth = m_iOldWidth;
        g_iScreenHeight = m_iOldHeight;
        // The pages put the clubs and leagues they show in the window's
        // view, as the player's clicks do: the next test starts on none.
        Navigator::ClearView();
        Nav().Reset();
    }

    void SetScreen(int width, int height)
    {
        g_iScreenLeft = 0;
        g_iScreenTop = 0;
        g_iScreenWidth = width;
        g_iScreenHeight = height;
    }

    CTeam* AddClub(CLeague* league, int division, const QString& name)
    {
        CTeam* club = world.AddTeam(league);
        club->m_sName = name;
        club->m_sAbbreviation = name.left(1) + name.right(1) + name.right(1);
        club->m_iDivisionId = division;
        return club;
    }

    // A skater with a regular-season line of the season in the club's league.
    CPlayer* Skater(CTeam* club, const char* last, int games, int goals, int assists)
    {
        CPlayer* p = world.AddPlayer();
        world.SetName(p, QStringLiteral("Test"), QString::fromLatin1(last));
        p->m_iPosition = CPlayer::PosCentre;
        p->m_iTeamId = club->m_iId;
        CSkaterSeasonLine line;
        line.m_iSeason = kSeason;
        line.m_iLeagueId = static_cast<uint16_t>(club->GetLeagueId());
        line.m_iTeamId = static_cast<uint16_t>(club->m_iId);
        line.m_iKind = 1;
        line.m_iCompetitionId = -1;
        line.m_iGamesPlayed = static_cast<uint16_t>(games);
        line.m_iGoals = static_cast<uint16_t>(goals);
        line.m_iAssists = static_cast<uint16_t>(assists);
        p->m_lSkaterSeasonLines.push_back(line);
        return p;
    }

    CPlayer* Goalie(CTeam* club, const char* last, int games, int wins)
    {
        CPlayer* p = world.AddPlayer();
        world.SetName(p, QStringLiteral("Test"), QString::fromLatin1(last));
        p->m_iPosition = CPlayer::PosGoalie;
        p->m_iTeamId = club->m_iId;
        CGoalieSeasonLine line;
        line.m_iSeason = kSeason;
        line.m_iLeagueId = static_cast<uint16_t>(club->GetLeagueId());
        line.m_iTeamId = static_cast<uint16_t>(club->m_iId);
        line.m_iKind = 1;
        line.m_iCompetitionId = -1;
        line.m_iGamesPlayed = static_cast<uint16_t>(games);
        line.m_iWins = static_cast<uint16_t>(wins);
        p->m_lGoalieSeasonLines.push_back(line);
        return p;
    }

    // Marks the first games of the league's schedule as played.
    static void PlayGames(CLeague* league, int games)
    {
        league->m_vSchedule.resize(std::max<int>(games, league->m_vSchedule.size()));
        for (int i = 0; i < games; ++i)
            league->m_vSchedule[i].m_bPlayed = true;
        CLeague::ClearLeaderCache();
    }

    // A news message of the league, dated days before today.
    CMessage* AddNews(const CLeague* league, const QString& subject, const QString& body, int daysAgo = 0)
    {
        auto* message = new CMessage();
        message->m_iKind = CMessage::KindNews;
        message->m_Date = CPerson::Today().addDays(-daysAgo);
        message->SetSubject(subject);
        message->SetBody(body);
        message->AddLeague(league->GetId());
        m_Store.AddMessage(message, false);
        return message;
    }

    void AddEvent(const CLeague* league, const QDate& date, const QString& text, bool disabled = false)
    {
        m_Store.AddEvent(date, CLeagueEvent::TypeTradingDeadline, league->GetId(), text);
        if (disabled)
            m_Store.LeagueEvents().at(m_Store.LeagueEvents().size() - 1)->m_bDisabled = true;
    }

    // A transaction of the league's log, dated days before today.
    void AddTransaction(CLeague* league, int daysAgo, uint8_t kind, int player, int team, int otherTeam,
                        const QString& text = QString())
    {
        CTransaction t;
        t.m_dDate = CPerson::Today().addDays(-daysAgo);
        t.m_iKind = kind;
        t.m_iPlayerId = player;
        t.m_iTeamFrom = team;
        t.m_iTeamTo = otherTeam;
        t.m_sText = text;
        league->m_vTransactions.append(t);
    }

    template <class Label = QLabel> static QString Text(const QWidget& screen, const QString& name)
    {
        const auto* label = screen.findChild<Label*>(name);
        return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
    }

    TestWorld world;
    GameDate m_Date;
    CHelper m_Helper;
    DATABASE m_Store{QStringLiteral("test")};
    CHallOfFame m_Hall;
    CLeague* major = nullptr;
    CLeague* minor = nullptr;
    CRules* majorRules = nullptr;
    CRules* minorRules = nullptr;
    std::vector<CTeam*> clubs;
    CPersonnel* manager = nullptr;

private:
    CHelper* m_OldHelper;
    DATABASE* m_OldStore;
    CHallOfFame* m_OldHall;
    int m_iOldWidth = g_iScreenWidth;
    int m_iOldHeight = g_iScreenHeight;
};
