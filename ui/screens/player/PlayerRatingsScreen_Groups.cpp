// The ratings page's groups: the detailed attribute groups, the summary
// groups, the position lines and the other ratings with ability and potential.
#include "ui/screens/player/PlayerRatingsScreen.h"

#include "core/helper/CHelper.h"
#include "core/people/CPlayer.h"
#include "ui/screens/player/RatingLines.h"

#include <QLabel>
#include <algorithm>

namespace PlayerRatingsScreenGroupsLocal
{
// Marks a row without an attribute. FillAttributeRows tests for it before it touches the text or
// the player, so the null texts at the same indexes never reach tr().
constexpr int kNoAttribute = -1;

// Mental rows 2 and 6 differ between skaters and goalies.
const int kSkaterMental[7] = {CPlayer::AttrAggression,  CPlayer::AttrBravery,    CPlayer::AttrDetermination,
                              CPlayer::AttrTeamplayer,  CPlayer::AttrLeadership, CPlayer::AttrTemperament,
                              CPlayer::AttrCoachability};
// Runs parallel to kSkaterMental: entry i is the label of attribute i, so both tables must be
// reordered together. The macro only marks the strings for translation; tr() looks them up at each
// fill, which is why the context has to be the class name.
const char* const kSkaterMentalTexts[7] = {QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Aggression"),
                                           QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Bravery"),
                                           QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Determination"),
                                           QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Team Player"),
                                           QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Leadership"),
                                           QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Temperament"),
                                           QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Coachability")};
// Goalies get no physical box, so their stamina, an attribute of its own, is listed here in place
// of bravery. Mental toughness stands in place of temperament.
const int kGoalieMental[7] = {CPlayer::AttrAggression,    CPlayer::AttrGoalieStamina,
                              CPlayer::AttrDetermination, CPlayer::AttrTeamplayer,
                              CPlayer::AttrLeadership,    CPlayer::AttrMentalToughness,
                              CPlayer::AttrCoachability};
const char* const kGoalieMentalTexts[7] = {QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Aggression"),
                                           QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Stamina"),
                                           QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Determination"),
                                           QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Team Player"),
                                           QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Leadership"),
                                           QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Mental Toughness"),
                                           QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Coachability")};

// Used for skaters only. The tables are passed on as bare pointers, so nothing checks that their
// length matches the group's row count.
const int kPhysical[7] = {CPlayer::AttrAcceleration, CPlayer::AttrAgility, CPlayer::AttrBalance,
                          CPlayer::AttrSpeed,        CPlayer::AttrStamina, CPlayer::AttrStrength,
                          CPlayer::AttrFighting};
const char* const kPhysicalTexts[7] = {QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Acceleration"),
                                       QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Agility"),
                                       QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Balance"),
                                       QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Speed"),
                                       QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Stamina"),
                                       QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Strength"),
                                       QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Fighting")};

// The order here is the order on the page, from the top row down; kOffensiveTexts must follow it.
const int kOffensive[7] = {CPlayer::AttrScreening,        CPlayer::AttrGettingOpen,
                           CPlayer::AttrPassing,          CPlayer::AttrPuckhandling,
                           CPlayer::AttrShootingAccuracy, CPlayer::AttrShootingRange,
                           CPlayer::AttrOffensiveRead};
const char* const kOffensiveTexts[7] = {QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Screening"),
                                        QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Getting Open"),
                                        QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Passing"),
                                        QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Puckhandling"),
                                        QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Shooting Accuracy"),
                                        QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Shooting Range"),
                                        QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Offensive Read")};

// As with the offensive table, entry i fills row i + 1 of its group and takes its label from the
// same index in kDefensiveTexts.
const int kDefensive[7] = {CPlayer::AttrChecking,     CPlayer::AttrFaceoffs,     CPlayer::AttrHitting,
                           CPlayer::AttrPositioning,  CPlayer::AttrShotBlocking, CPlayer::AttrPokechecking,
                           CPlayer::AttrDefensiveRead};
const char* const kDefensiveTexts[7] = {QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Checking"),
                                        QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Faceoffs"),
                                        QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Hitting"),
                                        QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Positioning"),
                                        QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Shot Blocking"),
                                        QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Pokechecking"),
                                        QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Defensive Read")};

// Thirteen rows of which rows 10 and 12 stay empty.
const int kGoalie[13] = {
    CPlayer::AttrGPositioning, CPlayer::AttrGPassing, CPlayer::AttrGPokecheck, CPlayer::AttrBlocker,
    CPlayer::AttrGlove,        CPlayer::AttrRebound,  CPlayer::AttrRecovery,   CPlayer::AttrGPuckhandling,
    CPlayer::AttrLowShots,     kNoAttribute,          CPlayer::AttrGSkating,   kNoAttribute,
    CPlayer::AttrReflexes};
// The null entries at indexes 9 and 11 must match kNoAttribute in kGoalie and the rows to which
// PlaceOf gives place 0. "Skating" at index 10 is row 11 and appears at place 10, 200 pixels below
// the box's top; "Reflexes" at index 12 is row 13 and appears at place 11, 220 pixels below.
const char* const kGoalieTexts[13] = {QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Positioning"),
                                      QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Passing"),
                                      QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Pokecheck"),
                                      QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Blocker"),
                                      QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Glove"),
                                      QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Rebound"),
                                      QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Recovery"),
                                      QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Puckhandling"),
                                      QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Low Shots"),
                                      nullptr,
                                      QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Skating"),
                                      nullptr,
                                      QT_TRANSLATE_NOOP("PlayerRatingsScreen", "Reflexes")};
} // namespace PlayerRatingsScreenGroupsLocal

using namespace PlayerRatingsScreenGroupsLocal;

void PlayerRatingsScreen::FillAttributeRows(Group group, const int* attributes, const char* const* texts)
{
    // Every value is the one the club's scouting sees, a commissioner's too.
    GroupWidgets& g = m_aGroups[group];
    // The loop runs over the group's rows, not over the tables, so both tables need an entry for
    // each row. A row without an attribute is left untouched and stays hidden, as BuildGroup and
    // HideGroup left it.
    for (size_t i = 0; i < g.rows.size(); ++i)
        if (attributes[i] != kNoAttribute)
            g.rows[i].FillScouted(tr(texts[i]), RatingLines::Rating(m_pPlayer->GetAttribute(attributes[i])),
                                  *m_pPlayer, m_Records.managersClub);
}

// Needs a player; updateScreen calls it only when there is one. The groups filled here must agree
// with the mask updateScreen builds for the detailed state, because a group filled but missing
// from the mask would not be hidden by it, and one in the mask but not filled would keep old
// content.
void PlayerRatingsScreen::FillDetailedGroups()
{
    const Columns c = GroupColumns();
    const int top = m_iPageTop;
    const bool skater = m_pPlayer->IsSkater();
    // Box heights are 20 for the title, 20 for each place and 12 to spare: seven rows give 172.
    // The offset 154 is the 152 pixels of the top box plus a gap of 2.
    ShowGroup(GroupMental, QRect(c.right, top + 154, c.rightWidth, 172), tr("MENTAL RATINGS"));
    FillAttributeRows(GroupMental, skater ? kSkaterMental : kGoalieMental,
                      skater ? kSkaterMentalTexts : kGoalieMentalTexts);
    // Eleven visible places make the goalie box 20 + 220 + 12 = 252 high. Returning here keeps the
    // skater groups, which updateScreen has already hidden for a goalie, from being shown again.
    if (!skater)
    {
        // The goalie box takes the place of the offensive and defensive boxes.
        ShowGroup(GroupGoalie, QRect(c.left, top + 154, c.leftWidth, 252), tr("GOALIE RATINGS"));
        FillAttributeRows(GroupGoalie, kGoalie, kGoalieTexts);
        return;
    }
    // The second row of boxes starts at 154 + 172 + 2 = 328 below the page top, in both columns.
    ShowGroup(GroupPhysical, QRect(c.right, top + 328, c.rightWidth, 172), tr("PHYSICAL RATINGS"));
    FillAttributeRows(GroupPhysical, kPhysical, kPhysicalTexts);
    ShowGroup(GroupDetailedOff, QRect(c.left, top + 154, c.leftWidth, 172), tr("OFFENSIVE RATINGS"));
    FillAttributeRows(GroupDetailedOff, kOffensive, kOffensiveTexts);
    ShowGroup(GroupDetailedDef, QRect(c.left, top + 328, c.leftWidth, 172), tr("DEFENSIVE RATINGS"));
    FillAttributeRows(GroupDetailedDef, kDefensive, kDefensiveTexts);
}

void PlayerRatingsScreen::FillSummaryGroups()
{
    const Columns c = GroupColumns();
    const bool skater = m_pPlayer->IsSkater();
    const auto& lines = skater ? RatingLines::kSkaterLines : RatingLines::kGoalieLines;
    const auto& headers = skater ? RatingLines::kSkaterHeaders : RatingLines::kGoalieHeaders;
    // Ties each widget group to its box in the RatingLines tables and to its column. The two enums
    // are separate, so neither value may be used as the index of the other.
    const struct
    {
        Group group;
        RatingLines::Box box;
        int x;
    } groups[] = {{GroupOffensive, RatingLines::Offensive, c.left},
                  {GroupDefensive, RatingLines::Defensive, c.right}};
    for (const auto& [group, box, x] : groups)
    {
        // Both boxes take the left column's width, so the right one need not reach the screen's
        // edge as it does in the detailed state. Four lines give the height 20 + 80 + 12 = 112.
        ShowGroup(group, QRect(x, m_iPageTop + 154, c.leftWidth, 112), RatingLines::Text(headers[box]));
        for (int n = 0; n < RatingLines::kLinesPerBox; ++n)
        {
            const RatingLine& line = lines[box][n];
            RatingBarRow& row = m_aGroups[group].rows[n];
            // A null text means that this kind of player has no such line. The row is hidden here
            // because its group stays in the mask, so a row filled for a former player of the
            // other kind would otherwise remain. The test also comes before line.value is called.
            if (!line.text)
            {
                row.Hide();
                continue;
            }
            const uint16_t value = RatingLines::Rating(line.value(*m_pPlayer));
            // Only a line marked as scouted goes through the club's view of the player; any other
            // passes its plain value for both numbers of Fill.
            if (line.scouted)
                row.FillScouted(RatingLines::Text(line.text), value, *m_pPlayer, m_Records.managersClub);
            else
                row.Fill(RatingLines::Text(line.text), value, value);
        }
    }
}

// Runs in every state as long as there is a player, and fills one row for each position. The flag
// changes only the wording of the left wing line.
void PlayerRatingsScreen::FillPositions(bool detailed)
{
    const Columns c = GroupColumns();
    ShowGroup(GroupPositions, QRect(c.left, m_iPageTop, c.leftWidth, 152), tr("POSITIONS"));
    // Position ratings are never scouted: a player's positions are plain to see.
    GroupWidgets& g = m_aGroups[GroupPositions];
    for (int position = 0; position < CPlayer::kPositions; ++position)
    {
        const RatingLines::PositionLine& line = RatingLines::kPositions[position];
        QString text;
        // The player's own position is tested first, so a left winger gets the line's own text
        // even in the detailed state; "Left Wing" appears there only for players of other
        // positions.
        if (position == m_pPlayer->m_iPosition)
            text = RatingLines::Text(line.own);
        else if (detailed && position == CPlayer::PosLeftWing)
            text = tr("Left Wing");
        else
            text = RatingLines::Text(line.other);
        const uint16_t value = RatingLines::Rating(m_pPlayer->GetPositionValue(position, 0));
        g.rows[position].Fill(text, value, value);
    }
}

// Lists the rating lines of the group, then ability and potential below them. The caller passes
// the box because its width differs between the detailed and summary states.
void PlayerRatingsScreen::FillOtherRatings(const QRect& box)
{
    const bool skater = m_pPlayer->IsSkater();
    // Can be null in commissioner mode, since updateScreen then reaches this method without
    // needing a club.
    const CTeam* club = m_Records.managersClub;
    // The title comes from the skater table for goalies too; only the lines below depend on the
    // kind of player.
    ShowGroup(GroupOther, box, RatingLines::Text(RatingLines::kSkaterHeaders[RatingLines::Other]));
    const auto& lines = (skater ? RatingLines::kSkaterLines : RatingLines::kGoalieLines)[RatingLines::Other];
    GroupWidgets& g = m_aGroups[GroupOther];
    int shownLines = 0;
    for (size_t n = 0; n < g.rows.size(); ++n)
    {
        const RatingLine& line = lines[n];
        if (!line.text)
        {
            g.rows[n].Hide();
            continue;
        }
        g.rows[n].FillScouted(RatingLines::Text(line.text), RatingLines::Rating(line.value(*m_pPlayer)),
                              *m_pPlayer, club);
        ++shownLines;
    }
    // Ability and potential follow the last rating line: a goalie's take the
    // place of the third line he does not have.
    const int x = box.x();
    const int width = box.width();
    const struct
    {
        QLabel* head;
        QLabel* value;
        const char* text;
        double rating;
    } values[] = {
        {m_pAbilityHead, m_pAbility, QT_TR_NOOP("Ability"), m_pPlayer->GetAbilityAsSeenBy(club, nullptr)},
        {m_pPotentialHead, m_pPotential, QT_TR_NOOP("Potential"),
         m_pPlayer->GetPotentialAsSeenBy(club, nullptr)}};
    // Three rating lines put ability at place 4 and potential at place 5, 80 and 100 pixels below
    // the box's top; two lines put them at 60 and 80.
    int place = shownLines + 1;
    for (const auto& v : values)
    {
        const int y = box.y() + 20 * place++;
        v.head->setGeometry(x + 3, y, 175, 20);
        v.head->setText(tr(v.text));
        v.head->show();
        // The value label starts 2 pixels higher than its head and is 2 pixels taller, so both end
        // at y + 20. Its right edge lies 5 pixels inside the box: x + 175 + width - 180.
        v.value->setGeometry(x + 175, y - 2, width - 180, 22);
        // Without the helper the rating is written as a plain number with one decimal, so 4
        // becomes "4.0".
        v.value->setText(g_pHelper ? g_pHelper->GetScoutedRatingText(v.rating, m_pPlayer, club)
                                   : QString::number(v.rating, 'f', 1));
        v.value->show();
    }
}
