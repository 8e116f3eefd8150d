#include "core/people/CPlayer.h"

#include "core/database/CSettings.h"
#include "core/database/RecordLists.h"
#include "core/people/CScoutReport.h"
#include "core/people/KeptBestPositions.h"

#include <QCoreApplication>
#include <cmath>

CPlayer::CPlayer()
{
    m_aAttributes[AttrPassShootTendency] = 10;
    m_iContentment = 55;
    m_iHappiness = 50;
    ClearLeagueRights();
}

CPlayer::~CPlayer()
{
    qDeleteAll(m_lScoutReports);
    m_lScoutReports.clear();
}

// Every player the world ever had keeps his record: the retired list grows by
// a season's retirements each year. What only an active player uses lives in
// blocks of its own, so the record itself must stay this small. (Each list of
// season lines holds a pointer to its packed seasons, which keep a career's
// lines at half their room or less.)
static_assert(sizeof(void*) != 8 || sizeof(CPlayer) <= 1072, "a player's record grew back");
static_assert(PositionTable::kSize == 2 * CPlayer::kPositions, "a rating and training points a position");

const QString& CPlayer::GetExtraText(int k) const
{
    static const QString kNone;
    return m_pExtraTexts && k >= 0 && k < CPlayerExtraTexts::kCount ? m_pExtraTexts->m_a[k] : kNone;
}

void CPlayer::SetExtraText(int k, const QString& text)
{
    if (k < 0 || k >= CPlayerExtraTexts::kCount)
        return;
    // A text read as empty but not null is written back as such, so it is held.
    if (!m_pExtraTexts && text.isNull())
        return;
    if (!m_pExtraTexts)
        m_pExtraTexts = std::make_unique<CPlayerExtraTexts>();
    m_pExtraTexts->m_a[k] = text;
}

void CPlayer::SetPositionValue(int position, int kind, int16_t value)
{
    SetPositionTableEntry(2 * position + kind, value);
}

void CPlayer::SetPositionTableEntry(int index, int16_t value)
{
    if (index < 0 || index >= m_vPositionTable.size())
        return;
    // The even entries are the ratings that tell his best position; only a
    // free player's counts for the free agents' kept positions (one who
    // comes free again is told to them when he does).
    if (index % 2 == 0 && m_iFranchiseTeamId < 0 && m_vPositionTable.at(index) != value)
        KeptBestPositions::NoteChange();
    m_vPositionTable[index] = value;
}

namespace
{
int SumOf(const uint16_t* attributes, std::initializer_list<int> which)
{
    int sum = 0;
    for (int a : which)
        sum += attributes[a];
    return sum;
}
} // namespace

int CPlayer::SumOffensiveAttributes() const
{
    return SumOf(m_aAttributes, {AttrScreening, AttrGettingOpen, AttrPassing, AttrPuckhandling,
                                 AttrShootingAccuracy, AttrShootingRange, AttrOffensiveRead});
}

int CPlayer::SumDefensiveAttributes() const
{
    return SumOf(m_aAttributes, {AttrChecking, AttrFaceoffs, AttrHitting, AttrPositioning, AttrShotBlocking,
                                 AttrPokechecking, AttrDefensiveRead});
}

int CPlayer::SumGoalieAttributes() const
{
    return SumOf(m_aAttributes,
                 {AttrGPositioning, AttrGPassing, AttrGPokecheck, AttrBlocker, AttrGlove, AttrRebound,
                  AttrRecovery, AttrGPuckhandling, AttrLowShots, AttrGSkating, AttrReflexes});
}

int CPlayer::SumPhysicalAttributes() const
{
    return SumOf(m_aAttributes, {AttrAcceleration, AttrAgility, AttrBalance, AttrSpeed, AttrStamina,
                                 AttrStrength, AttrFighting});
}

int CPlayer::SumMentalAttributes() const
{
    return SumOf(m_aAttributes, {AttrAggression, AttrBravery, AttrDetermination, AttrTeamplayer,
                                 AttrLeadership, AttrTemperament, AttrAmbition});
}

int CPlayer::SumGoalieMentalAttributes() const
{
    return SumOf(m_aAttributes, {AttrAggression, AttrMentalToughness, AttrDetermination, AttrTeamplayer,
                                 AttrLeadership, AttrGoalieStamina, AttrAmbition});
}

void CPlayer::AddDraftRecord()
{
    for (int i = 0; i < kDraftRecordSize; ++i)
        m_lDraftRecords.append(0);
    ++m_iDraftRecordCount;
}

void CPlayer::RemoveDraftRecord(int row)
{
    const int first = row * kDraftRecordSize;
    if (row < 0 || first + kDraftRecordSize > m_lDraftRecords.size())
        return;
    m_lDraftRecords.remove(first, kDraftRecordSize);
    if (m_iDraftRecordCount > 0)
        --m_iDraftRecordCount;
}

int CPlayer::GetDraftEntryCount() const
{
    return qMin<int>(m_iDraftRecordCount, int(m_lDraftRecords.size() / kDraftRecordSize));
}

int CPlayer::GetDraftEntryValue(int row, int column) const
{
    if (row < 0 || row >= GetDraftEntryCount() || column < 0 || column >= kDraftRecordSize)
        return -1;
    return m_lDraftRecords.at(row * kDraftRecordSize + column);
}

int CPlayer::FindDraftEntry(int draft, int year) const
{
    for (int row = 0; row < GetDraftEntryCount(); ++row)
        if (GetDraftEntryValue(row, 0) == draft && GetDraftEntryValue(row, 1) == year)
            return row;
    return -1;
}

void CPlayer::ClearDraftRecords()
{
    m_lDraftRecords.clear();
    m_iDraftRecordCount = 0;
}

void CPlayer::ClearLeagueRights()
{
    m_vLeagueRights.fill(-1, g_Leagues.size());
}

QString CPlayer::GetWeightText() const
{
    if (g_pSettings && g_pSettings->m_bMetricSystem)
        return QCoreApplication::translate("CPlayer", "%1 kg").arg(std::lround(m_iWeight / 2.2));
    return QCoreApplication::translate("CPlayer", "%1 lbs").arg(m_iWeight);
}

QString CPlayer::GetHeightText() const
{
    if (g_pSettings && g_pSettings->m_bMetricSystem)
        return QStringLiteral("%1 cm").arg(std::lround(m_iHeight * 2.54));
    return QStringLiteral("%1'%2''").arg(m_iHeight / 12).arg(m_iHeight % 12);
}

QString CPlayer::GetHappinessText() const
{
    return GetMoodText(m_iHappiness);
}

QString CPlayer::GetHappinessIconName(int happiness)
{
    return PickMoodIconName(happiness, {95, 85, 65, 35, 15, 5});
}

QImage CPlayer::GetHappinessIcon() const
{
    return LoadSkinIcon(GetHappinessIconName(m_iHappiness));
}
