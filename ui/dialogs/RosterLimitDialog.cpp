/*
 * Puts a roster question to the rules engine twice: Check in the constructor supplies the text and
 * the permitted buttons, and Execute on OK makes the move. Both get the same code, club and
 * player, with the acting manager looked up each time. The outcome is then passed on as signals
 * before the dialog closes.
 */
#include "ui/dialogs/RosterLimitDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <QLabel>
#include <QPushButton>

RosterLimitDialog::RosterLimitDialog(QWidget* parent, int answer, int team, int player, int width, int height)
    : BaseDialog(parent, width, height, tr("Attention!"), QString(), tr("Yes"), tr("No"), QString()),
      m_iAnswer(answer), m_iTeam(team), m_iPlayer(player)
{
    auto* strip = new QLabel(m_pBox);
    strip->setObjectName(QStringLiteral("dialog_header"));
    strip->setGeometry(20, 17, 120, 33);

    const RosterQuestions::Ask asked{answer, team, player, ActingManager()};
    const RosterQuestions::Question question = RosterQuestions::Check(asked);
    m_bCanMove = question.movable;
    // He is back on the active roster whatever the answer; a club over its
    // contract maximum must let him go.
    if (RosterQuestions::BackFromClearedWaivers(asked) && CancelButton())
        CancelButton()->setEnabled(false);
    // Hiding OK depends on mayAnswerYes alone; m_bCanMove is only kept for CanMove() and does not
    // affect the buttons.
    if (!question.mayAnswerYes && OkButton())
        OkButton()->hide();

    m_pMessage = new QLabel(m_pBox);
    m_pMessage->setGeometry(15, 65, 470, 60);
    m_pMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pMessage->setWordWrap(true);
    m_pMessage->setTextFormat(Qt::RichText);
    m_pMessage->setText(question.text);
}

void RosterLimitDialog::okReactionSlot()
{
    const RosterQuestions::Outcome outcome =
        RosterQuestions::Execute({m_iAnswer, m_iTeam, m_iPlayer, ActingManager()});
    if (outcome.waiversChanged)
        emit UpdateWaiverWidget();
    if (!outcome.notice.isEmpty())
        emit openMessageDialog(tr("Attention!"), outcome.notice, QStringLiteral("Ok"), QString(), QString());
    // The top bar goes on showing the player, of the dialog's club (else his
    // own) and its league.
    const CPlayer* player = DATABASE::GetPlayer(m_iPlayer);
    // A club given to the dialog wins: team 5 shows 5, while team -1 with a player of club 12
    // shows 12. The player is read after the move, so this is his club by then. If no club is
    // found, league and club are sent as -1.
    const CTeam* club = DATABASE::GetTeam(m_iTeam >= 0 || !player ? m_iTeam : player->GetTeamId());
    emit UpdateUpperAreaInfo(-1, club ? club->GetLeagueId() : -1, club ? club->GetId() : -1, m_iPlayer, -1);
    emit updateMainScreen();
    close();
}
