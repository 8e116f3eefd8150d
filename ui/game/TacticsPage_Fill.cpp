/*
 * Carries values between the tactics target and the page's controls. FillPage reads the target for
 * the selected line, sets captions, ranges, names and choices, and ends by redrawing the map
 * through SelectActiveZone. The Set and Select slots go the other way: each reads its control's
 * current state and writes it, but only while the page is editable and has a target. Per-line
 * choices are stored at a base index plus the selected line, while the pull-goalie times and shot
 * targeting have one index for the club.
 */
#include "core/people/CPlayer.h"
#include "ui/game/TacticsPage.h"
#include "ui/widgets/BackgroundLabel.h"
#include "ui/widgets/GroupRatingsLine.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

namespace TacticsPageFillLocal
{
// Only an exact match counts: in kPullGoalieSeconds 90 gives row 1, while 100 gives -1 and not the
// nearest row.
int FindSeconds(const uint16_t (&table)[5], uint16_t seconds)
{
    const auto* it = std::find(std::begin(table), std::end(table), seconds);
    return it == std::end(table) ? -1 : static_cast<int>(it - std::begin(table));
}
} // namespace TacticsPageFillLocal

using namespace TacticsPageFillLocal;

// FillPage shortens whatever this returns to fit the label, so an override need not limit its
// length.
QString TacticsPage::PlaceNameText(const CPlayer& player) const
{
    return QStringLiteral("%1 #%2").arg(player.GetFullName()).arg(player.GetJerseyNumber());
}

void TacticsPage::ShowChoice(Choice choice, int code)
{
    // A code outside the rows shows no row.
    QComboBox* combo = m_aChoices[choice];
    // Row -1 leaves the box blank. StoreLineChoice and SetShotTargeting both refuse a negative
    // row, so a blank box cannot replace the stored code.
    combo->setCurrentIndex(code >= 0 && code < combo->count() ? code : -1);
}

void TacticsPage::FillPage()
{
    const int line = m_usSelectedLine;
    for (QComboBox* combo : m_aChoices)
        combo->setEnabled(m_bEditable);
    m_pLineCombo->setEnabled(m_bEditable);
    m_pIcetimeForwards->setEnabled(m_bEditable);
    m_pIcetimeDefender->setEnabled(m_bEditable && line < 13);

    // Ranges and values go in while the boxes are silent, so filling never writes.
    const QSignalBlocker blockForwards(m_pIcetimeForwards);
    const QSignalBlocker blockDefender(m_pIcetimeDefender);
    // Everything is hidden first and the loop below shows only the places this line uses, so no
    // player of the line shown before is left standing.
    for (QLabel* name : m_aPlaceNames)
        name->hide();
    for (GroupRatingsLine* ratings : m_aPlaceRatings)
        ratings->hide();
    // The captions are looked up by object name and used without a null test, so labels with
    // exactly these names must exist inside m_pLinesBox before the page is filled.
    auto* forwardsCaption = m_pLinesBox->findChild<QLabel*>(QStringLiteral("IcetimeForwards"));
    auto* defenceCaption = m_pLinesBox->findChild<QLabel*>(QStringLiteral("IcetimeDefender"));
    const bool minutes = line <= 3;
    forwardsCaption->setText(minutes ? tr("Forwards (Minutes)") : tr("Forwards (%)"));
    if (m_Layout.inGame)
        defenceCaption->setText(minutes ? tr("Defender (Minutes)") : tr("Defender (%)"));
    else
        defenceCaption->setText(minutes ? tr("Defencemen (Minutes)") : tr("Defencemen (%)"));
    if (!m_Layout.inGame && minutes)
    {
        forwardsCaption->setToolTip(
            tr("The number of minutes your assistant will attempt to use the forwards listed below.  This may "
               "vary according in response to changing game situations like penalties, ejections, and "
               "injuries."));
        defenceCaption->setToolTip(
            tr("The number of minutes your assistant will attempt to use the defencemen listed below.  This "
               "may vary according in response to changing game situations like penalties, ejections, and "
               "injuries."));
    }
    else if (!m_Layout.inGame)
    {
        forwardsCaption->setToolTip(
            tr("The percentage of time your assistant will attempt to use the forwards listed below on the "
               "power play.  This may vary according in response to changing game situations like penalties, "
               "ejections, and injuries."));
        defenceCaption->setToolTip(
            tr("The percentage of time your assistant will attempt to use the defencemen listed below in this "
               "situation.  This may vary in response to changing game situations like penalties, ejections, "
               "and injuries."));
    }
    // A line's minutes can never be more than the game's regulation time.
    const int maximum = minutes ? std::min<int>(60, m_usRegulationTotal) : 100;
    // The maximum goes in before the value because setValue clamps to the present range: coming
    // from a line limited to 60, a share of 80 would otherwise be cut to 60.
    m_pIcetimeForwards->setMaximum(maximum);
    m_pIcetimeDefender->setMaximum(maximum);
    // With no target, or a negative index, the box shows 0.
    const auto value = [this](int index) { return m_pTarget && index >= 0 ? m_pTarget->Setting(index) : 0; };
    m_pIcetimeForwards->setValue(value(TacticsTarget::IcetimeIndex(line, false)));
    m_pIcetimeDefender->setValue(value(TacticsTarget::IcetimeIndex(line, true)));

    for (int place = 0; place < PlaceCount; ++place)
    {
        const int slot = PlaceSlot(line, place);
        if (slot < 0)
            continue;
        // These starting values are placeholders: the conditional reads unit and index only after
        // SlotSource has returned true and filled them.
        CTeam::LineUnit unit = CTeam::LinesForwards;
        int index = 0;
        const CPlayer* player =
            m_pTarget && SlotSource(line, slot, unit, index) ? m_pTarget->LinePlayer(unit, index) : nullptr;
        // A long name gives up its middle to the label, never the minutes
        // after it; the whole of it stands in the tip.
        QLabel* name = PlaceName(place);
        const QString text = player ? PlaceNameText(*player) : SlotFallbackText(line, slot);
        // Polishing applies the style sheet's font before the text is measured; without it the
        // width could be worked out with a different font from the one drawn.
        name->ensurePolished();
        const QString shown = name->fontMetrics().elidedText(text, Qt::ElideMiddle, name->contentsRect().width());
        name->setText(shown);
        // A text that fits gets an empty tip, which also removes the tip of a longer name shown
        // here earlier.
        name->setToolTip(shown == text ? QString() : text);
        // An empty place or a player who is not a skater gets a cleared ratings line, so the
        // previous player's ratings do not stay beside the new name.
        if (player && player->IsSkater())
            PlaceRatings(place)->Show(GroupRatings::Of(*player));
        else
            PlaceRatings(place)->Clear();
        PlaceName(place)->show();
        PlaceRatings(place)->show();
    }

    if (m_pTarget && line < TacticsTarget::kLines)
    {
        ShowChoice(ChoiceShotPass, m_pTarget->Setting(TacticsTarget::kShotPass + line));
        ShowChoice(ChoicePhysical, m_pTarget->Setting(TacticsTarget::kPhysical + line));
        ShowChoice(ChoiceZoneEntry, m_pTarget->Setting(TacticsTarget::kZoneEntry + line));
        ShowChoice(ChoiceCheckingEffort, m_pTarget->Setting(TacticsTarget::kCheckingEffort + line));
        ShowChoice(ChoiceRiskTaking, m_pTarget->Setting(TacticsTarget::kRiskTaking + line));
        ShowChoice(ChoiceTempo, m_pTarget->Setting(TacticsTarget::kTempo + line));
        // A time the boxes do not offer leaves them where they were.
        const int pull = FindSeconds(kPullGoalieSeconds, m_pTarget->Setting(TacticsTarget::kPullGoalie));
        if (pull >= 0)
            m_aChoices[ChoicePullGoalie]->setCurrentIndex(pull);
        const int pullTwo = FindSeconds(kPullGoalieTwoSeconds, m_pTarget->Setting(TacticsTarget::kPullGoalieTwo));
        if (pullTwo >= 0)
            m_aChoices[ChoicePullGoalieTwo]->setCurrentIndex(pullTwo);
        // No line is added to the index here, so this box and the two pull-goalie boxes show the
        // same setting whichever line is selected.
        ShowChoice(ChoiceShotTargeting, m_pTarget->Setting(TacticsTarget::kShotTargeting));
    }
    // The map follows the target too: another club, or the game's tables as
    // the engine left them.
    SelectActiveZone(m_usActiveZone);
}

void TacticsPage::SelectLineSlot(int val)
{
    // The line number comes from the row's item data, not from the row, so the list may order its
    // rows freely. Row -1 yields an invalid variant and leaves the selection as it was.
    const QVariant data = m_pLineCombo->itemData(val);
    if (!data.isValid() || data.toInt() < 0 || data.toInt() >= TacticsTarget::kLines)
        return;
    m_usSelectedLine = static_cast<uint16_t>(data.toInt());
    m_pIcetimeDefender->setEnabled(m_bEditable && m_usSelectedLine <= 12);
    updateScreen();
    SelectActiveZone(m_usActiveZone);
}

void TacticsPage::StoreLineChoice(int firstSetting, Choice choice)
{
    const int code = m_aChoices[choice]->currentIndex();
    if (!m_bEditable || !m_pTarget || code < 0 || m_usSelectedLine >= TacticsTarget::kLines)
        return;
    m_pTarget->SetSetting(firstSetting + m_usSelectedLine, static_cast<uint16_t>(code));
}

void TacticsPage::SetShotPass(int)
{
    StoreLineChoice(TacticsTarget::kShotPass, ChoiceShotPass);
}

void TacticsPage::SetPhysicalInstructions(int)
{
    StoreLineChoice(TacticsTarget::kPhysical, ChoicePhysical);
}

void TacticsPage::SetOffenseZoneEntry(int)
{
    StoreLineChoice(TacticsTarget::kZoneEntry, ChoiceZoneEntry);
}

void TacticsPage::SetCheckingEffort(int)
{
    StoreLineChoice(TacticsTarget::kCheckingEffort, ChoiceCheckingEffort);
}

void TacticsPage::SetOffenseRiskTaking(int)
{
    StoreLineChoice(TacticsTarget::kRiskTaking, ChoiceRiskTaking);
}

void TacticsPage::SetTempo(int)
{
    StoreLineChoice(TacticsTarget::kTempo, ChoiceTempo);
}

// Seconds are stored here, not the row: row 2 writes 60. The row limit of 5 is the length of the
// table.
void TacticsPage::SetPullGoalie(int)
{
    const int row = m_aChoices[ChoicePullGoalie]->currentIndex();
    if (m_bEditable && m_pTarget && row >= 0 && row < 5)
        m_pTarget->SetSetting(TacticsTarget::kPullGoalie, kPullGoalieSeconds[row]);
}

// The second box has its own table, so the same row means another time: row 2 writes 90 here.
void TacticsPage::SetPullGoalieTwo(int)
{
    const int row = m_aChoices[ChoicePullGoalieTwo]->currentIndex();
    if (m_bEditable && m_pTarget && row >= 0 && row < 5)
        m_pTarget->SetSetting(TacticsTarget::kPullGoalieTwo, kPullGoalieTwoSeconds[row]);
}

void TacticsPage::SetShotTargeting(int)
{
    const int row = m_aChoices[ChoiceShotTargeting]->currentIndex();
    if (m_bEditable && m_pTarget && row >= 0)
        m_pTarget->SetSetting(TacticsTarget::kShotTargeting, static_cast<uint16_t>(row));
}

void TacticsPage::SelectIcetimeForwards()
{
    if (m_bEditable && m_pTarget)
        m_pTarget->SetIcetime(m_usSelectedLine, false, static_cast<uint16_t>(m_pIcetimeForwards->value()),
                              m_usRegulationTotal);
}

void TacticsPage::SelectIcetimeDefender()
{
    // A four-on-four unit's one share is edited in the forwards' box.
    if (m_bEditable && m_pTarget && m_usSelectedLine <= 12)
        m_pTarget->SetIcetime(m_usSelectedLine, true, static_cast<uint16_t>(m_pIcetimeDefender->value()),
                              m_usRegulationTotal);
}

void TacticsPage::OpenPlayerPopupSlot(int, bool) {}
