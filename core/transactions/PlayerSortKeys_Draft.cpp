// Player keys of the draft record: the manager's draft list, the rows of the
// draft log and the pick of the club being viewed.
#include "core/sortkeys/PlayerSortKeys.h"

#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerRowKeys.h"
#include "core/sortkeys/SortKeyDefinitions.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"

namespace PlayerPersonalKeys
{
// The draft record: seven values a row.
enum DraftColumn
{
    DraftYear = 1,
    DraftRound = 2,
    DraftPick = 3,
    DraftTeam = 4,
    DraftOverall = 5,
    DraftFromTeam = 6
};

bool HasDraftRow(const CPlayer* p, int row)
{
    return row >= 0 && row < p->m_iDraftRecordCount &&
           (row + 1) * CPlayer::kDraftRecordSize <= p->m_lDraftRecords.size();
}

int DraftValue(const CPlayer* p, int row, int column)
{
    return p->m_lDraftRecords.at(row * CPlayer::kDraftRecordSize + column);
}

QString TeamFullName(int team)
{
    const CTeam* club = DATABASE::GetTeam(team);
    return club ? club->GetFullName(-1) : QString();
}

// The place in the manager's club's draft list, kept in the player's sort value
// for the draft room to read afterwards. Players not on the list come last.
void DraftListPosition(const CPlayer* p, const SortContext& c, SortKey& k)
{
    const int place = c.m_pManagerTeam ? c.m_pManagerTeam->GetDraftListPosition(p->GetId()) : 0;
    const int key = place > 0 ? place : 9999;
    const_cast<CPlayer*>(p)->m_iSortValue = key;
    k.Set(key);
}

// The draft log holds the index of the shown row as the row's key; a row that
// is not there counts as no draft at all.
int ShownRow(const CPlayer* p, const SortContext& c)
{
    const PlayerRowKey* key = c.m_pRowKeys ? c.m_pRowKeys->Find(p) : nullptr;
    return key ? key->m_iFirst : -1;
}

void RowRound(const CPlayer* p, const SortContext& c, SortKey& k)
{
    const int row = ShownRow(p, c);
    if (HasDraftRow(p, row))
        k.Set(DraftValue(p, row, DraftRound) + 1);
}

void RowOverall(const CPlayer* p, const SortContext& c, SortKey& k)
{
    const int row = ShownRow(p, c);
    if (HasDraftRow(p, row) && c.m_pSelectedDraft)
        k.Set(DraftValue(p, row, DraftRound) * c.m_pSelectedDraft->GetOrderCount() +
              DraftValue(p, row, DraftPick) + 1);
}

void RowTeam(const CPlayer* p, const SortContext& c, SortKey& k)
{
    const int row = ShownRow(p, c);
    if (HasDraftRow(p, row))
        k.m_sText = TeamFullName(DraftValue(p, row, DraftTeam));
}

void RowFromTeam(const CPlayer* p, const SortContext& c, SortKey& k)
{
    const int row = ShownRow(p, c);
    if (HasDraftRow(p, row))
        k.m_sText = TeamFullName(DraftValue(p, row, DraftFromTeam));
}

// The last time the club being viewed drafted him.
void DraftPickOfCurrentTeam(const CPlayer* p, const SortContext& c, SortKey& k)
{
    for (int row = 0; HasDraftRow(p, row); ++row)
        if (DraftValue(p, row, DraftTeam) == c.m_iCurrentTeamId)
        {
            k.Set(0, DraftValue(p, row, DraftOverall));
            k.Set(1, DraftValue(p, row, DraftYear));
        }
}
} // namespace PlayerPersonalKeys

PLAYER_KEY(ComparePlayerDraftListPositionAsc, PlayerPersonalKeys::DraftListPosition, Asc, Asc)
PLAYER_KEY(ComparePlayerDraftListPositionDesc, PlayerPersonalKeys::DraftListPosition, Desc, Desc)
PLAYER_KEY(ComparePlayerDraftRoundAsc, PlayerPersonalKeys::RowRound, Asc, Asc)
PLAYER_KEY(ComparePlayerDraftRoundDesc, PlayerPersonalKeys::RowRound, Desc, Asc)
PLAYER_KEY(ComparePlayerDraftOverallAsc, PlayerPersonalKeys::RowOverall, Asc, Asc)
PLAYER_KEY(ComparePlayerDraftOverallDesc, PlayerPersonalKeys::RowOverall, Desc, Asc)
PLAYER_KEY(ComparePlayerDraftTeamAsc, PlayerPersonalKeys::RowTeam, Asc, Asc)
PLAYER_KEY(ComparePlayerDraftTeamDesc, PlayerPersonalKeys::RowTeam, Desc, Asc)
PLAYER_KEY(ComparePlayerDraftFromTeamAsc, PlayerPersonalKeys::RowFromTeam, Asc, Asc)
PLAYER_KEY(ComparePlayerDraftFromTeamDesc, PlayerPersonalKeys::RowFromTeam, Desc, Asc)
PLAYER_KEY(ComparePlayerDraftPickAsc, PlayerPersonalKeys::DraftPickOfCurrentTeam, Asc, Asc)
PLAYER_KEY(ComparePlayerDraftPickDesc, PlayerPersonalKeys::DraftPickOfCurrentTeam, Desc, Asc)
