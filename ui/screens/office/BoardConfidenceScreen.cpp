/*
 * Shows the acting manager his contract, his club's owner and how secure his job is. BuildPage
 * lays out three panels of named labels and ends in updateScreen, which finds them by those names
 * and fills them. A refresh follows the chain from manager to club to owner to nation and birth
 * city, and puts a dash where a link is missing. Patience and confidence are drawn as picture
 * bars, whose image is set through a style sheet.
 */
#include "ui/screens/office/BoardConfidenceScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/widgets/StandartLabel.h"

#include <QPixmap>
#include <algorithm>

namespace BoardConfidenceScreenLocal
{
// Width of the caption column in the three panels; the bars and the nation label are placed from
// it too.
constexpr int kOwnerCaption = 130;

QString Dash()
{
    return QStringLiteral("-");
}

// Builds the style sheet that stretches the picture for a rating over the label. Without a helper
// the skin path is empty and the picture is rating_bar_00. The value is cast to an unsigned 16-bit
// number, so it must not be negative.
QString BarStyle(int value)
{
    const QString skin = g_pHelper ? g_pHelper->GetSkinPath() : QString();
    const QString picture = g_pHelper ? g_pHelper->GetRatingBarImageName(static_cast<uint16_t>(value))
                                      : QStringLiteral("rating_bar_00");
    return QStringLiteral("QLabel { \tborder-image: url(\"%1images/%2.png\") stretch; }").arg(skin, picture);
}

// Puts a heading one row high at the top of a panel, which is why Row begins one row lower.
QLabel* Title(QWidget* screen, const QRect& panel, const QString& text)
{
    QLabel* title = OfficeScreenFrame::MakeLabel(
        screen, QStringLiteral("title"),
        QRect(panel.x(), panel.y(), panel.width(), OfficeScreenFrame::kRowHeight));
    title->setText(text);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return title;
}

// Counts rows from 0 below the title: row 0 starts one row height under the panel's top edge, row
// 2 starts three. The name is what updateScreen later uses to find the value label.
StandartLabel* Row(QWidget* screen, const QRect& panel, int row, const QString& caption, const char* name)
{
    return OfficeScreenFrame::BuildRow<StandartLabel>(
        screen, "infoBlue", caption, QLatin1String(name),
        QRect(panel.x(), panel.y() + OfficeScreenFrame::kRowHeight * (row + 1), panel.width(),
              OfficeScreenFrame::kRowHeight),
        kOwnerCaption);
}

} // namespace BoardConfidenceScreenLocal

using namespace BoardConfidenceScreenLocal;

BoardConfidenceScreen::BoardConfidenceScreen(QWidget* parent, int staffId)
    : ScreenBase(parent, kScreenType), m_iStaffId(staffId)
{
    BuildPage();
}

// The entry holds only the staff id; the rest of the page is read afresh from the acting manager.
BoardConfidenceScreen::BoardConfidenceScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType), m_iStaffId(entry.GetValue(0).toInt())
{
    BuildPage();
}

BoardConfidenceScreen::~BoardConfidenceScreen()
{
    SaveHistoryEntry();
}

void BoardConfidenceScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iStaffId});
}

// Brings a confidence onto the bar's steps of 1 to 20 by whole division: 73 gives 14, and 100
// gives 20. Values below 5, negative ones included, still give 1, and 120 stops at 20.
int BoardConfidenceScreen::ConfidenceBarValue(int confidence)
{
    return std::clamp(confidence / 5, 1, 20);
}

void BoardConfidenceScreen::BuildPage()
{
    OfficeScreenFrame::BuildFrame(this, tr("PROFILE"), 78);
    const int width = LeagueScreenFrame::ScreenWidth() / 3 - 4;
    const QRect contract(2, 55, width, 92);
    // QRect's bottom() is the last row inside the rectangle: 55 + 92 - 1 = 146, so this panel
    // starts at 149, two pixels clear of the one above.
    const QRect owner(2, contract.bottom() + 3, width, 212);
    const QRect security(contract.right() + 3, 55, width, 72);

    OfficeScreenFrame::MakeLabel(this, QStringLiteral("info"), contract);
    Title(this, contract, tr("YOUR CONTRACT"));
    Row(this, contract, 0, tr("Team"), "_Team");
    Row(this, contract, 1, tr("Salary"), "_Salary");
    Row(this, contract, 2, tr("Contract Expiry"), "_SignedThrough");

    OfficeScreenFrame::MakeLabel(this, QStringLiteral("info"), owner);
    Title(this, owner, tr("TEAMOWNER"));
    Row(this, owner, 0, tr("Name"), "_Name");
    Row(this, owner, 1, tr("Age"), "_Age");
    Row(this, owner, 2, tr("Date of Birth"), "_DateOfBirth");
    Row(this, owner, 3, tr("City of Birth"), "_City");
    StandartLabel* flag = Row(this, owner, 4, tr("Nationality"), "_Nation");
    // The flag is cut to 25 pixels so that the abbreviation fits into the same row, 30 pixels from
    // the flag's left edge.
    flag->resize(25, OfficeScreenFrame::kRowHeight);
    auto* nationInfo = new StandartLabel(this);
    nationInfo->setObjectName(QStringLiteral("_NationInfo"));
    nationInfo->setGeometry(flag->x() + 30, flag->y(), owner.width() - kOwnerCaption - 30,
                            OfficeScreenFrame::kRowHeight);
    Row(this, owner, 5, tr("Job"), "_Job");
    Row(this, owner, 6, tr("Reputation"), "_NatPop");
    const int barWidth = owner.width() - kOwnerCaption - 5;
    // The title takes the first slot and rows 0 to 6 the next seven, so the bar's row starts after
    // eight row heights. Adding a row above means raising this factor.
    const int patienceY = owner.y() + OfficeScreenFrame::kRowHeight * 8 + 2;
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("infoBlue"),
                                 QRect(owner.x(), patienceY, kOwnerCaption, OfficeScreenFrame::kRowHeight))
        ->setText(tr("Patience"));
    const QRect patienceBar(owner.x() + kOwnerCaption, patienceY + 2, barWidth, 16);
    // Background, filled bar and digit overlap, and Qt stacks later children on top, so they have
    // to be made in this order.
    QLabel* patienceBg = OfficeScreenFrame::MakeLabel(this, QStringLiteral("_Box2BarBg2"), patienceBar);
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("_Box2Rating2"), patienceBar);
    QLabel* digit = OfficeScreenFrame::MakeLabel(this, QStringLiteral("_Box2Digit2"),
                                                 QRect(patienceBar.x(), patienceBar.y(), 18, 15));
    digit->setAlignment(Qt::AlignCenter);

    OfficeScreenFrame::MakeLabel(this, QStringLiteral("info"), security);
    Title(this, security, tr("JOB SECURITY"));
    Row(this, security, 0, tr("Season Objective"), "_SeasonObjective");
    // The title and the one objective row take two slots, so the security bar goes into the third.
    const int securityY = security.y() + OfficeScreenFrame::kRowHeight * 2;
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("infoBlue"),
                                 QRect(security.x(), securityY, kOwnerCaption, OfficeScreenFrame::kRowHeight))
        ->setText(tr("Job Security"));
    const int valueWidth = security.width() - kOwnerCaption;
    // Leaves 20 pixels on the left and 25 on the right of the bar for the minus and plus signs.
    // Each sign is 15 wide and stands 2 pixels away from the bar.
    const QRect securityBar(security.x() + kOwnerCaption + 20, securityY + 2, valueWidth - 40 - 5, 16);
    QLabel* securityBg = OfficeScreenFrame::MakeLabel(this, QStringLiteral("_Box3BarBg1"), securityBar);
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("_Box3Rating1"), securityBar);
    QLabel* minus = OfficeScreenFrame::MakeLabel(
        this, QStringLiteral("infoBlue"),
        QRect(securityBar.x() - 17, securityY, 15, OfficeScreenFrame::kRowHeight));
    minus->setText(QStringLiteral("-"));
    minus->setProperty("sign", true);
    // Centred, a sign keeps clear of the half 'x' a framed label sets its
    // letters in by on the side it aligns them to: in its 15 pixels the "+"
    // stood cut in half.
    minus->setAlignment(Qt::AlignCenter);
    QLabel* plus = OfficeScreenFrame::MakeLabel(
        this, QStringLiteral("infoBlue"),
        QRect(securityBar.right() + 3, securityY, 15, OfficeScreenFrame::kRowHeight));
    plus->setText(QStringLiteral("+"));
    plus->setProperty("sign", true);
    plus->setAlignment(Qt::AlignCenter);

    // Without a helper the path is empty, and the picture addresses then begin with images/.
    const QString skin = g_pHelper ? g_pHelper->GetSkinPath() : QString();
    const QString background =
        QStringLiteral("QLabel { border-image: url(\"%1images/rating_bar_bg.png\"); }").arg(skin);
    patienceBg->setStyleSheet(background);
    securityBg->setStyleSheet(background);
    digit->setStyleSheet(
        QStringLiteral("QLabel { \tborder-image: url(\"%1images/rating_bar_digit_bg_small.png\"); "
                       "color: #ffffff; font-family: Ubuntu; font-size: 10px; font-weight: bold; }")
            .arg(skin));
    // Has to come after the labels are made, because it finds them by name and passes over those
    // it does not find.
    updateScreen();
}

void BoardConfidenceScreen::updateScreen()
{
    const CPersonnel* manager = ActingManager();
    // Each pointer is null when the one before it is, so a test of team also covers manager, and a
    // test of owner covers both.
    const CTeam* team = manager ? DATABASE::GetTeam(manager->GetTeamId()) : nullptr;
    const CPersonnel* owner = team ? DATABASE::GetPersonnel(team->GetOwnerIndex()) : nullptr;
    // A nation id of 9999 and a negative birth city id both mean there is none, and neither is
    // looked up.
    const CNation* nation =
        owner && owner->m_iNationId != 9999 ? DATABASE::GetNation(owner->m_iNationId) : nullptr;
    const CCity* city =
        owner && owner->m_iBirthCityId >= 0 ? DATABASE::GetCity(owner->m_iBirthCityId) : nullptr;

    OfficeScreenFrame::ApplyTeamColours(this, team);

    // A name without a label is skipped silently, so a renamed label simply stops being filled.
    auto set = [this](const char* name, const QString& text)
    {
        if (auto* label = OfficeScreenFrame::FindChild<QLabel>(this, name))
            label->setText(text);
    };
    set("_Name", owner ? owner->GetFullName() : Dash());
    set("_Age", owner ? QString::number(owner->GetAge()) : Dash());
    set("_DateOfBirth", owner ? HelperOrDefault().GetBirthDateText(*owner) : Dash());
    set("_City", city ? city->GetFullPlaceName() : Dash());
    if (auto* flag = OfficeScreenFrame::FindChild<QLabel>(this, "_Nation"))
    {
        if (nation)
            flag->setPixmap(QPixmap::fromImage(nation->GetFlag()));
        else
            flag->setText(Dash());
    }
    set("_NationInfo", nation ? nation->GetAbbreviation() : Dash());
    set("_Job", owner ? owner->GetRoleText() : Dash());
    set("_NatPop", owner && g_pHelper ? g_pHelper->GetExperienceText(owner->m_iReputation) : Dash());

    set("_Team", team ? team->GetFullName(-1) : tr("-"));
    set("_Salary", team ? OfficeScreenFrame::Money(manager->GetSalary()) : Dash());
    // The expiry is the season's year plus the years left: 2030 with 3 years gives 2033, and no
    // years left gives a dash. Without a running simulation the year of CPerson::Today() is used.
    const int season = g_pSim ? g_pSim->World().m_iSeasonYear : CPerson::Today().year();
    set("_SignedThrough",
        team && manager->m_iContractYears > 0 ? QString::number(season + manager->m_iContractYears) : Dash());
    set("_SeasonObjective", team ? team->GetBoardGoalText() : Dash());

    if (auto* bg = OfficeScreenFrame::FindChild<QLabel>(this, "_Box3BarBg1"))
        bg->show();
    if (auto* fill = OfficeScreenFrame::FindChild<QLabel>(this, "_Box3Rating1"))
    {
        // Without an owner the fill is hidden and the empty background stays visible.
        fill->setVisible(owner != nullptr);
        if (owner)
            fill->setStyleSheet(BarStyle(ConfidenceBarValue(owner->m_iConfidence)));
    }
    if (auto* bg = OfficeScreenFrame::FindChild<QLabel>(this, "_Box2BarBg2"))
        bg->show();
    if (auto* fill = OfficeScreenFrame::FindChild<QLabel>(this, "_Box2Rating2"))
    {
        fill->setVisible(owner != nullptr);
        // Patience goes to the bar as it is, while confidence is scaled first. The same number
        // stands as the digit on the bar.
        if (owner)
            fill->setStyleSheet(BarStyle(owner->m_iPatience));
    }
    if (auto* digit = OfficeScreenFrame::FindChild<QLabel>(this, "_Box2Digit2"))
    {
        digit->setText(owner ? QString::number(owner->m_iPatience) : Dash());
        digit->show();
        // Brings the digit above the bar, which shares its place and would otherwise be able to
        // cover it.
        digit->raise();
    }
}
