/*
 * Puts six titled text panels and a bottom info line into the shared player frame and fills them
 * from one scout report. Both constructors end in BuildLayout, which makes the labels and then
 * calls updateScreen; a later refresh runs updateScreen alone and changes texts, not widgets. The
 * labels share the array m_apTexts, so the order of the panel table, of the report fields and of
 * the array has to stay the same.
 */
#include "ui/screens/player/PlayerScoutingScreen.h"
#include "ui/screens/BrowseList.h"

#include "core/database/GlobalState.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/team/CTeam.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"

#include <QLabel>

namespace PlayerScoutingScreenLocal
{
// One panel of the page: y is its top edge, and the heading, icon and text are placed relative to
// it.
struct ScoutingPanel
{
    // Only marked for translation here; tr() looks it up when the layout is built.
    const char* heading;
    bool right;
    int y;
    const char* icon;
    // The object name of the text label, not a text that is shown.
    const char* text;
};
// In the order they are built and filled.
const ScoutingPanel kScoutingPanels[] = {
    {QT_TRANSLATE_NOOP("PlayerScoutingScreen", "PERSONALITY"), false, 54, "scouting_icon_personality",
     "_Personality"},
    {QT_TRANSLATE_NOOP("PlayerScoutingScreen", "STRENGTHS"), false, 190, "scouting_icon_strength",
     "_Strength"},
    {QT_TRANSLATE_NOOP("PlayerScoutingScreen", "WEAKNESSES"), true, 190, "scouting_icon_weakness",
     "_Weakness"},
    {QT_TRANSLATE_NOOP("PlayerScoutingScreen", "ABILITY"), false, 326, "scouting_icon_ability", "_Ability"},
    {QT_TRANSLATE_NOOP("PlayerScoutingScreen", "POTENTIAL"), true, 326, "scouting_icon_potential",
     "_Potential"},
    {QT_TRANSLATE_NOOP("PlayerScoutingScreen", "CURRENT ROLE"), true, 54, "scouting_icon_current_role",
     "_Recommendation"},
};

// The parent owns the label, so no caller deletes it.
QLabel* MakeScoutingLabel(QWidget* parent, const char* name, const QRect& rect)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    return label;
}
} // namespace PlayerScoutingScreenLocal

using namespace PlayerScoutingScreenLocal;

PlayerScoutingScreen::PlayerScoutingScreen(QWidget* parent, PlayerRef player)
    : PlayerFrame(parent, kScreenType, TabScouting, player)
{
    BuildLayout();
}

PlayerScoutingScreen::PlayerScoutingScreen(const HistoryEntry& entry, QWidget* parent)
    : PlayerFrame(parent, kScreenType, TabScouting,
                  BrowseList::Restored(entry, entry.GetValue(0).toInt(), entry.GetValue(1).toInt() != 0))
{
    BuildLayout();
}

QLabel* PlayerScoutingScreen::AddTextLabel(const char* name, const QRect& rect)
{
    QLabel* label = MakeScoutingLabel(this, name, rect);
    label->setTextFormat(Qt::RichText);
    // Links can be clicked, but the text cannot be selected.
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft);
    // Links leave the page only through the screen manager's link handler.
    label->setOpenExternalLinks(false);
    connect(label, &QLabel::linkActivated, this, &PlayerFrame::openLabelLink);
    return label;
}

void PlayerScoutingScreen::BuildLayout()
{
    BuildFrame();
    const int w = g_iScreenWidth;
    const int column = ColumnWidth(w);
    const int leftX = column + 4;
    // With w 1280 and a column of 200, leftX is 204, leftWidth 536, rightX 742 and rightWidth 536.
    // At an odd remainder the right panel gets the extra pixel.
    const int leftWidth = (w - column) / 2 - 4;
    const int rightX = leftX + leftWidth + 2;
    const int rightWidth = w - rightX - 2;
    int i = 0;
    for (const ScoutingPanel& panel : kScoutingPanels)
    {
        const int x = panel.right ? rightX : leftX;
        const int width = panel.right ? rightWidth : leftWidth;
        // Made first, so the heading, icon and text of the panel lie over it.
        MakeScoutingLabel(this, "white_bg", QRect(x, panel.y, width, 134));
        QLabel* heading = MakeScoutingLabel(this, "title_label", QRect(x, panel.y, width, 20));
        heading->setText(tr(panel.heading));
        heading->setAlignment(Qt::AlignLeft);
        MakeScoutingLabel(this, panel.icon, QRect(x, panel.y + 25, 50, 50));
        m_apTexts[i++] = AddTextLabel(panel.text, QRect(x + 50, panel.y + 20, width - 50, 114));
    }
    const int bandWidth = w - leftX - 2;
    MakeScoutingLabel(this, "info", QRect(leftX, 462, bandWidth, 40));
    QLabel* heading = MakeScoutingLabel(this, "title_label", QRect(leftX, 462, bandWidth, 20));
    heading->setText(tr("REPORT INFO"));
    heading->setAlignment(Qt::AlignLeft);
    // The loop has left i at 6, the last of the seven text slots.
    m_apTexts[i] = AddTextLabel("_ReportInfo", QRect(leftX + 3, 482, w - leftX - 7, 20));
    // Has to come last: updateScreen writes through all seven label pointers, which are null until
    // they are made above.
    updateScreen();
}

void PlayerScoutingScreen::updateScreen()
{
    PrepareFrame();
    // Only the report of the manager's own club is shown, never another club's.
    m_pScoutReport = nullptr;
    if (m_pPlayer && m_Records.managersClub)
        m_pScoutReport = m_Records.managersClub->GetScoutReport(m_pPlayer);
    if (const CScoutReport* r = m_pScoutReport)
    {
        // Same order as kScoutingPanels, so the recommendation comes last although its panel
        // stands at the top right.
        const QByteArray* texts[] = {&r->m_sPersonality, &r->m_sStrength,      &r->m_sWeakness,
                                     &r->m_sAbilityText, &r->m_sPotentialText, &r->m_sRecommendation};
        for (int t = 0; t < 6; ++t)
            m_apTexts[t]->setText(QString::fromUtf8(*texts[t]));
        // The label reads rich text, so a "<" in this plain line has to be escaped to show as
        // itself.
        m_apTexts[6]->setText(r->GetLastUpdatedText().toHtmlEscaped());
    }
    else
    {
        // Nobody shown: an empty page; a player without a report of the club: no info.
        const QString text = m_pPlayer ? tr("No Info Available") : QString();
        for (QLabel* label : m_apTexts)
            label->setText(text);
    }
    BuildMenus();
}
