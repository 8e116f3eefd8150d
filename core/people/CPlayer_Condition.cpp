#include "core/database/CInjuryType.h"
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "core/people/StatSums.h"

#include <algorithm>

namespace
{
constexpr int kMaxProneness = 200;

void RaiseProneness(uint16_t& value, int by)
{
    value = static_cast<uint16_t>(std::min(kMaxProneness, value + by));
}
} // namespace

int CPlayer::ProneIncreaseForLength(int baseDays)
{
    // A long injury leaves the body weaker than a knock: the steps follow the
    // base length of the injury type, not the days the player was really out.
    struct Step
    {
        int fromDays;
        int increase;
    };
    static constexpr Step kSteps[] = {{120, 30}, {90, 23}, {60, 15}, {30, 12}, {15, 10}, {7, 6}};
    for (const Step& s : kSteps)
        if (baseDays >= s.fromDays)
            return s.increase;
    return 0;
}

void CPlayer::AdvanceInjuryDay()
{
    const CInjuryType* type = DATABASE::GetInjuryType(m_iInjuryId);
    if (!type || m_iInjuryDays == 0)
        return;
    if (--m_iInjuryDays > 0)
        return;

    m_iInjuryId = -1;
    m_bDayToDay = false;
    m_iInjuryValue = 0;

    const int increase = ProneIncreaseForLength(type->GetMinDays());
    switch (type->m_iBodyPart)
    {
    case 1:
        RaiseProneness(m_iArmProneness, increase);
        break;
    case 2:
        RaiseProneness(m_iLegProneness, increase);
        break;
    case 3:
        RaiseProneness(m_iTorsoProneness, increase);
        break;
    case 4:
        RaiseProneness(m_iHeadProneness, increase);
        break;
    default: // undisclosed: only the general proneness remembers it
        break;
    }
    RaiseProneness(m_iInjuryProneness, increase);
}

void CPlayer::CountDownInjuryDays()
{
    if (m_iInjuryDays > 0)
        --m_iInjuryDays;
}

void CPlayer::CountDownIrlDays()
{
    if (m_iIrlDaysLeft > 0)
        --m_iIrlDaysLeft;
}

void CPlayer::AddInjuryRecord(int injuryType, int days, const QDate& date)
{
    // Injuries are rare: the history takes the room of one entry more, not
    // a doubling it would keep for the rest of his career.
    m_vInjuryHistory.reserve(m_vInjuryHistory.size() + kInjuryHistorySize);
    for (int value : {injuryType, days, date.year(), date.month(), date.day()})
        m_vInjuryHistory.append(ClampedToField<int16_t>(value));
    ++m_iInjuryHistoryCount;
}

int CPlayer::SufferInjury(const CInjuryType& type, int length, bool severe)
{
    const QDate today = Today();
    if (length < m_iInjuryDays)
    {
        length += m_iInjuryDays;
        m_iInjuryDays = static_cast<uint16_t>(std::min(length, 65535));
    }
    else
    {
        m_iInjuryId = type.m_iId;
        m_iInjuryDays = static_cast<uint16_t>(length);
        m_dInjuryDate = today;
    }
    if (severe)
        m_bSevereInjury = true;
    AddInjuryRecord(type.m_iId, length, today);

    // Short knocks let him play hurt; a week or two only on the coin.
    const double coin = g_Random.NextReal();
    m_bDayToDay = type.m_iDayToDayBase > 0 && length < 15 && (length <= 7 || coin > 0.5);
    if (m_bDayToDay && m_iInjuryValue < type.m_iDayToDayBase)
        m_iInjuryValue = static_cast<uint16_t>(type.m_iDayToDayBase + 6 * g_Random.NextReal());
    return length;
}

void CPlayer::DrawInjuryAging(int limit)
{
    if (GetAttribute(AttrAging) <= 1)
        return;
    if (static_cast<int>(100 * g_Random.NextReal()) <= limit)
        SetAttribute(AttrAging, static_cast<uint16_t>(GetAttribute(AttrAging) - 1));
}

void CPlayer::RecoverEnergy()
{
    if (m_iEnergy >= 100)
        return;
    const int stamina = GetAttribute(AttrStamina);
    if (m_iInjuryId < 0)
        m_iEnergy = static_cast<uint16_t>(std::min(100, m_iEnergy + stamina / 2 + 8));
    else if (m_bDayToDay) // playing hurt: he never gets back to full strength
        m_iEnergy = static_cast<uint16_t>(std::min(80, m_iEnergy + stamina / 2));
}

void CPlayer::ApplyGameFatigue()
{
    const double r = g_Random.NextReal();
    const int left = m_Game.m_iGameTimeBudget;
    // The more of his ice-time budget he used up, the more condition the game
    // cost him; the band between 121 and 180 seconds left lies between its
    // neighbours.
    int base;
    if (left == 0)
        base = 20;
    else if (left <= 60)
        base = 15;
    else if (left <= 120)
        base = 10;
    else if (left <= 180)
        base = 5;
    else if (left <= 240)
        base = 0;
    else
        return;
    const int loss = static_cast<int>(r * 5 + 1 + base);
    if (loss < m_iEnergy)
        m_iEnergy = static_cast<uint16_t>(m_iEnergy - loss);
    else
        m_iEnergy = 1;
}
