/*
 * Fills the page rows of one view of the player table, either the health columns or one of the
 * ratings views. The ratings views are data: a static table gives each its heading texts, value
 * functions and flags, and one fill routine looks up the current view there and falls back to the
 * health columns when it finds none. That routine first builds headings, widths and alignments
 * side by side, sets the columns up, then fills each row through a callback. A rating passes
 * through the manager's club before it reaches a cell, or is replaced by a dash.
 */
#include "core/database/CInjuryType.h"
#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "ui/tables/PlayerTable.h"

// The health view (2) and the ratings views (3 to 8): a player's injury, and
// his ratings as the manager's club sees them through its scouting.
namespace PlayerTableViews2to8Local
{
using Rating = int (*)(const CPlayer*);

// One rating column. The label is kept untranslated and goes through tr() at each fill, so the
// static table does not freeze the language of its first use. A capped column sends its scouted
// value through CHelper::CapRatingValue, the others show it as it comes.
struct RatingColumn
{
    const char* m_pLabel;
    Rating m_pValue;
    bool m_bCapped;
};

// Makes a plain function out of an attribute number, so that single attributes and composite
// getters fit the same Rating pointer. The number is a template argument and must be a
// compile-time constant.
template <int Attribute> int Attr(const CPlayer* p)
{
    return p->GetAttribute(Attribute);
}
// The same for a getter of CPlayer, which must be const, take no argument and return int.
template <int (CPlayer::*Getter)() const> int Composite(const CPlayer* p)
{
    return (p->*Getter)();
}

// The columns of one view number. Their order in the list is their order on screen, starting at
// column 3 after the three leading columns.
struct RatingView
{
    int m_iView;
    bool m_bDetailed; // views 5 to 8 ask for a report with its detail flag
    QList<RatingColumn> m_Columns;
};

const QList<RatingView>& RatingViews()
{
    using P = CPlayer;
    // Built on the first call and kept for the whole run, which is why the fill may hold a pointer
    // into it. The text context in each label must stay "PlayerTable", since PlayerTable::tr looks
    // the label up there.
    static const QList<RatingView> views = {
        {3,
         false,
         {{QT_TRANSLATE_NOOP("PlayerTable", "SKA"), Composite<&P::GetSkatingComposite>, false},
          {QT_TRANSLATE_NOOP("PlayerTable", "SHO"), Composite<&P::GetShootingComposite>, false},
          {QT_TRANSLATE_NOOP("PlayerTable", "PUC"), Attr<P::AttrPuckhandling>, false},
          {QT_TRANSLATE_NOOP("PlayerTable", "PLA"), Composite<&P::GetPlaymakingComposite>, false},
          {QT_TRANSLATE_NOOP("PlayerTable", "DEF"), Composite<&P::GetDefendingComposite>, false},
          {QT_TRANSLATE_NOOP("PlayerTable", "FAC"), Attr<P::AttrFaceoffs>, false},
          {QT_TRANSLATE_NOOP("PlayerTable", "PHY"), Composite<&P::GetPhysicalityComposite>, false},
          {QT_TRANSLATE_NOOP("PlayerTable", "FIG"), Attr<P::AttrFighting>, false},
          {QT_TRANSLATE_NOOP("PlayerTable", "CON"), Composite<&P::GetConditioningComposite>, false},
          {QT_TRANSLATE_NOOP("PlayerTable", "CHA"), Composite<&P::GetCharacterComposite>, false},
          {QT_TRANSLATE_NOOP("PlayerTable", "HOS"), Composite<&P::GetHockeySenseComposite>, false}}},
        {4,
         false,
         {{QT_TRANSLATE_NOOP("PlayerTable", "GSKA"), Attr<P::AttrGSkating>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "GTEC"), Composite<&P::GetTechniqueComposite>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "GPOS"), Composite<&P::GetGoaliePositioningComposite>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "GREF"), Attr<P::AttrReflexes>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "GREB"), Attr<P::AttrRebound>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "GHIS"), Composite<&P::GetHighShotsComposite>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "GLOS"), Attr<P::AttrLowShots>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "GCON"), Composite<&P::GetGoalieConditioningComposite>, false},
          {QT_TRANSLATE_NOOP("PlayerTable", "GCHA"), Composite<&P::GetGoalieCharacterComposite>, false}}},
        {5,
         true,
         {{QT_TRANSLATE_NOOP("PlayerTable", "AGG"), Attr<P::AttrAggression>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "BRA"), Attr<P::AttrBravery>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "DET"), Attr<P::AttrDetermination>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "TPL"), Attr<P::AttrTeamplayer>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "LEA"), Attr<P::AttrLeadership>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "TEM"), Attr<P::AttrTemperament>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "COA"), Attr<P::AttrCoachability>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "GMEN"), Attr<P::AttrMentalToughness>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "GSTA"), Attr<P::AttrGoalieStamina>, true}}},
        {6,
         true,
         {{QT_TRANSLATE_NOOP("PlayerTable", "ACC"), Attr<P::AttrAcceleration>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "AGI"), Attr<P::AttrAgility>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "BAL"), Attr<P::AttrBalance>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "SPE"), Attr<P::AttrSpeed>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "STA"), Attr<P::AttrStamina>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "STR"), Attr<P::AttrStrength>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "FIG"), Attr<P::AttrFighting>, true}}},
        {7,
         true,
         {{QT_TRANSLATE_NOOP("PlayerTable", "SCR"), Attr<P::AttrScreening>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "GOP"), Attr<P::AttrGettingOpen>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "PAS"), Attr<P::AttrPassing>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "PUC"), Attr<P::AttrPuckhandling>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "SAC"), Attr<P::AttrShootingAccuracy>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "SRA"), Attr<P::AttrShootingRange>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "ORE"), Attr<P::AttrOffensiveRead>, true}}},
        {8,
         true,
         {{QT_TRANSLATE_NOOP("PlayerTable", "CHE"), Attr<P::AttrChecking>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "FAC"), Attr<P::AttrFaceoffs>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "HIT"), Attr<P::AttrHitting>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "POS"), Attr<P::AttrPositioning>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "SBL"), Attr<P::AttrShotBlocking>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "PCH"), Attr<P::AttrPokechecking>, true},
          {QT_TRANSLATE_NOOP("PlayerTable", "DRE"), Attr<P::AttrDefensiveRead>, true}}},
    };
    return views;
}
} // namespace PlayerTableViews2to8Local

// The row callback captures this method's locals by reference, so it must run before the method
// returns. Headings, widths and alignments have to grow together, one entry each per column.
void PlayerTable::FillStatusAndRatingsView(const FillContext& context)
{
    using namespace PlayerTableViews2to8Local;
    const CHelper& helper = HelperOrDefault();
    // Stays null for a view number without an entry in the table, and null selects the health
    // columns both here and in the row callback.
    const RatingView* ratings = nullptr;
    for (const RatingView& view : RatingViews())
        if (view.m_iView == m_iViewType)
            ratings = &view;

    QStringList labels = {FirstColumnLabel(), tr("POS"), tr("NAME")};
    QList<int> widths = {30, 35, -145};
    QList<int> align = {1, 1, 1};
    if (ratings)
        for (const RatingColumn& column : ratings->m_Columns)
        {
            labels << tr(column.m_pLabel);
            widths << 50;
            align << 2;
        }
    else
    {
        // These six headings take columns 3 to 8, the same indices the injury branch below writes
        // by number. A column added here must be added there too.
        labels << tr("DAYS") << tr("DTD%") << tr("INJURY") << tr("BODY PART") << tr("MIN DAYS")
               << tr("MAX DAYS");
        widths << 75 << 75 << 200 << 200 << 75 << 75;
        align << 2 << 4 << 1 << 1 << 4 << 4;
    }
    // Serves both as the number of shown columns and as the index just past them, which holds the
    // hidden id. View 3 has 3 + 11 = 14 shown columns, 0 to 13, so its id column is 14; the health
    // view has 9 and uses column 9.
    const int columns = int(widths.size());
    SetUpColumns(widths, labels, align, columns);
    const QList<int> cellAlign = CellAlignments(align);

    const CTeam* club = context.m_pManagerClub;
    const bool commissioner = context.m_pManager && context.m_pManager->IsCommissionerMode();
    ForEachPageRow(true,
                   [&](CPlayer* player, TableItem* item)
                   {
                       SetPositionAndName(item, player, 1);
                       if (ratings)
                       {
                           // Commissioner mode shows every rating. Otherwise the manager needs a
                           // club, and that club needs the kind of report the view asks for;
                           // without a club each rating is a dash.
                           const bool shown = commissioner ||
                                              (club && (ratings->m_bDetailed ? club->HasScoutedPlayer(player)
                                                                             : club->HasScoutReport(player)));
                           for (int c = 0; c < ratings->m_Columns.size(); ++c)
                           {
                               const RatingColumn& column = ratings->m_Columns[c];
                               if (!shown)
                               {
                                   item->setText(3 + c, QStringLiteral("-"));
                                   continue;
                               }
                               // The player's own value is only the input; the cell shows what
                               // GetScoutedRating makes of it for this club.
                               int value = player->GetScoutedRating(club, column.m_pValue(player));
                               // The lower bound of 0 has to come before the cast: -3 cast to
                               // uint16_t would become 65533 and reach the cap as a huge rating.
                               if (column.m_bCapped)
                                   value = helper.CapRatingValue(uint16_t(qMax(0, value)));
                               item->setData(3 + c, Qt::DisplayRole, value);
                           }
                       }
                       else
                       {
                           // A negative id means no injury, while 0 is a valid id and is looked
                           // up.
                           const CInjuryType* injury = player->m_iInjuryId >= 0
                                                           ? DATABASE::GetInjuryType(player->m_iInjuryId)
                                                           : nullptr;
                           // Dashes go in first and known values overwrite them, so a player
                           // without an injury type keeps all six dashes.
                           for (int c = 3; c <= 8; ++c)
                               item->setText(c, QStringLiteral("-"));
                           if (injury)
                           {
                               // An injured player with 0 days left, or with an injury value of 0,
                               // keeps the dash in that cell while the other injury cells are
                               // still filled.
                               if (player->m_iInjuryDays > 0)
                                   item->setText(3, helper.GetDaysText(player->m_iInjuryDays));
                               if (player->m_iInjuryValue > 0)
                                   item->setData(4, Qt::DisplayRole, int(player->m_iInjuryValue));
                               item->setText(5, injury->ShownName());
                               item->setText(6, injury->GetBodyPartText());
                               item->setData(7, Qt::DisplayRole, int(injury->GetMinDays()));
                               item->setData(8, Qt::DisplayRole, int(injury->GetMaxDays()));
                           }
                       }
                       FinishRow(item, player, columns, true, cellAlign);

                       ColourRow(context, item, player, columns);
                   });
}
