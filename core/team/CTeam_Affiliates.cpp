// Clubs form organisations: a farm club names up to eight parent teams in its
// slots, and the parents' players may play there while their contracts stay
// home. The queries of that relation and the withdrawal of a club from play.
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/OpenRights.h"
#include "core/team/CTeam.h"
#include "core/team/FirstTwoAffiliates.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <mutex>

bool CTeam::IsAffiliate(int team) const
{
    if (team < 0)
        return false;
    for (int slot : m_aiAffiliates)
        if (slot == team)
            return true;
    return false;
}

bool CTeam::HasAffiliates() const
{
    for (int slot : m_aiAffiliates)
        if (slot != -1)
            return true;
    return false;
}

namespace
{
// Whether `other` names the club `id` as a parent, as the affiliates are
// counted: the first two slots are a club's working parents and count only
// while it plays; the others count whatever its state.
bool NamesAsParent(const CTeam& other, int id)
{
    const AffiliateSlot* parents = other.m_aiAffiliates;
    static_assert(CTeam::kAffiliateSlots == 8);
    bool named = (parents[2] == id) | (parents[3] == id) | (parents[4] == id) | (parents[5] == id) |
                 (parents[6] == id) | (parents[7] == id);
    if (other.m_bActive)
        named |= (parents[0] == id) | (parents[1] == id);
    return named;
}

// Of every id a club's slots hold (-1 too: a club without an id of its own
// asks for it), the places of the clubs that name it, in the list's order.
// Read from the clubs afresh once a slot or a flag of play changed anywhere,
// or the list of clubs grew or had a club put in another's place.
struct NamingIndex
{
    std::mutex guard;
    QHash<int, QVector<int>> byParent;
    unsigned long long slotChanges = ~0ull;
    unsigned long long playChanges = ~0ull;
    unsigned long long replacements = ~0ull;
    int clubs = -1;

    bool Current() const
    {
        return slotChanges == AffiliateSlot::Changes() && playChanges == PlayingFlag::Changes() &&
               replacements == g_Teams.Replacements() && clubs == g_Teams.size();
    }

    void MakeAfresh()
    {
        slotChanges = AffiliateSlot::Changes();
        playChanges = PlayingFlag::Changes();
        replacements = g_Teams.Replacements();
        clubs = g_Teams.size();
        byParent.clear();
        for (int place = 0; place < clubs; ++place)
        {
            const CTeam* other = g_Teams.at(place);
            if (!other)
                continue;
            std::array<int, CTeam::kAffiliateSlots> named{};
            size_t count = 0;
            for (const int id : other->m_aiAffiliates)
                if (std::find(named.begin(), named.begin() + count, id) == named.begin() + count &&
                    NamesAsParent(*other, id))
                    named[count++] = id;
            for (size_t k = 0; k < count; ++k)
                byParent[named[k]].append(place);
        }
    }
};

NamingIndex& TheNamingIndex()
{
    static NamingIndex index;
    return index;
}

// One index for the whole world; a thread that asks while another makes it
// afresh waits for it.
template <class Read> auto ReadNamingIndex(Read&& read)
{
    NamingIndex& index = TheNamingIndex();
    const std::lock_guard<std::mutex> lock(index.guard);
    if (!index.Current())
        index.MakeAfresh();
    return read(index.byParent);
}
} // namespace

int ClubAffiliation::NamingClubAt(int parent, int n)
{
    if (n <= 0)
        return -1;
    return ReadNamingIndex(
        [parent, n](const QHash<int, QVector<int>>& byParent)
        {
            const auto it = byParent.constFind(parent);
            return it == byParent.cend() || n > it->size() ? -1 : it->at(n - 1);
        });
}

QVector<int> ClubAffiliation::NamingClubs(int parent)
{
    return ReadNamingIndex([parent](const QHash<int, QVector<int>>& byParent)
                           { return byParent.value(parent); });
}

namespace
{
// The id of the club at that place of the world's list; -1 for none.
int ClubIdAt(int place)
{
    const CTeam* club = g_Teams.at(place);
    return club ? club->m_iId : -1;
}
} // namespace

int CTeam::GetAffiliate(int n) const
{
    return ClubIdAt(ClubAffiliation::NamingClubAt(m_iId, n));
}

std::array<int, 2> FirstTwoAffiliates(const CTeam& parent)
{
    // Both from one look at the index: the roster check asks for each man
    // another organisation placed on a club.
    const std::array<int, 2> places = ReadNamingIndex(
        [parent = parent.m_iId](const QHash<int, QVector<int>>& byParent)
        {
            const auto it = byParent.constFind(parent);
            if (it == byParent.cend())
                return std::array<int, 2>{-1, -1};
            return std::array<int, 2>{it->value(0, -1), it->value(1, -1)};
        });
    return {ClubIdAt(places[0]), ClubIdAt(places[1])};
}

void CTeam::GetAffiliateList(QList<CTeam*>& out) const
{
    out.clear();
    // A slot may name a club that no longer exists (a damaged or edited world):
    // it is passed over like an empty one.
    for (int t : m_aiAffiliates)
        if (CTeam* team = DATABASE::GetTeam(t))
            out.append(team);
}

void CTeam::GetAffiliatedTeamList(QList<CTeam*>& out) const
{
    out.clear();
    // The list stops where GetAffiliate would name no club.
    for (const int place : ClubAffiliation::NamingClubs(m_iId))
    {
        CTeam* team = DATABASE::GetTeam(ClubIdAt(place));
        if (!team)
            return;
        out.append(team);
    }
}

void CTeam::WithdrawFromLeague()
{
    for (CPlayer* player : g_Players)
    {
        if (!player || player->m_bRetired)
            continue;
        const int owner = player->GetFranchiseTeamId();
        if (player->GetTeamId() == m_iId && owner != m_iId)
        {
            // A borrowed player goes back to the club that holds his contract.
            player->SetTeamId(owner);
            player->AssignJerseyNumber(true);
        }
        else if (owner == m_iId)
        {
            if (CContract* contract = player->GetContract())
                contract->m_iStatus = CContract::StatusEnded;
            m_lPlayers.removeAll(player);
            player->SetFranchiseTeamId(-1); // through the setter: the club's index forgets him too
            player->SetTeamId(-1);
            // No club of the league keeps his rights, and its draft is closed to him.
            if (m_iLeagueId >= 0)
            {
                if (player->m_vLeagueRights.size() <= m_iLeagueId)
                    player->m_vLeagueRights.resize(m_iLeagueId + 1, -1);
                if (player->m_vLeagueRights.at(m_iLeagueId) >= -1)
                    OpenRights::NoteOpened(player->m_iId, m_iLeagueId);
                player->m_vLeagueRights[m_iLeagueId] = -2;
            }
        }
    }
    for (CPersonnel* staff : g_Personnel)
    {
        if (!staff || staff->GetTeamId() != m_iId)
            continue;
        staff->SetTeamId(-1);
        staff->SetSalary(0);
    }
    m_iHeadCoachId = -1;
    m_iGeneralManagerId = -1;
    m_bActive = false;
    m_iLeagueId = -1;
    m_iConferenceId = -1;
    m_iDivisionId = -1;
}

bool CTeam::HasParentClub() const
{
    return std::any_of(std::begin(m_aiAffiliates), std::end(m_aiAffiliates), [](int id) { return id != -1; });
}
