// The message store: filing, numbering and linking the game's messages, the
// news each human manager subscribed to, and "messages.dat" with the texts.
#include "core/database/DATABASE.h"

#include "core/database/GameStream.h"
#include "core/database/KeptRecordBytes.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/database/RecordWriter.h"
#include "core/database/StreamCounts.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CTradeOffer.h"
#include "core/world/CWorld.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <memory>
#include <vector>

namespace DATABASEMessagesFileLocal
{
// The human managers among the staff, in the staff list's order, as a walk
// over it finds them. Every message filed asks for them, and the staff of a
// long career run to well over a thousand records, each one read for its
// flag: the list is kept while no man's flag changed and no staff record was
// put in the place of another, and the records added since are looked at.
const std::vector<const CPersonnel*>& HumanManagersInStaffOrder()
{
    // One list serves the whole program. It borrows pointers from g_Personnel, and a caller gets a
    // reference to it, so what it holds can change at the next call.
    static struct
    {
        unsigned long long changes = ~0ull;
        unsigned long long replacements = ~0ull;
        int looked = 0;
        std::vector<const CPersonnel*> humans;
    } kept;
    const unsigned long long changes = HumanManagerFlag::Changes();
    // Any of these three makes the kept pointers or positions unreliable: a manager flag changed,
    // a record was replaced, or the staff list is shorter than the part already read. The walk
    // then starts again from the first record.
    if (changes != kept.changes || g_Personnel.Replacements() != kept.replacements ||
        g_Personnel.size() < kept.looked)
    {
        kept.changes = changes;
        kept.replacements = g_Personnel.Replacements();
        kept.looked = 0;
        kept.humans.clear();
    }
    // Reads on from where the last call stopped. With 1200 records looked at and 1203 in the list,
    // three are read; with nothing added, none.
    for (; kept.looked < g_Personnel.size(); ++kept.looked)
        if (const CPersonnel* staff = g_Personnel.at(kept.looked); staff && staff->m_bHumanManager)
            kept.humans.push_back(staff);
    return kept.humans;
}

// The clean-up of a text on its way into the store: "(nl)" marks a line break,
// a backslash and an n are a stray escape, and a line never starts with a blank.
QString CleanMessageText(QString text, bool subject)
{
    // The order matters: line breaks must exist before the last replacement can strip the blank
    // behind them. "A(nl) B" becomes "A\n B" and then "A\nB". The blank put in for a stray escape
    // right after a break goes the same way.
    text.replace(QLatin1String("(nl)"), QLatin1String("\n"));
    text.replace(QLatin1String("\\n"), QLatin1String(" "));
    // In a subject a pair of line breaks shrinks to one; a body keeps its empty lines.
    if (subject)
        text.replace(QLatin1String("\n\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\n "), QLatin1String("\n"));
    return text;
}

// The league id of a team, or -1 when the team is not found.
int LeagueOfTeam(int team)
{
    const CTeam* club = DATABASE::GetTeam(team);
    return club ? club->m_iLeagueId : -1;
}

// A negative league matches nothing. Without that test a manager without a league (-1) would match
// clubs whose own league id is -1.
bool InLeague(int team, int league)
{
    return league >= 0 && DATABASE::GetTeam(team) && LeagueOfTeam(team) == league;
}

// Whether `team` sits in one of the club's eight affiliate slots.
bool HasInAffiliateSlots(const CTeam* club, int team)
{
    // An empty affiliate slot holds -1, so a search for -1 would succeed on a club with a free
    // slot; negative ids are turned away first.
    if (!club || team < 0)
        return false;
    for (int slot : club->m_aiAffiliates)
        if (slot == team)
            return true;
    return false;
}

// The player in one of the message's player slots, or null when the slot is empty (-1) or the id
// finds nobody.
const CPlayer* NamedPlayer(const CMessage& m, int slot)
{
    return m.m_iPlayerIds[slot] == -1 ? nullptr : DATABASE::GetPlayer(m.m_iPlayerIds[slot]);
}

// The subscription test of levels 1 to 4 for a manager of `team` in `league`.
bool Subscribed(const CMessage& m, int level, int team, int league)
{
    // Level 1 asks for the manager's own club, 2 for the organisation around it, 3 for his league,
    // and 4 for his league plus clubs that have his team as an affiliate. Other levels match
    // nothing here; Reaches handles level 5 itself.
    switch (level)
    {
    case 1:
        for (int id : m.m_iTeamIds)
            if (id == team)
                return true;
        for (int i = 0; i < CMessage::kPlayerSlots; ++i)
            if (const CPlayer* p = NamedPlayer(m, i); p && p->m_iTeamId == team)
                return true;
        return false;
    case 2:
        for (int id : m.m_iTeamIds)
        {
            const CTeam* club = id == -1 ? nullptr : DATABASE::GetTeam(id);
            if (!club)
                continue;
            // Steps from the named club to the club in its first filled affiliate slot and tests
            // that club's slots instead. If club 12 has 40 as its first filled slot, the manager's
            // team is looked for among the affiliates of 40. A club with no filled slot stays as
            // it is, and the test fails.
            for (int slot : club->m_aiAffiliates)
                if (slot != -1)
                {
                    club = DATABASE::GetTeam(slot);
                    break;
                }
            if (HasInAffiliateSlots(club, team))
                return true;
        }
        // The club a player is with does not matter here, just the franchise he belongs to.
        for (int i = 0; i < CMessage::kPlayerSlots; ++i)
            if (const CPlayer* p = NamedPlayer(m, i); p && p->m_iFranchiseTeamId == team)
                return true;
        return false;
    case 3:
        for (int id : m.m_iLeagueIds)
            if (league >= 0 && id == league)
                return true;
        for (int i = 0; i < CMessage::kPlayerSlots; ++i)
        {
            const CPlayer* p = NamedPlayer(m, i);
            if (!p)
                continue;
            // A player without a club is judged by the team in the same slot of the message:
            // player slot 1 falls back on team slot 1. The bound on i keeps the read inside the
            // team slots; beyond them -1 stands for no club.
            const int club =
                p->m_iTeamId != -1 ? p->m_iTeamId : (i < CMessage::kTeamSlots ? m.m_iTeamIds[i] : -1);
            if (InLeague(club, league))
                return true;
        }
        for (int id : m.m_iTeamIds)
            if (id != -1 && InLeague(id, league))
                return true;
        return false;
    case 4:
        for (int id : m.m_iLeagueIds)
            if (league >= 0 && id == league)
                return true;
        // Unlike level 3, this goes by the player's franchise, so a player at a club in another
        // league counts when his franchise plays in the manager's league.
        for (int i = 0; i < CMessage::kPlayerSlots; ++i)
            if (const CPlayer* p = NamedPlayer(m, i); p && InLeague(p->m_iFranchiseTeamId, league))
                return true;
        for (int id : m.m_iTeamIds)
            if (id != -1 && InLeague(id, league))
                return true;
        // The league tests have failed by now. What remains is a manager whose team is an
        // affiliate of a club the message names.
        for (int id : m.m_iTeamIds)
            if (id != -1 && HasInAffiliateSlots(DATABASE::GetTeam(id), team))
                return true;
        for (int i = 0; i < CMessage::kPlayerSlots; ++i)
        {
            // The same affiliate test through the players: the franchise's slots are searched, and
            // a player who is with no club is passed over.
            const CPlayer* p = NamedPlayer(m, i);
            if (p && p->m_iTeamId != -1 &&
                HasInAffiliateSlots(DATABASE::GetTeam(p->m_iFranchiseTeamId), team))
                return true;
        }
        return false;
    default:
        return false;
    }
}

// Maps a message category to the manager's switch for it. A category outside 0 to 8 has no switch
// and counts as wanted, so such messages are not lost.
bool CategoryWanted(const CPersonnel& manager, int category)
{
    switch (category)
    {
    case 0:
        return manager.m_bNewsGeneral;
    case 1:
        return manager.m_bNewsTrades;
    case 2:
        return manager.m_bNewsContracts;
    case 3:
        return manager.m_bNewsStories;
    case 4:
        return manager.m_bNewsGamePerformances;
    case 5:
        return manager.m_bNewsAccomplishments;
    case 6:
        return manager.m_bNewsMajorAwards;
    case 7:
        return manager.m_bNewsMinorAwards;
    case 8:
        return manager.m_bNewsInjuries;
    default:
        return true;
    }
}

// Whether the message reaches the manager, by the rules of his news options.
bool Reaches(const CMessage& m, const CPersonnel& manager)
{
    // Personal messages are settled by the recipient alone, ahead of the mute switch, the level
    // and the categories.
    if (m.m_iKind == CMessage::KindPersonal)
        return m.m_iRecipientId == manager.m_iId;
    // A muted manager gets personal messages only.
    if (manager.m_bMuteNews)
        return false;
    const int team = manager.m_iTeamId;
    // Stays -1 for a manager without a valid club, which shuts off the league rules below.
    const int league = DATABASE::GetTeam(team) ? LeagueOfTeam(team) : -1;
    const int level = manager.m_iNewsLevel;
    // Two cases need no subscription test: news addressed to nobody in particular whose first
    // league is the manager's own, and level 5, which takes all news.
    bool deliver = (m.m_iKind == CMessage::KindNews && m.m_iRecipientId == -1 && league >= 0 &&
                    m.m_iLeagueIds[0] == league) ||
                   level == 5;
    // Without a club there is nothing to compare, and a team id of -1 would match the empty team
    // slots of the message.
    if (!deliver && team >= 0)
        deliver = Subscribed(m, level, team, league);
    // The category switches count from level 3 upward, and also apply to what the two cases above
    // let through. At levels 1 and 2 they are ignored.
    if (deliver && level >= 3)
        deliver = CategoryWanted(manager, m.m_iCategory);
    // The last chance for a message turned down so far, even by its category: a shortlisted player
    // in it brings it in after all.
    if (!deliver && manager.m_bNewsShortlisted)
        for (int id : m.m_iPlayerIds)
            if (id != -1 && manager.IsOnShortlist(id))
                return true;
    return deliver;
}

// A personal message may stop the run of days for the recipient's club.
void RaiseStopFlags(const CMessage& m, const CPersonnel& manager)
{
    // No stop is raised while a new game is being set up, nor for a muted manager, although he
    // still receives the message itself.
    if (!m.m_bMayInterrupt || (CurrentWorld() && CurrentWorld()->m_bNewGame) || manager.m_bMuteNews)
        return;
    CTeam* club = DATABASE::GetTeam(manager.m_iTeamId);
    if (!club)
        return;
    // An answer code of 0 or more is the number of a trade offer; a negative one means the message
    // carries none.
    const CTradeOffer* offer = m.m_iAnswerCode >= 0 ? DATABASE::GetTradeOffer(m.m_iAnswerCode) : nullptr;
    const CTeam* offerClub = offer ? DATABASE::GetTeam(offer->m_iProposerId) : nullptr;
    // An offer from a human-run club goes by the trade proposal option alone: with that option
    // off, it raises neither flag. An offer from any other club falls under the plain message
    // option.
    const bool humanOffer = offerClub && offerClub->m_bHumanManaged;
    // The club's two stop flags, in the order of its record: a new personal
    // message, then a new trade proposal.
    if (manager.m_bBreakTradeProposal && m.m_iAnswerCode >= 0 && humanOffer)
        club->m_bInboxMessageArrived = true;
    else if (manager.m_bBreakMessage && !humanOffer)
        club->m_bNewsArrived = true;
}

// The tests for the filter numbers a message list can be set to. `inbox` and `league` tell which
// list asks, and matter to filter 2021 alone. Numbers not handled here let the message through.
bool PassesFilter(const CMessage& m, int filter, bool inbox, bool league)
{
    if (filter <= 2010)
        return true;
    if (filter == 2011)
        return true; // the inbox tests its links' read flag itself
    if (filter == 2012)
        return m.m_iCategory == 1;
    if (filter == 2013)
        return m.m_iCategory == 0;
    // The number less 2012 is the category: 2014 gives 2, and 2020 gives 8.
    if (filter >= 2014 && filter <= 2020)
        return m.m_iCategory == filter - 2012;
    // Narrows a league's list to categories 1 and 2; the inbox and the team lists show everything
    // under this number.
    if (filter == 2021)
        return !league || inbox || m.m_iCategory == 1 || m.m_iCategory == 2;
    return true;
}

constexpr qint64 kMessageBytes = CMessage::kHeaderBytes;
constexpr qint64 kLinkBytes = CMessageLink::kLinkBytes;
// The two lists of the messages' entries whose bytes a save keeps.
struct MessageHeaderEntry;
// Neither type has a body here: they just serve as tags that keep the two sets of bytes apart,
// since both are kept under the same list's address.
struct MessageTextEntry;
} // namespace DATABASEMessagesFileLocal

// Files a message and gives it its number, which is its place in the list plus one. The store owns
// the message from here on. The lowest free place is used first, and the list grows when none is
// left. The cleaned texts mark the message as changed.
void DATABASE::InsertMessage(CMessage* message)
{
    using namespace DATABASEMessagesFileLocal;
    if (!message)
        return;
    message->SetBody(CleanMessageText(message->GetBody(), false));
    message->SetSubject(CleanMessageText(message->GetSubject(), true));
    message->m_bChanged = true;
    // A deleted message's place is taken only when no manager's inbox still
    // points at its number; otherwise the link would show the new message.
    for (int slot = m_FreeMessageSlots.TakeLowest(); slot >= 0; slot = m_FreeMessageSlots.TakeLowest())
    {
        // The place is checked again because the free list may be out of date. Dropping a place
        // that is still in use loses nothing: DeleteMessage or DeleteMessageLink offers it again
        // once it is really free. An empty place, left by PackPrunedMessages, is taken at once.
        const CMessage* old = m_lMessages.at(slot);
        if (old && (!old->m_bDeleted || m_hLiveLinks.value(slot + 1) > 0))
            continue;
        message->m_iNumber = slot + 1;
        // The offers the messages carry stay counted across the change of place.
        OfferNames& names = m_OfferNames;
        // The offer counts can be adjusted in place when they match the list as it stands and have
        // already covered this slot. Otherwise they are left alone, and OffersNamedByMessages
        // brings them up to date.
        const bool counted = names.replacements == m_lMessages.Replacements() && slot < names.looked;
        // Read before the replacement, since the old message does not outlive it.
        const int before = old ? old->m_iAnswerCode : CMessage::AnswerNone;
        m_lMessages.replace(slot, std::unique_ptr<CMessage>(message));
        if (counted)
        {
            // An offer that no message names any more leaves the table instead of staying with a
            // count of zero.
            if (before >= 0)
                if (const auto it = names.counts.find(before); it != names.counts.end() && --*it <= 0)
                    names.counts.erase(it);
            if (message->m_iAnswerCode >= 0)
                ++names.counts[message->m_iAnswerCode];
            // The counts already include this replacement. Without this line the next question
            // would recount every message.
            names.replacements = m_lMessages.Replacements();
        }
        return;
    }
    message->m_iNumber = m_lMessages.append(message) + 1;
}

// How many messages in the list name each offer, keyed by offer number. The counts are made on
// demand: a call reads just the messages appended since the last one, unless a replacement or a
// shorter list forces a fresh start. Deleted messages still in the list count too.
const QHash<int, int>& DATABASE::OffersNamedByMessages()
{
    OfferNames& names = m_OfferNames;
    if (names.replacements != m_lMessages.Replacements() || names.looked > m_lMessages.size())
    {
        names.replacements = m_lMessages.Replacements();
        names.looked = 0;
        names.counts.clear();
    }
    for (; names.looked < m_lMessages.size(); ++names.looked)
        if (const CMessage* message = m_lMessages.at(names.looked); message && message->m_iAnswerCode >= 0)
            ++names.counts[message->m_iAnswerCode];
    return names.counts;
}

// Files a link, taking ownership, and numbers it by its place plus one. The message's number must
// be set before this call, because the live count is kept under it.
void DATABASE::AddMessageLink(CMessageLink* link)
{
    if (!link)
        return;
    // m_hLiveLinks holds how many undeleted links point at each message number; it decides when a
    // deleted message's place may be used again.
    if (!link->m_bDeleted)
        ++m_hLiveLinks[link->m_iMessageNumber];
    for (int slot = m_FreeLinkSlots.TakeLowest(); slot >= 0; slot = m_FreeLinkSlots.TakeLowest())
    {
        const CMessageLink* old = m_lLinks.at(slot);
        if (old && !old->m_bDeleted)
            continue;
        link->m_iLinkNumber = slot + 1;
        m_lLinks.replace(slot, std::unique_ptr<CMessageLink>(link));
        return;
    }
    link->m_iLinkNumber = m_lLinks.append(link) + 1;
}

// Marks the message and leaves it in the list. Its place is freed here if no live link points at
// it; otherwise DeleteMessageLink frees it when the last link goes. A second call for the same
// message does nothing.
void DATABASE::DeleteMessage(int number)
{
    CMessage* message = GetMessage(number);
    if (!message || message->m_bDeleted)
        return;
    message->m_bDeleted = true;
    if (m_hLiveLinks.value(number) <= 0)
        m_FreeMessageSlots.Insert(number - 1);
}

void DATABASE::DeleteMessageLink(CMessageLink* link)
{
    if (!link || link->m_bDeleted)
        return;
    link->m_bDeleted = true;
    // The link must really sit at the place its number names, or another link's place would be
    // offered as free.
    if (link->m_iLinkNumber > 0 && m_lLinks.at(link->m_iLinkNumber - 1) == link)
        m_FreeLinkSlots.Insert(link->m_iLinkNumber - 1);
    const int number = link->m_iMessageNumber;
    // When the last live link goes, the entry goes with it, so the table keeps positive counts
    // only. If the message was deleted earlier, its place has been waiting for this moment.
    if (--m_hLiveLinks[number] <= 0)
    {
        m_hLiveLinks.remove(number);
        if (const CMessage* message = GetMessage(number); message && message->m_bDeleted)
            m_FreeMessageSlots.Insert(number - 1);
    }
}

void DATABASE::AddMessage(CMessage* message, bool awaitsAnswer)
{
    using namespace DATABASEMessagesFileLocal;
    if (!message)
        return;
    // Filing comes first because it sets the number that the links below carry.
    InsertMessage(message);
    for (const CPersonnel* manager : HumanManagersInStaffOrder())
    {
        if (!Reaches(*message, *manager))
            continue;
        if (message->m_iKind == CMessage::KindPersonal)
            RaiseStopFlags(*message, *manager);
        // Each manager reached gets a link of his own, so reading, answering or deleting it leaves
        // the other inboxes alone.
        auto link = std::make_unique<CMessageLink>();
        link->m_iMessageNumber = message->m_iNumber;
        link->m_iRecipientId = manager->m_iId;
        link->m_bAwaitsAnswer = awaitsAnswer;
        AddMessageLink(link.release());
    }
}

// Message numbers start at 1 and list places at 0.
CMessage* DATABASE::GetMessage(int number) const
{
    return m_lMessages.at(number - 1);
}

// Walks all the links and returns the first live one for this message and recipient, or null.
CMessageLink* DATABASE::FindMessageLink(int number, int recipient) const
{
    for (CMessageLink* link : m_lLinks)
        if (link && !link->m_bDeleted && link->m_iMessageNumber == number &&
            link->m_iRecipientId == recipient)
            return link;
    return nullptr;
}

// Without a recipient the list is left as it came, not emptied. The walk runs from the end of the
// links, so the latest places come first; a link that took over a freed place shows up by that
// place and not by its age.
void DATABASE::GetInboxMessages(QList<CMessage*>& out, int filter, bool unreadOnly,
                                const CPersonnel* recipient) const
{
    using namespace DATABASEMessagesFileLocal;
    if (!recipient)
        return;
    out.clear();
    for (int i = m_lLinks.size() - 1; i >= 0; --i)
    {
        const CMessageLink* link = m_lLinks.at(i);
        if (!link || link->m_bDeleted || link->m_iRecipientId != recipient->m_iId)
            continue;
        // Filter 2011 means unread and has the same effect as `unreadOnly`.
        if ((unreadOnly || filter == 2011) && link->m_bRead)
            continue;
        // The link's own deleted flag decides what the inbox shows: a message deleted from the
        // store still appears while a live link points at it.
        CMessage* message = GetMessage(link->m_iMessageNumber);
        if (message && PassesFilter(*message, filter, true, false))
            out.append(message);
    }
}

void DATABASE::GetTeamMessages(QList<CMessage*>& out, int team, int filter) const
{
    using namespace DATABASEMessagesFileLocal;
    out.clear();
    for (int i = m_lMessages.size() - 1; i >= 0; --i)
    {
        CMessage* message = m_lMessages.at(i);
        if (!message || message->m_bDeleted || !PassesFilter(*message, filter, false, false))
            continue;
        // Stops at the first match, so a message that names the team in two slots is listed once.
        for (int id : message->m_iTeamIds)
            if (id == team)
            {
                out.append(message);
                break;
            }
    }
}

void DATABASE::GetLeagueMessages(QList<CMessage*>& out, int league, int filter) const
{
    using namespace DATABASEMessagesFileLocal;
    out.clear();
    for (int i = m_lMessages.size() - 1; i >= 0; --i)
    {
        CMessage* message = m_lMessages.at(i);
        if (!message || message->m_bDeleted || !PassesFilter(*message, filter, false, true))
            continue;
        // One test over both league slots, so a message naming the league twice is still added
        // once.
        if (message->m_iLeagueIds[0] == league || message->m_iLeagueIds[1] == league)
            out.append(message);
    }
}

void DATABASE::ClearMessages()
{
    // The texts are released while the messages still exist; the next line drops them.
    for (CMessage* message : m_lMessages)
        if (message)
            message->ReleaseTexts();
    m_lMessages.clear();
    m_lLinks.clear();
    m_PrunedMessages.Clear();
    // Free places and live counts refer to positions in the two lists, so they have to go with
    // them. Left behind, they would point into the next game's lists.
    m_FreeMessageSlots.Clear();
    m_FreeLinkSlots.Clear();
    m_hLiveLinks.clear();
}

// Works out the free places and live counts anew from the two lists, for use after a load.
void DATABASE::RebuildMessageSlots()
{
    m_FreeMessageSlots.Clear();
    m_FreeLinkSlots.Clear();
    m_hLiveLinks.clear();
    // The links come first: whether a deleted message's place is free depends on the finished live
    // counts.
    for (int i = 0; i < m_lLinks.size(); ++i)
    {
        const CMessageLink* link = m_lLinks.at(i);
        if (link->m_bDeleted)
            m_FreeLinkSlots.Insert(i);
        else
            ++m_hLiveLinks[link->m_iMessageNumber];
    }
    for (int i = 0; i < m_lMessages.size(); ++i)
    {
        // Place i belongs to message number i + 1, so the message at place 4 is looked up in the
        // counts under 5.
        const CMessage* message = m_lMessages.at(i);
        if (!message || (message->m_bDeleted && m_hLiveLinks.value(i + 1) <= 0))
            m_FreeMessageSlots.Insert(i);
    }
}

// Shrinks deleted messages that no inbox points at to their bare saved headers. The list keeps an
// empty place for each, so the numbers of all the others stand, and WriteMessagesFile can still
// write a header there.
void DATABASE::PackPrunedMessages()
{
    static_assert(PrunedMessages::kHeaderBytes == CMessage::kHeaderBytes);
    PrunedMessages packed;
    // One stream writes every header in turn over the last one: a year's news
    // runs to thousands of them.
    QBuffer header;
    header.open(QIODevice::WriteOnly);
    QDataStream out(&header);
    PrepareGameStream(out);
    for (int i = 0; i < m_lMessages.size(); ++i)
    {
        CMessage* message = m_lMessages.at(i);
        if (!message)
        {
            // Packed earlier: its header is carried over from the old set, which is dropped at the
            // end.
            packed.AddFrom(m_PrunedMessages, i);
            continue;
        }
        if (!message->m_bDeleted || m_hLiveLinks.value(i + 1) > 0)
            continue;
        // As every save leaves it: no texts, nothing changed since.
        message->ClearTexts();
        // Back to the start, so that the next header overwrites the last, with any error from an
        // earlier message cleared.
        header.seek(0);
        out.resetStatus();
        // A header that fails or has the wrong length is not packed; the message simply stays in
        // the list.
        if (!message->Save(out) || header.pos() != PrunedMessages::kHeaderBytes)
            continue;
        // The header is stored before the place is emptied, since emptying it frees the message.
        packed.Add(i, message->m_iAnswerCode, header.data().constData());
        m_lMessages.replace(i, nullptr);
    }
    packed.ShrinkToFit();
    m_PrunedMessages.swap(packed);
}

void DATABASE::SetMessagesFolder(const QDir& folder)
{
    // CMessage is given the address of the member and not of the argument, which may be gone once
    // the caller returns.
    m_MessagesFolder = folder;
    CMessage::SetTextFolder(&*m_MessagesFolder);
}

bool DATABASE::SaveMessages()
{
    if (!m_GameFolder)
        return false;
    return SaveMessagesTo(m_GameFolder->path());
}

void DATABASE::GatherMessageTexts()
{
    // A deleted message that no inbox points at waits for its place to be
    // taken: it carries no text any more. The others read what an older save
    // kept in its text files.
    for (CMessage* message : m_lMessages)
    {
        if (!message)
            continue;
        // GetSubject is called for its side effect, and its result is dropped: it brings the texts
        // into memory, where the coming save needs them.
        if (message->m_bDeleted && m_hLiveLinks.value(message->m_iNumber) <= 0)
            message->ClearTexts();
        else
            message->GetSubject();
        // The file about to be written carries the texts as they stand.
        message->m_bChanged = false;
    }
}

// Whether some message still has its texts outside memory. Deleted messages without a live link
// are left out, as GatherMessageTexts clears their texts instead of reading them.
bool DATABASE::MessageTextsInFiles() const
{
    for (const CMessage* message : m_lMessages)
        if (message && !message->HasTextsInMemory() &&
            !(message->m_bDeleted && m_hLiveLinks.value(message->m_iNumber) <= 0))
            return true;
    return false;
}

void DATABASE::RemoveMessageTextFiles()
{
    if (!m_MessagesFolder)
        return;
    QDir folder = *m_MessagesFolder;
    for (const QString& name :
         folder.entryList({QStringLiteral("message*.txt")}, QDir::Files | QDir::NoDotAndDotDot))
        folder.remove(name);
}

bool DATABASE::SaveMessagesTo(const QString& folderPath)
{
    // The texts must be in memory before the file is written, and the text files may go only after
    // it is written: until then they can be the sole copy. A failed save leaves them in place.
    GatherMessageTexts();
    if (!SaveGameFile(folderPath + QStringLiteral("/messages.dat"),
                      [this](QDataStream& out) { return WriteMessagesFile(out); }))
        return false;
    RemoveMessageTextFiles();
    return true;
}

// Writes version, message count, headers, link count, links and then the text entries, in the
// order LoadMessagesFrom reads them. Both ways of writing below have to keep to that layout.
bool DATABASE::WriteMessagesFile(QDataStream& out) const
{
    using namespace DATABASEMessagesFileLocal;
    // Counts the emptied places too: a message's number is its position in the file, so leaving
    // one out would shift all that follow.
    const qsizetype count = m_lMessages.size();
    out << static_cast<int32_t>(kMessagesFileVersion) << static_cast<int32_t>(count);
    // A pruned message's place holds its header as it was saved, and its
    // texts went when it was pruned.
    static const CMessage pruned = []
    {
        CMessage none;
        none.ClearTexts();
        return none;
    }();
    const auto writeLinks = [this, &out]
    {
        out << static_cast<int32_t>(m_lLinks.size());
        for (const CMessageLink* link : m_lLinks)
            link->Save(out);
    };
    const auto noHeader = [](qsizetype i)
    {
        // Returns false so that the caller can give up the save in the same statement.
        LogLine(QStringLiteral("WriteMessagesFile - no header for message %1 ").arg(i + 1));
        return false;
    };
    if (KeptRecordBytes::Keeps(out))
    {
        // A long career's news runs to tens of thousands of messages, saved
        // every week, and few of them change from one save to the next: each
        // header and each message's texts keep the bytes the last save wrote
        // for them while their prints stand.
        std::vector<quint64> prints(static_cast<size_t>(count));
        // One print per place, from the message itself or from its packed header. A place with
        // neither stops the save, as the file would come out one header short.
        for (qsizetype i = 0; i < count; ++i)
            if (const CMessage* message = m_lMessages.at(i))
                prints[size_t(i)] = message->HeaderPrint();
            else if (!m_PrunedMessages.HeaderPrint(static_cast<int>(i), prints[size_t(i)]))
                return noHeader(i);
        KeptRecordBytes::WriteRecords(
            out, &m_lMessages, &KeptRecordBytes::TypeTag<MessageHeaderEntry>::tag,
            reinterpret_cast<const char*>(prints.data()), count, sizeof(quint64),
            [this](QDataStream& stream, qsizetype i)
            {
                if (const CMessage* message = m_lMessages.at(i))
                    message->Save(stream);
                else
                    m_PrunedMessages.WriteHeader(stream, static_cast<int>(i));
            },
            true);
        writeLinks();
        for (qsizetype i = 0; i < count; ++i)
        {
            const CMessage* message = m_lMessages.at(i);
            // The headers are written by now, so the same array takes the prints of the texts.
            // Emptied places share the print of the one textless message.
            prints[size_t(i)] = (message ? message : &pruned)->TextPrint();
        }
        KeptRecordBytes::WriteRecords(
            out, &m_lMessages, &KeptRecordBytes::TypeTag<MessageTextEntry>::tag,
            reinterpret_cast<const char*>(prints.data()), count, sizeof(quint64),
            [this](QDataStream& stream, qsizetype i)
            {
                const CMessage* message = m_lMessages.at(i);
                (message ? message : &pruned)->SaveTextEntry(stream);
            },
            true);
        return StreamOk(out);
    }
    {
        // Streamed whole, the headers go out in blocks of many.
        RecordWriter headers(out);
        // The writer lives in this block alone, so it is finished before the links go straight to
        // the stream behind it.
        for (qsizetype i = 0; i < count; ++i)
            if (const CMessage* message = m_lMessages.at(i))
                message->Save(headers);
            else if (!m_PrunedMessages.WriteHeader(headers.Stream(), static_cast<int>(i)))
                return noHeader(i);
    }
    writeLinks();
    RecordWriter texts(out);
    for (const CMessage* message : m_lMessages)
        (message ? message : &pruned)->SaveTextEntry(texts);
    // Flushed before the check, so that the result covers the last block as well.
    texts.Flush();
    return StreamOk(out);
}

// Deletes the messages dated before `day` along with their links, and returns how many were not
// deleted before. Messages dated on the day itself, those without a valid date and those with an
// unanswered link stay. An invalid day prunes nothing.
int DATABASE::PruneMessagesBefore(const QDate& day)
{
    if (!day.isValid())
        return 0;
    // The links of each message, and the messages a manager still has to answer.
    QHash<int, QList<CMessageLink*>> linksOf;
    // One unanswered live link is enough to keep the message for everyone who has it.
    QSet<int> unanswered;
    for (CMessageLink* link : m_lLinks)
    {
        if (!link || link->m_bDeleted)
            continue;
        linksOf[link->m_iMessageNumber].append(link);
        if (link->m_bAwaitsAnswer && !link->m_bAnswered)
            unanswered.insert(link->m_iMessageNumber);
    }
    int pruned = 0;
    for (CMessage* message : m_lMessages)
    {
        if (!message || !message->m_Date.isValid() || message->m_Date >= day ||
            unanswered.contains(message->m_iNumber))
            continue;
        // Noted before DeleteMessage sets the flag. A message deleted earlier still loses its
        // links and texts here but is not counted again.
        const bool deleted = message->m_bDeleted;
        // Deleting a link just marks it, so the pointers gathered above stay good throughout the
        // loop.
        for (CMessageLink* link : linksOf.value(message->m_iNumber))
            DeleteMessageLink(link);
        DeleteMessage(message->m_iNumber);
        message->ClearTexts();
        pruned += deleted ? 0 : 1;
    }
    return pruned;
}

bool DATABASE::LoadMessages()
{
    // With no game folder, loading leaves an empty store and succeeds, whereas SaveMessages fails
    // in that case.
    if (!m_GameFolder)
    {
        ClearMessages();
        return true;
    }
    return LoadMessagesFrom(m_GameFolder->path());
}

bool DATABASE::LoadMessagesFrom(const QString& folderPath)
{
    using namespace DATABASEMessagesFileLocal;
    const QString path = folderPath + QStringLiteral("/messages.dat");
    // A game that never had a message has no file: an empty store.
    if (!QFileInfo::exists(path))
    {
        ClearMessages();
        return true;
    }
    // The file is read into lists of its own and swapped in at the end, so a damaged file leaves
    // the messages in memory as they were.
    RecordList<CMessage> messages;
    RecordList<CMessageLink> links;
    const bool read = ReadGameFile(path,
                                   [&](QDataStream& in)
                                   {
                                       int32_t version = -1;
                                       in >> version;
                                       // A negative version, or one above what this code writes,
                                       // is refused before anything else is read.
                                       if (!StreamOk(in) || version < 0 || version > kMessagesFileVersion)
                                           return false;
                                       int32_t count = 0;
                                       if (!ReadCount(in, kMessageBytes, count))
                                           return false;
                                       for (int32_t i = 0; i < count; ++i)
                                       {
                                           auto message = std::make_unique<CMessage>();
                                           if (!message->Load(in))
                                               return false;
                                           // The number follows from the position in the file,
                                           // which is why the save writes every place, emptied
                                           // ones included.
                                           message->m_iNumber = i + 1;
                                           messages.append(std::move(message));
                                       }
                                       if (!ReadCount(in, kLinkBytes, count))
                                           return false;
                                       for (int32_t i = 0; i < count; ++i)
                                       {
                                           auto link = std::make_unique<CMessageLink>();
                                           if (!link->Load(in))
                                               return false;
                                           link->m_iLinkNumber = i + 1;
                                           links.append(std::move(link));
                                       }
                                       // An older save keeps the texts in its text files.
                                       if (version >= kMessagesV1TextsInFile)
                                           for (CMessage* message : messages)
                                               if (!message->LoadTextEntry(in))
                                                   return false;
                                       return StreamOk(in);
                                   });
    if (!read)
    {
        LogLine(QStringLiteral("LoadMessages - messages.dat is damaged; the messages were not loaded "));
        return false;
    }
    // The order counts: the old store is cleared before the swap, or the loaded messages would be
    // wiped. The places are rebuilt last, from the new lists.
    ClearMessages();
    m_lMessages.swap(messages);
    m_lLinks.swap(links);
    RebuildMessageSlots();
    return true;
}
