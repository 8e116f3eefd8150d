#pragma once

#include "core/database/CRandom.h"
#include "core/people/CScoutReport.h"
#include "core/text/TextEngine.h"
#include "tests/core/development/DevelopmentTestSupport.h"

#include <QRegularExpression>
#include <QStringList>

// A text engine whose every scouting sentence records what it was asked for:
// "{category:player/teammate/club/league}", the teammate's slot showing the
// player's own name when it was empty.
class ScoutingTest : public DevelopmentTest
{
protected:
    void SetUp() override
    {
        QString xml = QStringLiteral("<TEXT_FILE>");
        for (int c = 40; c <= 258; ++c)
            xml += QStringLiteral("<CAT id=\"%1\"><OBJ id=\"1\"><TXT>{%1:[%personname l#1]/[%personname l#2]/"
                                  "[%teamname]/[%leagueabbr]}</TXT></OBJ></CAT>")
                       .arg(c);
        xml += QStringLiteral("</TEXT_FILE>");
        ASSERT_TRUE(m_Engine.ReadTextData(xml.toUtf8(), QStringLiteral("test")));
        m_Engine.ResetForGame();
        m_pOldEngine = g_pTextEngine;
        g_pTextEngine = &m_Engine;
        m_pLeague->SetAbbreviation(QStringLiteral("RHL"));
        m_pScout = m_World.AddStaff(CPersonnel::RoleScout, m_pTeam->m_iId);
        m_pScout->m_iScoutAbilities = 9;
        m_pScout->m_iScoutPotential = 9;
    }
    void TearDown() override { g_pTextEngine = m_pOldEngine; }

    // A named player for the scouting tests: true values and no scouting error.
    CPlayer* Named(const char* last, int position, int age, double ability, double potential, int team = -2)
    {
        CPlayer* p = AddPlayer(position, age, team);
        m_World.SetName(p, QStringLiteral("Jo"), QString::fromUtf8(last));
        p->m_dAbility = ability;
        p->m_dPotential = potential;
        p->m_iScoutingError = 0;
        p->m_iInjuryProneness = 80; // Durability 12: neither strength nor weakness
        return p;
    }

    // The categories asked for in a report text, in order.
    static QList<int> Categories(const QByteArray& text)
    {
        QList<int> out;
        static const QRegularExpression re(QStringLiteral("\\{(\\d+):"));
        auto it = re.globalMatch(QString::fromLocal8Bit(text));
        while (it.hasNext())
            out.append(it.next().captured(1).toInt());
        return out;
    }
    // The teammate named by the first sentence of the category.
    static QString Teammate(const QByteArray& text, int category)
    {
        const QRegularExpression re(QStringLiteral("\\{%1:[^/]*/([^/]*)/").arg(category));
        return re.match(QString::fromLocal8Bit(text)).captured(1);
    }

    TextEngine m_Engine;
    TextEngine* m_pOldEngine = nullptr;
    CPersonnel* m_pScout = nullptr;
};
