// The PERSONAL DETAILS, CONTRACT and STATUS panels of the player frame.
#include "ui/screens/player/PlayerFrame.h"

#include "core/database/CCity.h"
#include "core/database/CInjuryType.h"
#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/widgets/ElidedName.h"
#include "ui/widgets/FitCaption.h"
#include "ui/widgets/StandartLabel.h"
#include "ui/widgets/StandartLabelClick.h"
#include "ui/widgets/StandartLabelHead.h"

#include <QFontInfo>
#include <QLabel>
#include <QPixmap>
#include <algorithm>

namespace PlayerFramePanelsLocal
{
// Stands in a value's place when there is nothing to show.
const QString kNone = QStringLiteral("-");
// The captions' room as the panels are made, and the least room between the
// end of the widest caption and the values.
constexpr int kCaptionWidth = 130;
constexpr int kCaptionGap = 4;
// The STATUS panel's rows: one a line where the panel has the room, closer
// together where a short window leaves it less, and the room its values
// keep beside captions that need more than the other panels' column.
constexpr int kStatusFirstRow = 502;
// The health row plus the four injury rows.
constexpr int kStatusRows = 5;
constexpr int kStatusRowPitch = 20;
constexpr int kStatusLeastPitch = 15;
constexpr int kStatusValueRoom = 140;
constexpr int kStatusIndent = 3;

// A value longer than the room beside its caption (a diagnosis, a team role
// in German) takes a smaller type, down to three quarters of the panel's, and
// past that ends in an ellipsis with the whole text in its tip.
void ShowFitted(QLabel* label, const QString& text)
{
    // Plain text keeps a "<" in the value from being read as markup.
    label->setTextFormat(Qt::PlainText);
    // A size left by an earlier, longer value has to go first, or the new text would be measured
    // against the shrunken type.
    label->setStyleSheet(QString());
    // Brings the skin's font into the label now. Without it font() could still give the default
    // type on a label that has not been shown yet.
    label->ensurePolished();
    const QFont font = label->font();
    // The style is set only when the text really needs a smaller type, so a short value keeps the
    // panel's own.
    if (const int fitted = FittedPixelSize(font, text, label->contentsRect().width());
        fitted != QFontInfo(font).pixelSize())
        label->setStyleSheet(QStringLiteral("QLabel { font-size: %1px; }").arg(fitted));
    // Comes last, after any change of type, because whether the text must be cut depends on the
    // size chosen.
    ElidedName::Show(*label, text);
}

// Where a label's letters start and end inside it: its frame, its margin and,
// for a framed label that names no indent of its own, the half 'x' the label
// then sets its text in by.
int LetterRoom(const QLabel& label)
{
    // Example: with a frame of 1, a margin of 2 and an "x" 10 wide, the indent is 10 / 2 - 2 = 3,
    // and the room taken is 2 for the frame, 4 for the margins and 3 for the indent, 9 in all.
    int indent = label.indent();
    if (indent < 0)
        indent = label.frameWidth() > 0 ? label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label.margin()
                                        : 0;
    return label.width() - label.contentsRect().width() + 2 * label.margin() + std::max(indent, 0);
}

// The nation must not be null; the callers test it first.
void SetFlag(QLabel* label, const CNation* nation)
{
    label->setPixmap(QPixmap::fromImage(nation->GetFlag()));
    label->setToolTip(nation->ShownName());
}

// A player without a club or contract: "Retired" where the panel may say so
// and he has ended his career, else "Free Agent". The contract page says it in
// its contract panel, every other page in the personal details.
QString RetiredText(const CPlayer& p, bool mayRetire)
{
    // FillPersonalDetails and FillContractPanel pass opposite tests of m_eOwnTab, so "Retired" can
    // appear in only one of the two panels on a page. An inactive player counts as retired here
    // too.
    return mayRetire && (p.m_bRetired || p.m_bInactive) ? PlayerFrame::tr("Retired")
                                                          : PlayerFrame::tr("Free Agent");
}
} // namespace PlayerFramePanelsLocal

using namespace PlayerFramePanelsLocal;

// For texts that come from the data: QLabel would otherwise guess the format and could take a name
// for markup.
void PlayerFrame::SetPlain(QLabel* label, const QString& text)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

// Makes a heading-style caption from text that is already translated. Joining m_lCaptions is what
// lets FitCaptionColumn measure and resize it later.
QLabel* PlayerFrame::AddCaption(int y, const char* name, const QString& text)
{
    auto* caption = new StandartLabelHead(this);
    caption->setObjectName(QLatin1String(name));
    caption->setGeometry(2, y, kCaptionWidth, 20);
    caption->setText(text);
    m_lCaptions << caption;
    return caption;
}

// Adds a value and, if a caption is given, a plain caption to its left. The caption is the
// untranslated text, marked with QT_TR_NOOP by the caller and translated here. Null is for a
// second value in the same row or a caption made through AddCaption.
QLabel* PlayerFrame::AddValueRow(int y, const char* caption, const char* name, bool link)
{
    if (caption)
    {
        auto* label = new QLabel(tr(caption), this);
        label->setObjectName(QStringLiteral("panel_profile_label"));
        label->setGeometry(2, y, kCaptionWidth, 20);
        m_lCaptions << label;
    }
    // The cast gives both branches a common type; the two label classes are unrelated pointers to
    // the conditional operator.
    QLabel* value = link ? static_cast<QLabel*>(new StandartLabelClick(this)) : new StandartLabel(this);
    value->setObjectName(QLatin1String(name));
    // Starts where the caption ends and runs to 2 + ColumnWidth, the edge that FitCaptionColumn
    // later compares against.
    value->setGeometry(2 + kCaptionWidth, y, ColumnWidth(g_iScreenWidth) - kCaptionWidth, 20);
    m_lValues << value;
    if (link)
    {
        // Team names come as links, which need rich text to be clickable and to send
        // linkActivated.
        value->setTextFormat(Qt::RichText);
        connect(value, &QLabel::linkActivated, this, &PlayerFrame::openLabelLink);
    }
    return value;
}

// Creates the labels once, at fixed places worked out from the screen size at that moment; the
// Fill methods and ClearPanels then only change their contents and visibility. The order of
// creation matters, because the two caption columns are told apart by their place in the lists.
void PlayerFrame::BuildPanels()
{
    const int s = ColumnWidth(g_iScreenWidth);
    const int h = g_iScreenHeight;
    LeagueScreenFrame::BuildPanel(this, QRect(2, 54, s, 252), tr("PERSONAL DETAILS"));
    m_pNickname = AddValueRow(74, QT_TR_NOOP("Nickname"), "_Nickname");
    m_pAge = AddValueRow(94, QT_TR_NOOP("Age"), "_Age");
    m_pBirthDate = AddValueRow(114, QT_TR_NOOP("Date of Birth"), "_DateOfBirth");
    m_pCity = AddValueRow(134, QT_TR_NOOP("City of Birth"), "_City");
    m_pNation = AddValueRow(154, QT_TR_NOOP("Nationality"), "_Nation");
    // Four labels share this row: flag at 132, text at 157, second flag at 194 and its text at
    // 219. Both texts run to the column's edge: 157 + s - 155 and 219 + s - 217 are each s + 2.
    // The first text lies under the second flag, so only a short abbreviation fits before it.
    m_pNation->setGeometry(132, 154, 25, 20);
    m_pNationInfo = AddValueRow(154, nullptr, "_NationInfo");
    m_pNationInfo->setGeometry(157, 154, s - 155, 20);
    m_pNationTwo = AddValueRow(154, nullptr, "_NationTwo");
    m_pNationTwo->setGeometry(194, 154, 25, 20);
    m_pNationTwoInfo = AddValueRow(154, nullptr, "_NationTwoInfo");
    m_pNationTwoInfo->setGeometry(219, 154, s - 217, 20);
    m_pHeight = AddValueRow(174, QT_TR_NOOP("Height"), "_Height");
    m_pWeight = AddValueRow(194, QT_TR_NOOP("Weight"), "_Weight");
    // Left empty until a player is known, as the word depends on whether he is a skater.
    m_pShootsHead = AddCaption(214, "_ShootsHeader", QString());
    m_pShoots = AddValueRow(214, nullptr, "_Shots");
    m_pCurrentTeam = AddValueRow(234, QT_TR_NOOP("Team"), "_CurrentTeam", true);
    // The position is kept for the pages that show it; the profile's rating
    // box stars it instead.
    auto* positionCaption = new QLabel(tr("Position"), this);
    // Occupies the same row as the team, so the two must not be shown together. It is still listed
    // with the captions, and so keeps in line when the column is resized.
    positionCaption->setObjectName(QStringLiteral("panel_profile_label"));
    positionCaption->setGeometry(2, 234, kCaptionWidth, 20);
    positionCaption->hide();
    m_lCaptions << positionCaption;
    m_pPosition = AddValueRow(234, nullptr, "_Position");
    m_pPosition->hide();
    m_pContentment = AddValueRow(254, QT_TR_NOOP("Happiness"), "_Contentment");
    // Split like the nationality row: a picture 25 wide, then the text up to the column's edge.
    m_pContentment->setGeometry(132, 254, 25, 20);
    m_pContentmentInfo = AddValueRow(254, nullptr, "_ContentmentInfo");
    m_pContentmentInfo->setGeometry(157, 254, s - 155, 20);
    m_pRole = AddValueRow(274, QT_TR_NOOP("Team Role"), "_Status");

    LeagueScreenFrame::BuildPanel(this, QRect(2, 308, s, 172), tr("CONTRACT"));
    m_pTeam = AddValueRow(328, QT_TR_NOOP("Team"), "_Team", true);
    m_pSalary = AddValueRow(348, QT_TR_NOOP("Salary"), "_Salary");
    m_pSignedThrough = AddValueRow(368, QT_TR_NOOP("Contract Expiry"), "_SignedThrough");
    m_pWaiver = AddValueRow(388, QT_TR_NOOP("Waiver Eligible"), "_Waiver");
    m_pFaType = AddValueRow(408, QT_TR_NOOP("FA Type"), "_FaTyp");
    m_pPromisedRole = AddValueRow(428, QT_TR_NOOP("Pr. Team Role"), "_ContractStatus");
    // The caption is kept in a member because the whole row is hidden when the league has no such
    // option.
    m_pMinorOptionHead = AddCaption(448, "_MinorOptionHead", tr("Minor Option"));
    m_pMinorOption = AddValueRow(448, nullptr, "_MinorOption");

    // The panel ends 28 above the bottom of the screen: 482 + h - 510.
    const QRect statusPanel(2, 482, s, h - 510);
    LeagueScreenFrame::BuildPanel(this, statusPanel, tr("STATUS"));
    // Everything added from here on belongs to the status column. The two counts split the lists
    // for the separate fitting at the end.
    const qsizetype statusCaptions = m_lCaptions.size();
    const qsizetype statusValues = m_lValues.size();
    // An injured player's five rows stand inside the panel however short the
    // window leaves it.
    const int pitch = std::clamp((statusPanel.bottom() - kStatusFirstRow) / kStatusRows, kStatusLeastPitch,
                                 kStatusRowPitch);
    // With a screen 620 high the panel's bottom is 591, so the pitch is (591 - 502) / 5 = 17 and
    // the rows start at 502, 519, 536, 553 and 570. From a height of 631 the full pitch of 20 is
    // reached.
    const auto row = [&](int i) { return kStatusFirstRow + i * pitch; };
    // The rows are a line of letters high: the status captions go without the
    // underline and the padding under it that the skin gives captions.
    const auto fitRow = [&](QLabel* label)
    {
        // Only the height changes; the width is left to FitCaptionColumn.
        label->resize(label->width(), pitch);
        if (qobject_cast<StandartLabelHead*>(label))
        {
            label->setStyleSheet(QStringLiteral("border-bottom: none; padding-bottom: 0px;"));
            // With an indent of its own the label no longer falls back on the half "x", and
            // LetterRoom counts this value instead.
            label->setIndent(kStatusIndent);
        }
    };
    fitRow(AddCaption(row(0), "Health", tr("Health Status")));
    m_pHealth = AddValueRow(row(0), nullptr, "_Health");
    fitRow(m_pHealth);
    // Shares row 1 with the date of injury. FillStatusPanel shows either this pair or the four
    // injury rows.
    m_pFitnessHead = AddCaption(row(1), "Fitness", tr("Fitness"));
    m_pFitness = AddValueRow(row(1), nullptr, "_Fitness");
    fitRow(m_pFitnessHead);
    fitRow(m_pFitness);
    struct InjuryRow
    {
        const char* caption;
        const char* text;
        const char* value;
    };
    const InjuryRow injuryRows[4] = {
        {"DateOfInjury", QT_TR_NOOP("Date of Injury"), "_DateOfInjury"},
        {"Diagnosis", QT_TR_NOOP("Diagnosis"), "_Diagnosis"},
        {"RecoveryTime", QT_TR_NOOP("Recovery Time"), "_RecoveryTime"},
        {"FitnessInjured", QT_TR_NOOP("Fitness"), "_FitnessInjured"},
    };
    for (int i = 0; i < 4; ++i)
    {
        // Row 0 is the health status, so injury row i stands at row i + 1, and the fourth ends up
        // in the last of the five rows.
        m_apInjuryHeads[i] = AddCaption(row(i + 1), injuryRows[i].caption, tr(injuryRows[i].text));
        m_apInjuryValues[i] = AddValueRow(row(i + 1), nullptr, injuryRows[i].value);
        fitRow(m_apInjuryHeads[i]);
        fitRow(m_apInjuryValues[i]);
        m_apInjuryHeads[i]->hide();
        m_apInjuryValues[i]->hide();
    }
    // Both sets for row 1 start hidden; FillStatusPanel or ClearPanels decides which one appears.
    m_pFitnessHead->hide();
    m_pFitness->hide();
    // The status captions are bolder and their values short: they take a
    // column of their own, as wide as their words need.
    FitCaptionColumn(m_lCaptions.mid(0, statusCaptions), m_lValues.mid(0, statusValues),
                     {tr("Shoots"), tr("Catches")}, kCaptionWidth);
    // The status column may grow beyond the usual 130 as long as 140 remain for the values: with s
    // = 300 its limit is 160. The first column is capped at 130 and can only get narrower.
    FitCaptionColumn(m_lCaptions.mid(statusCaptions), m_lValues.mid(statusValues), {},
                     std::max(kCaptionWidth, s - kStatusValueRoom));
}

// Sizes one caption column to its widest text and moves the values after it. It must run once per
// group, after all the labels have their places: the shift is reckoned from kCaptionWidth, and a
// second run would add it again.
void PlayerFrame::FitCaptionColumn(const QList<QLabel*>& captions, const QList<QLabel*>& values,
                                   const QStringList& alsoShown, int widest)
{
    int need = 0;
    for (QLabel* caption : captions)
    {
        // The skin's font, frame and padding must be in force before the text is measured.
        caption->ensurePolished();
        const int frame = LetterRoom(*caption);
        // A caption that is still empty is measured by the words it may show later; one with text
        // counts only its own.
        QStringList texts = alsoShown;
        if (!caption->text().isEmpty())
            texts = {caption->text()};
        for (const QString& text : std::as_const(texts))
            need = std::max(need, caption->fontMetrics().horizontalAdvance(text) + frame);
    }
    // Example: a need of 141 gives 145 and a shift of 15, if the limit allows it. A need of 100
    // gives 104 and a shift of -26, so the values move left. Past the limit, the widest caption
    // gets less room than it needs.
    const int shift = std::min(widest, need + kCaptionGap) - kCaptionWidth;
    // The widgets that run to the column's right edge keep running to it.
    const int right = 2 + ColumnWidth(g_iScreenWidth);
    for (QLabel* caption : captions)
        caption->resize(caption->width() + shift, caption->height());
    for (QLabel* value : values)
    {
        // QRect::right() is x + width - 1, hence the 1. Values reaching the edge give up, or gain,
        // the width of the shift, while flags and other short ones just move. With a shift of -26
        // the age goes from x 132 to 106 and grows by 26, but the flag stays 25 wide.
        const bool toTheEdge = value->geometry().right() + 1 >= right;
        value->setGeometry(value->x() + shift, value->y(), value->width() - (toTheEdge ? shift : 0),
                           value->height());
    }
}

// Meant for a frame without a player, so it reads nothing from m_pPlayer or m_Records.
void PlayerFrame::ClearPanels()
{
    // No player: every value reads "-", nothing of a former player stays.
    for (QLabel* value : {m_pNickname,        m_pAge,    m_pBirthDate,    m_pCity,        m_pNationInfo,
                          m_pHeight,          m_pWeight, m_pShoots,       m_pCurrentTeam, m_pPosition,
                          m_pContentmentInfo, m_pRole,   m_pTeam,         m_pSalary,      m_pSignedThrough,
                          m_pWaiver,          m_pFaType, m_pPromisedRole, m_pHealth,      m_pFitness})
    {
        SetPlain(value, kNone);
        value->setToolTip(QString());
        // Removes the smaller type that ShowFitted may have set and the health colour from
        // FillStatusPanel.
        value->setStyleSheet(QString());
    }
    for (QLabel* picture : {m_pNation, m_pContentment})
    {
        picture->clear();
        picture->setToolTip(QString());
    }
    // Without a player neither "Shoots" nor "Catches" applies.
    m_pShootsHead->clear();
    for (QLabel* hidden : {m_pNationTwo, m_pNationTwoInfo, m_pMinorOptionHead, m_pMinorOption})
        hidden->hide();
    for (int i = 0; i < 4; ++i)
    {
        m_apInjuryHeads[i]->hide();
        m_apInjuryValues[i]->hide();
    }
    // The plain fitness row takes the place of the injury rows and shows its "-".
    m_pFitnessHead->show();
    m_pFitness->show();
}

// Needs a player; his records may each be missing and then give "-" or a hidden label.
void PlayerFrame::FillPersonalDetails()
{
    const CPlayer& p = *m_pPlayer;
    const Records& r = m_Records;
    SetPlain(m_pNickname, p.GetNickName().isEmpty() ? kNone : p.GetNickName());
    m_pAge->setNum(p.GetAge());
    SetPlain(m_pBirthDate, HelperOrDefault().GetBirthDateText(p));
    SetPlain(m_pCity, r.birthCity ? r.birthCity->GetPlaceName() : kNone);
    if (r.nation)
        SetFlag(m_pNation, r.nation);
    else
    {
        SetPlain(m_pNation, kNone);
        // The flag label may still carry the tip that SetFlag gave it for an earlier player.
        m_pNation->setToolTip(QString());
    }
    QString nationText = r.nation ? r.nation->GetAbbreviation() : kNone;
    if (r.secondNation)
    {
        // The slash ends the first text and leads over to the second flag, so the row reads like
        // "CAN / ", flag, "USA".
        nationText += QStringLiteral(" / ");
        SetFlag(m_pNationTwo, r.secondNation);
        SetPlain(m_pNationTwoInfo, r.secondNation->GetAbbreviation());
    }
    // Set in both directions, because the labels keep the state the last player left them in.
    m_pNationTwo->setVisible(r.secondNation != nullptr);
    m_pNationTwoInfo->setVisible(r.secondNation != nullptr);
    SetPlain(m_pNationInfo, nationText);
    SetPlain(m_pHeight, p.GetHeightText());
    SetPlain(m_pWeight, p.GetWeightText());
    m_pShootsHead->setText(p.IsSkater() ? tr("Shoots") : tr("Catches"));
    SetPlain(m_pShoots, p.GetShootsText());
    // The club's name is put in as a link, which is why it does not go through SetPlain. Without a
    // club the label gives his status.
    if (r.club)
        m_pCurrentTeam->setText(r.club->GetLink(false, false, false));
    else
        m_pCurrentTeam->setText(RetiredText(p, m_eOwnTab != TabContract));
    SetPlain(m_pPosition, p.GetPositionName());
    // The same reason serves as the tip of both the picture and the text, so it appears wherever
    // the mouse rests in the row.
    const QString reason = p.GetHappinessReasonText();
    m_pContentment->setPixmap(QPixmap::fromImage(p.GetHappinessIcon()));
    m_pContentment->setToolTip(reason);
    SetPlain(m_pContentmentInfo, p.GetHappinessText());
    m_pContentmentInfo->setToolTip(reason);
    // Goes through ShowFitted because role names can be longer than the column. Without the helper
    // the bare role number is shown.
    ShowFitted(m_pRole, g_pHelper ? g_pHelper->GetPlayerRoleText(p.m_iTeamRole) : QString::number(p.m_iTeamRole));
}

// Fills each row on its own, as a player without a contract can still have a waiver or free agent
// status to show.
void PlayerFrame::FillContractPanel()
{
    CPlayer& p = *m_pPlayer;
    const Records& r = m_Records;
    const CContract* contract = r.contract;
    // The reverse of the test in FillPersonalDetails: here a retired player is called so only on
    // the contract page.
    if (!contract)
        m_pTeam->setText(RetiredText(p, m_eOwnTab == TabContract));
    else if (const CTeam* signer = DATABASE::GetTeam(contract->m_iContractTeamId))
        m_pTeam->setText(signer->GetLink(false, false, false));
    else
        m_pTeam->setText(kNone);

    // Needs both a contract and the helper that formats money; if either is missing the row reads
    // "-".
    SetPlain(m_pSalary, contract && g_pHelper ? g_pHelper->GetMoneyText(p.GetSalary(false, false)) : kNone);

    QString expiry = kNone;
    if (contract && r.league)
    {
        // The years left are turned into a calendar year. Without a league there is no season end
        // to reckon from, and the row stays "-".
        const QDate today = CPerson::Today();
        const bool beforeSeasonEnd = today.month() <= r.league->GetSeasonEndDate().month();
        // Only the months are compared, so the whole month in which the season ends counts as
        // before its end.
        const int year = today.year();
        // With one year left and a season ending in June, March 2030 gives 1 + 2030 - 1 = 2030,
        // while October 2030 gives 1 + 2030 = 2031.
        expiry = QString::number(contract->GetRemainingYears() + year - (beforeSeasonEnd ? 1 : 0));
        // A signed follow-up contract adds its own end, one season later than the same count would
        // give for the current one. With two years, March 2030 gives 2032 and October 2030 gives
        // 2033, two years after the expiry worked out above.
        if (!m_bRetired)
            if (const CContract* next = p.GetContract(true, true))
                expiry += tr(", Renewed: ") +
                          QString::number(next->GetRemainingYears() + year + (beforeSeasonEnd ? 0 : 1));
    }
    SetPlain(m_pSignedThrough, expiry);

    // Waivers concern only a player whose rights a team holds; for -1 the row stays "-".
    SetPlain(m_pWaiver, p.GetFranchiseTeamId() == -1 ? kNone : p.IsWaiverEligible() ? tr("Yes") : tr("No"));

    // The rules of the player's contract come first, and those on the manager's side stand in when
    // there are none. If the rules used know no restricted free agents, the row stays "-".
    const CRules* faRules = r.contractRules ? r.contractRules : r.managersRules;
    QString faType = kNone;
    if (faRules && faRules->HasRestrictedFreeAgents())
        faType = p.m_bUnrestrictedFreeAgent ? tr("Unrestricted FA") : tr("Restricted FA");
    SetPlain(m_pFaType, faType);

    // The role promised in the contract, which can differ from the present one shown in the
    // personal details.
    ShowFitted(m_pPromisedRole, contract && g_pHelper ? g_pHelper->GetPlayerRoleText(contract->m_iTeamRole) : kNone);

    // Looks only at the contract's rules, without the manager's as a fallback, so a player without
    // them has no such row.
    const bool minorRow = r.contractRules && r.contractRules->m_bMinorOption;
    m_pMinorOptionHead->setVisible(minorRow);
    m_pMinorOption->setVisible(minorRow);
    if (minorRow)
        SetPlain(m_pMinorOption, contract && contract->m_bMinorOption ? tr("Yes") : tr("No"));
}

// Switches between two layouts: health and fitness for a fit player, health and four injury rows
// for an injured one.
void PlayerFrame::FillStatusPanel()
{
    const CPlayer& p = *m_pPlayer;
    SetPlain(m_pHealth, p.GetHealthText());
    // Green only for -1, which means no injury; any other id is shown in red.
    m_pHealth->setStyleSheet(p.m_iInjuryId == -1 ? QStringLiteral("QLabel { color : #6fdc6f; }")
                                                 : QStringLiteral("QLabel { color : #ff7a7a; }"));
    // Injury ids start at 0, so 0 is a real injury. If no type is found for the id, the panel
    // falls back to the plain fitness row.
    const CInjuryType* injury = p.m_iInjuryId >= 0 ? DATABASE::GetInjuryType(p.m_iInjuryId) : nullptr;
    m_pFitnessHead->setVisible(!injury);
    m_pFitness->setVisible(!injury);
    for (int i = 0; i < 4; ++i)
    {
        m_apInjuryHeads[i]->setVisible(injury);
        m_apInjuryValues[i]->setVisible(injury);
    }
    if (!injury)
    {
        SetPlain(m_pFitness, p.GetFitnessText());
        return;
    }
    // From here on the injury is known. The indexes follow the order of injuryRows in BuildPanels:
    // date, diagnosis, recovery time, fitness.
    SetPlain(m_apInjuryValues[0], g_pHelper ? g_pHelper->GetDateTextLong(p.m_dInjuryDate) : QString());
    // The diagnosis is the one value here that may outgrow its row, so it is fitted.
    ShowFitted(m_apInjuryValues[1], HelperOrDefault().GetInjuryNameText(*injury));
    // A severe injury has no recovery time to give. Otherwise the days are put into words, or
    // shown as a bare number without the helper.
    SetPlain(m_apInjuryValues[2], p.m_bSevereInjury ? tr("Career Ending")
                                  : g_pHelper       ? g_pHelper->GetDurationText(p.m_iInjuryDays)
                                                    : QString::number(p.m_iInjuryDays));
    SetPlain(m_apInjuryValues[3], p.GetInjuredFitnessText());
}
