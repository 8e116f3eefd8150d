/*
 * Builds a scrolling list of check boxes, grouped under nation headings, in which the player picks
 * the leagues to be playable. Each click writes straight to the league and then to the leagues
 * linked with it, so the league records and not the boxes are what OK looks at. The flags found
 * when the dialog opens are kept and handed over with the league list on OK, which then asks for
 * the next dialog. Cancel abandons the open game instead. A box is tied to its league by the
 * league id, used both in the object name and as the button group id.
 */
#include "ui/newgame/SelectLeaguesDialog.h"

#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/sim/NewGameFolder.h"
#include "core/sim/NewGameLeagues.h"
#include "core/sortkeys/LeagueSortKeys.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "ui/widgets/CheckBoxWhite.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>

namespace SelectLeaguesDialogLocal
{
constexpr int kRowHeight = 20;

// The constructor names the boxes with this and the slots find them again by it, so both sides
// must go through this function.
QString BoxName(int league)
{
    return QStringLiteral("_league_%1").arg(league);
}

// The leagues that always stay playable.
bool IsFixed(const CLeague& league)
{
    return league.GetAbbreviation() == QLatin1String("NHL") ||
           league.GetAbbreviation() == QLatin1String("AHL");
}

// Accepts null, so callers can pass entries of g_Leagues unchecked.
bool IsPlayable(const CLeague* league)
{
    return league && league->IsActive() && league->IsFullyManaged();
}
} // namespace SelectLeaguesDialogLocal

// Each entry holds an abbreviation, the leagues that follow when it is checked and those that
// follow when it is unchecked. Unchecking SML switches MESTIS and SUO off, while checking SUO
// brings back SML and MESTIS. Links are not followed further, so an entry must name its whole
// chain: NIHL-NM lists EIHL as well as EPIHL.
const QList<SelectLeaguesDialog::LeagueLink>& SelectLeaguesDialog::LeagueLinks()
{
    // The three major junior leagues switch together; below a top league the
    // lesser leagues go off with it, and a lesser league brings those above it.
    static const QList<LeagueLink> links = {
        {"WHL", {"OHL", "QMJHL"}, {"OHL", "QMJHL"}},
        {"OHL", {"WHL", "QMJHL"}, {"WHL", "QMJHL"}},
        {"QMJHL", {"WHL", "OHL"}, {"WHL", "OHL"}},
        {"EIHL", {}, {"EPIHL", "NIHL-NM", "NIHL-S1"}},
        {"EPIHL", {"EIHL"}, {"NIHL-NM", "NIHL-S1"}},
        {"NIHL-NM", {"EIHL", "EPIHL"}, {}},
        {"NIHL-S1", {"EIHL", "EPIHL"}, {}},
        {"SHL", {}, {"ALL"}},
        {"ALL", {"SHL"}, {}},
        {"SML", {}, {"MESTIS", "SUO"}},
        {"MESTIS", {"SML"}, {"SUO"}},
        {"SUO", {"SML", "MESTIS"}, {}},
        {"KHL", {}, {"ELH"}},
        {"ELH", {"KHL"}, {}},
    };
    return links;
}

SelectLeaguesDialog::SelectLeaguesDialog(QWidget* parent, int width, int height, QString title,
                                         QString displayText, QString ok_button, QString cancel_button,
                                         QString help_button)
    : BaseDialog(parent, width, height, title, displayText, ok_button, cancel_button, help_button)
{
    const int contentWidth = (width * 4) / 5 - 30;
    auto* scroll = new QScrollArea(m_pBox);
    // The scroll area leaves the bottom row to the refusal line and OK.
    scroll->setGeometry(25, 30, contentWidth, height - 100);
    scroll->setObjectName(QStringLiteral("select_leagues_area"));
    scroll->setFrameShape(QFrame::NoFrame);
    // With resizing off, the content label's own height sets how far the area scrolls, so it has
    // to be set once the rows are counted.
    scroll->setWidgetResizable(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    contentLabel = new QLabel(m_pBox);
    contentLabel->setObjectName(QStringLiteral("clip_content_background"));
    contentLabel->setGeometry(0, 0, contentWidth, 500);

    // Must be read before any click, because clicks change the leagues at once.
    m_hInitialFlags = NewGame::PlayableFlags();
    leagues = NewGame::PlayableLeagues();
    std::stable_sort(leagues.begin(), leagues.end(), CompareLeagueValueDesc);

    QList<CNation*> nations;
    for (CNation* nation : g_Nations)
    {
        // A nation gets a heading only if at least one playable league belongs to it; null entries
        // are skipped.
        const bool playable = nation && std::any_of(leagues.begin(), leagues.end(),
                                                    [nation](const CLeague* l)
                                                    { return l->GetNationRecordId() == nation->m_iId; });
        if (playable)
            nations.append(nation);
    }
    std::stable_sort(nations.begin(), nations.end(),
                     [](const CNation* a, const CNation* b) { return a->ShownName() < b->ShownName(); });

    auto* group = new QButtonGroup(this);
    // A button group is exclusive by default, which would let just one league stay checked.
    group->setExclusive(false);
    // idClicked fires on user clicks and not on setChecked, so neither filling the list nor
    // switching linked boxes calls changePlayable.
    connect(group, &QButtonGroup::idClicked, this, &SelectLeaguesDialog::changePlayable);

    int y = 5;
    for (const CNation* nation : nations)
    {
        auto* heading = new QLabel(nation->ShownName(), contentLabel);
        heading->setObjectName(QStringLiteral("entry_label"));
        heading->setTextFormat(Qt::PlainText);
        heading->setGeometry(0, y, contentWidth, SelectLeaguesDialogLocal::kRowHeight);
        y += SelectLeaguesDialogLocal::kRowHeight;
        for (CLeague* league : leagues)
        {
            if (league->GetNationRecordId() != nation->m_iId)
                continue;
            auto* box = new CheckBoxWhite(contentLabel);
            box->setObjectName(SelectLeaguesDialogLocal::BoxName(league->GetId()));
            box->setText(league->GetName());
            box->setGeometry(0, y, contentWidth, SelectLeaguesDialogLocal::kRowHeight);
            box->setChecked(true);
            box->setEnabled(!SelectLeaguesDialogLocal::IsFixed(*league));
            group->addButton(box, league->GetId());
            y += SelectLeaguesDialogLocal::kRowHeight;
        }
    }
    // y now lies just below the last row: one nation with two leagues gives 5 + 3 * 20 = 65.
    contentLabel->setGeometry(0, 0, contentWidth, y);
    scroll->setWidget(contentLabel);

    m_pRefusal = new QLabel(m_pBox);
    m_pRefusal->setObjectName(QStringLiteral("leagues_refusal"));
    m_pRefusal->setTextFormat(Qt::PlainText);
    m_pRefusal->setWordWrap(true);
    // Beside the buttons, never over them: a label above a button takes its clicks.
    const int buttonsLeft = OkButton() ? OkButton()->geometry().left() : 25 + contentWidth;
    // The label starts at 25, so a width of buttonsLeft - 35 ends it 10 pixels before the button.
    m_pRefusal->setGeometry(25, height - 58, std::min(contentWidth, buttonsLeft - 35), 33);
    m_pRefusal->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pRefusal->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
}

// The league is switched even when it has no box in the list.
void SelectLeaguesDialog::SetLeaguePlayable(CLeague* league, bool playable)
{
    NewGame::SetLeaguePlayable(*league, playable);
    if (auto* box =
            contentLabel->findChild<CheckBoxWhite*>(SelectLeaguesDialogLocal::BoxName(league->GetId())))
        box->setChecked(playable);
}

void SelectLeaguesDialog::changePlayable(int val)
{
    CLeague* league = DATABASE::GetLeague(val);
    auto* box = contentLabel->findChild<CheckBoxWhite*>(SelectLeaguesDialogLocal::BoxName(val));
    if (!league || !box)
        return;
    // The box already shows its new state when the click arrives.
    const bool flag = box->isChecked();
    NewGame::SetLeaguePlayable(*league, flag);
    const QString& abbreviation = league->GetAbbreviation();
    for (const LeagueLink& link : LeagueLinks())
    {
        if (abbreviation != QLatin1String(link.abbreviation))
            continue;
        // Boxes set from here are no clicks: the links act one step only.
        const QStringList& along = flag ? link.whenChecked : link.whenUnchecked;
        for (CLeague* other : g_Leagues)
            if (other && other != league && other->IsActive() && along.contains(other->GetAbbreviation()))
                SetLeaguePlayable(other, flag);
        break;
    }
}

void SelectLeaguesDialog::okReactionSlot()
{
    bool anyPlayable = false;
    for (const CLeague* league : g_Leagues)
        anyPlayable = anyPlayable || SelectLeaguesDialogLocal::IsPlayable(league);
    // Refusing leaves the dialog open, with the league flags as the player set them.
    if (!anyPlayable)
    {
        m_pRefusal->setText(tr("Choose at least one league to play: without one no game is ever scheduled."));
        return;
    }
    m_pRefusal->clear();
    NewGame::ApplyPlayableLeagues(leagues, m_hInitialFlags);

    emit openAddManagerDialog();
    close();
}

void SelectLeaguesDialog::cancelReactionSlot()
{
    NewGameFolder::AbandonOpenGame();
    BaseDialog::cancelReactionSlot();
}
