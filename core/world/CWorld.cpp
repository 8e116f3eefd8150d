#include "core/world/CWorld.h"

#include <algorithm>
#include <iterator>

namespace CWorldLocal
{
// The numbers players like to wear, in the order a club hands them out when a
// player's own number is taken. The repeats are deliberate: a favourite number
// comes up again further down.
const uint16_t kGoalieNumbers[] = {1,  30, 31, 35, 33, 29, 28, 32, 20, 27, 32, 40, 39, 36, 50, 37, 38,
                                   41, 45, 44, 46, 42, 43, 60, 80, 52, 70, 75, 55, 65, 85, 90, 95, 47,
                                   48, 49, 53, 72, 82, 92, 25, 26, 21, 22, 23, 24, 51, 54, 55, 56, 57,
                                   58, 59, 61, 62, 63, 64, 71, 73, 74, 81, 83, 84, 91, 93, 94};
const uint16_t kDefenceNumbers[] = {4,  2,  3,  5,  6,  20, 22, 25, 21, 23, 24, 26, 27, 28, 29, 40, 44,
                                    55, 19, 18, 17, 7,  16, 15, 14, 12, 11, 10, 9,  8,  52, 33, 42, 43,
                                    41, 13, 53, 54, 62, 72, 82, 92, 7,  32, 31, 33, 34, 35, 36, 37, 38,
                                    39, 45, 46, 47, 48, 49, 50, 51, 56, 57, 58, 59, 60, 61, 63, 64, 65,
                                    75, 85, 95, 70, 80, 90, 71, 73, 74, 81, 83, 94, 91, 93, 94, 98, 97};
const uint16_t kForwardNumbers[] = {
    9,  10, 8,  7,  16, 11, 12, 14, 17, 18, 19, 27, 22, 28, 29, 20, 21, 22, 23, 24, 25, 26, 13, 44,
    77, 88, 6,  5,  4,  68, 89, 87, 86, 31, 35, 34, 33, 32, 36, 37, 38, 39, 40, 41, 42, 43, 45, 46,
    47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 64, 65, 67, 69, 70, 71, 72, 73,
    74, 75, 76, 78, 79, 80, 81, 82, 83, 84, 85, 90, 91, 92, 93, 94, 95, 96, 97, 98, 66, 99};

template <size_t N> QList<uint16_t> NumberList(const uint16_t (&numbers)[N])
{
    return QList<uint16_t>(std::begin(numbers), std::end(numbers));
}
} // namespace CWorldLocal

using namespace CWorldLocal;

void CWorld::Reset()
{
    // Everything of the closed game goes: its date and season, its options, its
    // team-file exchange login and its jersey lists, which the next new game
    // fills again. The next game therefore starts exactly as after launch.
    *this = CWorld();
}

namespace CWorldLocal
{
quint64 ToldKey(int stop, int club)
{
    return (quint64(quint32(stop)) << 32) | quint32(club);
}
} // namespace CWorldLocal

bool CWorld::TellOnceToday(int stop, int club)
{
    QDate& told = m_hToldToday[ToldKey(stop, club)];
    if (told == m_dToday)
        return false;
    told = m_dToday;
    return true;
}

void CWorld::ForgetTold(int stop, int club)
{
    m_hToldToday.remove(ToldKey(stop, club));
}

void CWorld::InitJerseyNumberLists()
{
    // The lists are replaced, not extended: a second new game in one run must
    // not hand out the preferences twice over.
    m_lGoalieNumbers = NumberList(kGoalieNumbers);
    m_lDefenceNumbers = NumberList(kDefenceNumbers);
    m_lForwardNumbers = NumberList(kForwardNumbers);
}

