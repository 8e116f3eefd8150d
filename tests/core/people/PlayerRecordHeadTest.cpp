/*
 * Guards the memory layout of CPlayer: each listed field must lie wholly within the first
 * PlayerRecordHead::kBytes bytes of the record. The end of each field is measured on a real object
 * and compared with that limit, so moving or enlarging members of CPlayer can fail this test
 * without any change in behaviour.
 */
#include "core/people/PlayerRecordHead.h"

#include "core/people/CPlayer.h"

#include <gtest/gtest.h>

#include <cstddef>

// The walks that ask for the head of a record alone read these fields of each
// man: a field moved out of the head would be read from memory man after man.
namespace
{
// Gives the offset of the first byte after the field: one of 4 bytes at offset 8 ends at 12. The
// field must be a member of that same player, passed by reference, or the distance means nothing.
template <class Field> std::size_t EndOf(const CPlayer& player, const Field& field)
{
    return static_cast<std::size_t>(reinterpret_cast<const char*>(&field) -
                                    reinterpret_cast<const char*>(&player)) +
           sizeof(Field);
}
} // namespace

TEST(PlayerRecordHead, HoldsWhatTheDaysWalksReadOfEachMan)
{
    // One object is enough, since the layout is the same for every CPlayer.
    const CPlayer player;
    const struct
    {
        const char* name;
        std::size_t end;
    } fields[] = {
        {"m_iId", EndOf(player, player.m_iId)},
        {"m_bRetired", EndOf(player, player.m_bRetired)},
        {"m_bInactive", EndOf(player, player.m_bInactive)},
        {"m_iTeamId", EndOf(player, player.m_iTeamId)},
        {"m_iFranchiseTeamId", EndOf(player, player.m_iFranchiseTeamId)},
        {"m_vContracts", EndOf(player, player.m_vContracts)},
        {"m_iRosterStatus", EndOf(player, player.m_iRosterStatus)},
        {"m_iInjuryId", EndOf(player, player.m_iInjuryId)},
        {"m_iInjuryDays", EndOf(player, player.m_iInjuryDays)},
        {"m_iIrlDaysLeft", EndOf(player, player.m_iIrlDaysLeft)},
        {"m_bSevereInjury", EndOf(player, player.m_bSevereInjury)},
        {"m_bDayToDay", EndOf(player, player.m_bDayToDay)},
        {"m_iEnergy", EndOf(player, player.m_iEnergy)},
        {"m_iPosition", EndOf(player, player.m_iPosition)},
        {"m_iContinentMove", EndOf(player, player.m_iContinentMove)},
        {"m_iNationId", EndOf(player, player.m_iNationId)},
        {"m_iSecondNationId", EndOf(player, player.m_iSecondNationId)},
    };
    // A field that ends exactly at the limit still fits. The check does not stop at a failure, so
    // one run names every field that has slipped out.
    for (const auto& field : fields)
        EXPECT_LE(field.end, PlayerRecordHead::kBytes) << field.name;
}
