// The profile page's position ratings and its three rating boxes.
#include "ui/screens/player/PlayerInfoScreen.h"

#include "core/helper/CHelper.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <QLabel>

namespace PlayerInfoScreenRatingsLocal
{
struct PositionRow
{
    const char* own;
    const char* other;
};
const PositionRow kPositionRows[CPlayer::kPositions] = {
    {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Goalie *"), QT_TRANSLATE_NOOP("PlayerInfoScreen", "Goalie")},
    {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Left Defense *"),
     QT_TRANSLATE_NOOP("PlayerInfoScreen", "Left Defense")},
    {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Right Defense *"),
     QT_TRANSLATE_NOOP("PlayerInfoScreen", "Right Defense")},
    {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Left Wing *"),
     QT_TRANSLATE_NOOP("PlayerInfoScreen", "Left wing")},
    {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Center *"), QT_TRANSLATE_NOOP("PlayerInfoScreen", "Center")},
    {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Right Wing *"),
     QT_TRANSLATE_NOOP("PlayerInfoScreen", "Right Wing")},
};

// Who looks decides what is seen: no club sees only the other ratings, a club
// without a report on him the same, a commissioner the composites as they are.
enum class View
{
    NoClub,
    NoReport,
    Commissioner,
    Scouted
};

// One row of a rating box: its text, its true value and whether the
// commissioner's and the scouted view show it as the club sees it.
struct BoxRow
{
    const char* text;
    int (*value)(const CPlayer&);
    bool scoutedForCommissioner;
    bool scoutedInScoutedView;
};

template <int Attribute> int AttributeValue(const CPlayer& p)
{
    return p.GetAttribute(Attribute);
}

template <int (CPlayer::*Composite)() const> int CompositeValue(const CPlayer& p)
{
    return (p.*Composite)();
}

const char* const kSkaterHeaders[3] = {QT_TRANSLATE_NOOP("PlayerInfoScreen", "OFFENSIVE RATINGS"),
                                       QT_TRANSLATE_NOOP("PlayerInfoScreen", "DEFENSIVE RATINGS"),
                                       QT_TRANSLATE_NOOP("PlayerInfoScreen", "OTHER RATINGS")};
const char* const kGoalieHeaders[3] = {QT_TRANSLATE_NOOP("PlayerInfoScreen", "GOALIE RATINGS 1"),
                                       QT_TRANSLATE_NOOP("PlayerInfoScreen", "GOALIE RATINGS 2"),
                                       QT_TRANSLATE_NOOP("PlayerInfoScreen", "OTHER RATINGS")};

// Rows of the third, fourth and fifth box; a null text hides the row.
const BoxRow kSkaterRows[3][4] = {
    {{QT_TRANSLATE_NOOP("PlayerInfoScreen", "Skating"), CompositeValue<&CPlayer::GetSkatingComposite>, false,
      false},
     {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Shooting"), CompositeValue<&CPlayer::GetShootingComposite>,
      false, false},
     {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Puckhandling"), AttributeValue<CPlayer::AttrPuckhandling>, true,
      true},
     {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Playmaking"), CompositeValue<&CPlayer::GetPlaymakingComposite>,
      false, true}},
    {{QT_TRANSLATE_NOOP("PlayerInfoScreen", "Defending"), CompositeValue<&CPlayer::GetDefendingComposite>,
      false, true},
     {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Faceoffs"), AttributeValue<CPlayer::AttrFaceoffs>, true, true},
     {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Physicality"), CompositeValue<&CPlayer::GetPhysicalityComposite>,
      false, true},
     {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Fighting"), AttributeValue<CPlayer::AttrFighting>, true, true}},
    {{QT_TRANSLATE_NOOP("PlayerInfoScreen", "Conditioning"),
      CompositeValue<&CPlayer::GetConditioningComposite>, false, true},
     {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Character"), CompositeValue<&CPlayer::GetCharacterComposite>,
      false, true},
     {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Hockey Sense"),
      CompositeValue<&CPlayer::GetHockeySenseComposite>, false, true},
     {nullptr, nullptr, false, false}},
};
const BoxRow kGoalieRows[3][4] = {
    {{QT_TRANSLATE_NOOP("PlayerInfoScreen", "Skating"), AttributeValue<CPlayer::AttrGSkating>, true, true},
     {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Technique"), CompositeValue<&CPlayer::GetTechniqueComposite>,
      true, true},
     {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Positioning"),
      CompositeValue<&CPlayer::GetGoaliePositioningComposite>, true, true},
     {nullptr, nullptr, false, false}},
    {{QT_TRANSLATE_NOOP("PlayerInfoScreen", "Reflexes"), AttributeValue<CPlayer::AttrReflexes>, true, true},
     {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Rebounds"), AttributeValue<CPlayer::AttrRebound>, true, true},
     {QT_TRANSLATE_NOOP("PlayerInfoScreen", "High Shots"), CompositeValue<&CPlayer::GetHighShotsComposite>,
      false, true},
     {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Low Shots"), AttributeValue<CPlayer::AttrLowShots>, true, true}},
    {{QT_TRANSLATE_NOOP("PlayerInfoScreen", "Conditioning"),
      CompositeValue<&CPlayer::GetGoalieConditioningComposite>, false, true},
     {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Character"),
      CompositeValue<&CPlayer::GetGoalieCharacterComposite>, false, true},
     {nullptr, nullptr, false, false},
     {nullptr, nullptr, false, false}},
};

uint16_t Clamped(int value)
{
    return static_cast<uint16_t>(std::max(0, value));
}
} // namespace PlayerInfoScreenRatingsLocal

using namespace PlayerInfoScreenRatingsLocal;

void PlayerInfoScreen::FillPositionBox()
{
    // Position ratings are never scouted: a player's positions are plain to see.
    const CPlayer& p = *m_pPlayer;
    for (int position = 0; position < CPlayer::kPositions; ++position)
    {
        const PositionRow& row = kPositionRows[position];
        const uint16_t value = Clamped(p.GetPositionValue(position, 0));
        m_aRows[BoxPos][position]->Fill(tr(position == p.m_iPosition ? row.own : row.other), value, value);
    }
}

void PlayerInfoScreen::FillRatingBoxes()
{
    const CPlayer& p = *m_pPlayer;
    const CTeam* club = m_Records.managersClub;
    const bool commissioner = m_Records.manager && m_Records.manager->IsCommissionerMode();
    const View view = !club                                        ? View::NoClub
                      : !commissioner && !club->HasScoutReport(&p) ? View::NoReport
                      : commissioner                               ? View::Commissioner
                                                                   : View::Scouted;
    const bool skater = p.IsSkater();
    const auto& rows = skater ? kSkaterRows : kGoalieRows;
    const auto& headers = skater ? kSkaterHeaders : kGoalieHeaders;
    const Box boxes[3] = {Box3, Box4, Box5};
    for (int b = 0; b < 3; ++b)
    {
        const Box box = boxes[b];
        const bool otherRatings = box == Box5;
        if (!otherRatings && (view == View::NoClub || view == View::NoReport))
        {
            // Without a report the club knows nothing of his skills.
            m_apHeaders[box]->setText(tr("RATINGS"));
            m_aRows[box][0]->ShowTextOnly(tr("No info available"));
            for (size_t n = 1; n < m_aRows[box].size(); ++n)
                m_aRows[box][n]->Hide();
            continue;
        }
        m_apHeaders[box]->setText(tr(headers[b]));
        for (size_t n = 0; n < m_aRows[box].size(); ++n)
        {
            const BoxRow& row = rows[b][n];
            if (!row.text)
            {
                m_aRows[box][n]->Hide();
                continue;
            }
            const uint16_t value = Clamped(row.value(p));
            const bool scouted = view == View::Commissioner ? row.scoutedForCommissioner
                                 : view == View::Scouted    ? row.scoutedInScoutedView
                                                            : true;
            if (scouted)
                m_aRows[box][n]->FillScouted(tr(row.text), value, p, club);
            else
                m_aRows[box][n]->Fill(tr(row.text), value, value);
        }
    }
    m_pAbilityHead->show();
    m_pPotentialHead->show();
    if (g_pHelper)
    {
        m_pAbility->setText(g_pHelper->GetScoutedRatingText(p.GetAbilityAsSeenBy(club, nullptr), &p));
        m_pPotential->setText(g_pHelper->GetScoutedRatingText(p.GetPotentialAsSeenBy(club, nullptr), &p));
    }
    m_pAbility->show();
    m_pPotential->show();
}
