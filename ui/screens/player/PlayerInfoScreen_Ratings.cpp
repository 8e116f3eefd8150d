// The profile page's position ratings and its three rating boxes.
#include "ui/screens/player/PlayerInfoScreen.h"

#include "core/helper/CHelper.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "ui/screens/player/RatingLines.h"

#include <QLabel>

namespace PlayerInfoScreenRatingsLocal
{
// Who looks decides what is seen: no club sees only the other ratings, a club
// without a report on him the same, a commissioner the composites as they are.
enum class View
{
    NoClub,
    NoReport,
    Commissioner,
    Scouted
};
} // namespace PlayerInfoScreenRatingsLocal

using namespace PlayerInfoScreenRatingsLocal;

void PlayerInfoScreen::FillPositionBox()
{
    // Position ratings are never scouted: a player's positions are plain to see.
    const CPlayer& p = *m_pPlayer;
    // BuildLayout made one row for each of the kPositions positions, so every index here has its
    // row.
    for (int position = 0; position < CPlayer::kPositions; ++position)
    {
        const RatingLines::PositionLine& row = RatingLines::kPositions[position];
        const uint16_t value = RatingLines::Rating(p.GetPositionValue(position, 0));
        // The position he plays takes the line's own text, the rest take the other.
        m_aRows[BoxPos][position]->Fill(RatingLines::Text(position == p.m_iPosition ? row.own : row.other),
                                        value, value);
    }
}

void PlayerInfoScreen::FillRatingBoxes()
{
    const CPlayer& p = *m_pPlayer;
    const CTeam* club = m_Records.managersClub;
    const bool commissioner = m_Records.manager && m_Records.manager->IsCommissionerMode();
    // The order of the tests matters. Without a club the result is NoClub even for a commissioner,
    // and HasScoutReport is not called on a null club. A commissioner with a club skips the report
    // test, so a missing report hides nothing from him.
    const View view = !club                                        ? View::NoClub
                      : !commissioner && !club->HasScoutReport(&p) ? View::NoReport
                      : commissioner                               ? View::Commissioner
                                                                   : View::Scouted;
    const bool skater = p.IsSkater();
    const auto& rows = skater ? RatingLines::kSkaterLines : RatingLines::kGoalieLines;
    const auto& headers = skater ? RatingLines::kSkaterHeaders : RatingLines::kGoalieHeaders;
    const Box boxes[3] = {Box3, Box4, Box5};
    // b indexes the text tables from 0, while box is the enum value from 1: Box3 is 1 in the enum
    // but reads rows[0] and headers[0].
    for (int b = 0; b < 3; ++b)
    {
        const Box box = boxes[b];
        const bool otherRatings = box == Box5;
        if (!otherRatings && (view == View::NoClub || view == View::NoReport))
        {
            // Without a report the club knows nothing of his skills.
            m_apHeaders[box]->setText(tr("RATINGS"));
            // The first row carries the message and the rest are hidden; a later refresh with a
            // report goes through every row again.
            m_aRows[box][0]->ShowTextOnly(tr("No info available"));
            for (size_t n = 1; n < m_aRows[box].size(); ++n)
                m_aRows[box][n]->Hide();
            continue;
        }
        m_apHeaders[box]->setText(RatingLines::Text(headers[b]));
        for (size_t n = 0; n < m_aRows[box].size(); ++n)
        {
            const RatingLine& row = rows[b][n];
            // A line without text is a place that this kind of player leaves unused.
            if (!row.text)
            {
                m_aRows[box][n]->Hide();
                continue;
            }
            const uint16_t value = RatingLines::Rating(row.value(p));
            // Only Box5 gets here in the NoClub and NoReport views. Its lines then count as
            // scouted, and in the NoClub view the club passed on is null.
            const bool scouted = view == View::Commissioner ? row.scoutedForCommissioner
                                 : view == View::Scouted    ? row.scouted
                                                            : true;
            if (scouted)
                m_aRows[box][n]->FillScouted(RatingLines::Text(row.text), value, p, club);
            else
                m_aRows[box][n]->Fill(RatingLines::Text(row.text), value, value);
        }
    }
    // updateScreen hides these four labels when there is no player, so each fill has to show them
    // again.
    m_pAbilityHead->show();
    m_pPotentialHead->show();
    // Without a helper both labels keep the text they had.
    if (g_pHelper)
    {
        m_pAbility->setText(g_pHelper->GetScoutedRatingText(p.GetAbilityAsSeenBy(club, nullptr), &p, club));
        m_pPotential->setText(g_pHelper->GetScoutedRatingText(p.GetPotentialAsSeenBy(club, nullptr), &p, club));
    }
    m_pAbility->show();
    m_pPotential->show();
}
