#pragma once

#include "core/news/CMessageLink.h"
#include "core/transactions/CTradeOffer.h"
#include "support/WindowView.h"
#include "ui/screens/league/LeagueScreenWorld.h"
#include "ui/tables/Table.h"

#include <QTreeWidget>

// The league screens' world with a second human manager, at the second club,
// and messages filed through the store as the game files them.
class NewsWorld : public LeagueScreenWorld
{
protected:
    NewsWorld()
    {
        rival = world.AddStaff(CPersonnel::RoleGeneralManager, clubs[1]->m_iId);
        rival->m_bHumanManager = true;
        rival->m_iTeamId = clubs[1]->m_iId;
        clubs[0]->m_bHumanManaged = true;
        clubs[1]->m_bHumanManaged = true;
        g_HumanManagers.append(rival);
        ViewClub(clubs[0]->m_iId);
    }

    // News of the league naming the club, in the category, filed days ago.
    CMessage* File(int category, const QString& subject, int daysAgo = 0, const CTeam* club = nullptr)
    {
        auto* message = new CMessage();
        message->m_iKind = CMessage::KindNews;
        message->m_iCategory = category;
        message->m_Date = CPerson::Today().addDays(-daysAgo);
        message->SetSubject(subject);
        message->SetBody(QStringLiteral("Body of ") + subject);
        message->AddLeague(major->GetId());
        message->AddTeam((club ? club : clubs[0])->m_iId);
        m_Store.AddMessage(message, false);
        return message;
    }

    // A personal message to the manager that may wait for his answer.
    CMessage* Personal(int answerCode, int refId, bool waits,
                       const QString& subject = QStringLiteral("Personal"), int daysAgo = 0,
                       CPersonnel* to = nullptr)
    {
        auto* message = new CMessage();
        message->m_iKind = CMessage::KindPersonal;
        message->m_iRecipientId = (to ? to : manager)->m_iId;
        message->m_iAnswerCode = answerCode;
        message->m_iRefId = refId;
        message->m_iCategory = CMessage::CategoryContracts;
        message->m_Date = CPerson::Today().addDays(-daysAgo);
        message->SetSubject(subject);
        message->SetBody(QStringLiteral("Answer me"));
        m_Store.AddMessage(message, waits);
        return message;
    }

    CMessageLink* Link(const CMessage* message, const CPersonnel* who = nullptr)
    {
        return m_Store.FindMessageLink(message->m_iNumber, (who ? who : manager)->m_iId);
    }

    static QStringList Subjects(const QTreeWidget* table)
    {
        QStringList rows;
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            rows << table->topLevelItem(i)->text(table->columnCount() == 1 ? 0 : 1);
        return rows;
    }

    CPersonnel* rival = nullptr;
};
