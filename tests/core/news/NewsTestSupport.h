#pragma once

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/news/CMessage.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/text/TextEngine.h"
#include "support/TestWorld.h"

#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

// An open game for the news: a world date, the store the news are filed in,
// the display helper with default settings and a text engine fed from XML.
class NewsTest : public ::testing::Test
{
public:
    NewsTest()
    {
        g_pSim = &m_Sim;
        SetToday(QDate(2014, 9, 1));
        m_Sim.World().m_iSeasonYear = 2014;
        g_pDatabase = &m_Store;
        m_pSavedSettings = g_pSettings;
        g_pSettings = &m_Settings;
        m_pSavedHelper = g_pHelper;
        g_pHelper = &m_Helper;
        m_pSavedEngine = g_pTextEngine;
        g_pTextEngine = &m_Engine;
        SetActingManager(kNoManager);
    }
    ~NewsTest() override
    {
        SetActingManager(kNoManager);
        g_pTextEngine = m_pSavedEngine;
        g_pHelper = m_pSavedHelper;
        g_pSettings = m_pSavedSettings;
        g_pDatabase = nullptr;
        g_pSim = nullptr;
    }

    void SetToday(const QDate& date) { m_Sim.World().SetCurrentDate(date); }

    // Empties the world and the store for the next case of a table. Closing a
    // game frees the text engine and resets the world: keep ours and the date.
    void ClearWorld()
    {
        g_pTextEngine = nullptr;
        TestWorld::Clear();
        g_pTextEngine = &m_Engine;
        SetActingManager(kNoManager);
        SetToday(QDate(2014, 9, 1));
        m_Store.ClearMessages();
    }

    void LoadTexts(const QString& categories)
    {
        m_Engine.ReadTextData((QStringLiteral("<TEXT_FILE>") + categories + QStringLiteral("</TEXT_FILE>")).toUtf8(),
                              QStringLiteral("test"));
    }

    void Name(CPerson* person, const QString& first, const QString& last) { m_World.SetName(person, first, last); }

    // Each category answers with one sentence: "C<id>: " and the tokens, so a
    // test sees which category was asked about which objects.
    void LoadEcho(std::initializer_list<int> categories, const QString& tokens)
    {
        QString xml;
        for (int id : categories)
            xml += QStringLiteral("<CAT id=\"%1\"><OBJ id=\"1\"><TXT>C%1: %2</TXT></OBJ></CAT>")
                       .arg(QString::number(id), tokens.toHtmlEscaped());
        LoadTexts(xml);
    }

    // What a filed message is and what it points at.
    struct Header
    {
        int kind, category, level, refKind, refId;
    };
    static void ExpectHeader(const CMessage* message, const Header& h)
    {
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->m_iKind, h.kind);
        EXPECT_EQ(message->m_iCategory, h.category);
        EXPECT_EQ(message->m_byLevel, h.level);
        EXPECT_EQ(message->m_iRefKind, h.refKind);
        EXPECT_EQ(message->m_iRefId, h.refId);
    }

    // A rich text as a reader sees it: every link shows as its text in brackets.
    static QString Readable(const QString& text)
    {
        static const QRegularExpression link(QStringLiteral("<a href=[^>]*>(.*?)</a>"));
        return QString(text).replace(link, QStringLiteral("[\\1]"));
    }

    // A club of the league with a name and a nickname.
    CTeam* AddClub(const QString& name, const QString& nickname)
    {
        CTeam* club = m_World.AddTeam();
        club->m_sName = name;
        club->m_sNickname = nickname;
        if (m_pLeague)
            club->m_iLeagueId = m_pLeague->m_iId;
        return club;
    }

    // The club's general manager, human or run by the computer.
    CPersonnel* AddManager(CTeam* club, const QString& first, const QString& last, bool human)
    {
        CPersonnel* manager = m_World.AddStaff(CPersonnel::RoleGeneralManager, club->m_iId);
        Name(manager, first, last);
        manager->m_bHumanManager = human;
        club->m_iGeneralManagerId = manager->m_iId;
        return manager;
    }

    // A player of the club (none: -1), under its contract, with his true (and
    // so public) ability.
    CPlayer* AddNamedPlayer(const QString& first, const QString& last, int position, CTeam* club,
                            double ability = 50)
    {
        CPlayer* player = m_World.AddPlayer();
        Name(player, first, last);
        player->m_iPosition = position;
        player->SetPositionValue(position, 0, 20);
        player->m_dBirthDate = QDate(1990, 5, 17);
        player->m_dAbility = ability;
        player->m_dPotential = ability;
        if (club)
        {
            player->SetTeamId(club->m_iId);
            player->m_iFranchiseTeamId = club->m_iId;
            club->m_lPlayers.append(player);
        }
        return player;
    }

    // The Nordic Hockey League ("NOHL") and its rules: no deadlines, no cap,
    // no floor.
    void BuildLeague()
    {
        m_pRules = new CRules();
        g_Rules.append(m_pRules);
        SetRules(false, false, 0, 0);
        m_pLeague = m_World.AddLeague();
        m_pLeague->SetName(QStringLiteral("Nordic Hockey League"));
        m_pLeague->SetAbbreviation(QStringLiteral("NOHL"));
    }
    // The rules' deadlines (trading 27 February, transfer 31 January 2015) and
    // money limits.
    void SetRules(bool trading, bool transfer, int cap, int floor)
    {
        m_pRules->SetHasTradingDeadline(trading);
        m_pRules->SetTradingDeadlineDate(QDate(2015, 2, 27));
        m_pRules->m_bTransferDeadline = transfer;
        m_pRules->m_dTransferDeadline = QDate(2015, 1, 31);
        m_pRules->SetSalaryCap(cap);
        m_pRules->SetSalaryFloor(floor);
    }
    // The Tromsø Ravens' owner Olav Brekke and their human general manager
    // Kari Lund.
    void StaffClub(CTeam* club)
    {
        m_pClub = club;
        club->m_sName = QStringLiteral("Tromsø");
        club->m_sNickname = QStringLiteral("Ravens");
        m_pOwner = m_World.AddStaff(CPersonnel::RoleOwner, club->m_iId);
        Name(m_pOwner, QStringLiteral("Olav"), QStringLiteral("Brekke"));
        m_pManager = m_World.AddStaff(CPersonnel::RoleGeneralManager, club->m_iId);
        Name(m_pManager, QStringLiteral("Kari"), QStringLiteral("Lund"));
        m_pManager->m_bHumanManager = true;
    }

    int Filed() { return m_Store.Messages().size(); }
    // The message filed last; the test stops when there is none.
    CMessage* Last()
    {
        CMessage* message = m_Store.GetMessage(Filed());
        EXPECT_NE(message, nullptr);
        return message;
    }

    CSim m_Sim;
    DATABASE m_Store{QStringLiteral("test")};
    TestWorld m_World;
    CSettings m_Settings;
    CHelper m_Helper;
    TextEngine m_Engine;
    CRules* m_pRules = nullptr;
    CLeague* m_pLeague = nullptr;
    CTeam* m_pClub = nullptr;
    CPersonnel* m_pOwner = nullptr;
    CPersonnel* m_pManager = nullptr;

private:
    CSettings* m_pSavedSettings = nullptr;
    CHelper* m_pSavedHelper = nullptr;
    TextEngine* m_pSavedEngine = nullptr;
};
