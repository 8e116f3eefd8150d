#include "core/database/CRandom.h"
#include "core/database/Log.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/ClockReading.h"
#include "core/sim/LinePhysicalPush.h"
#include "core/sim/OutOfPositionRatings.h"
#include "core/sim/RinkZones.h"
#include "core/sim/SameBytes.h"
#include "core/text/PbpPhrases.h"

#include <algorithm>
#include <climits>
#include <cstring>

// The play of the puck: one action of the side with the puck, or the fight for
// a loose puck. The actions are handled here as the match engine's play grows;
// an action without its handler yet only decides what the step was about.

namespace CSimPlayLocal
{
// What a man out of position does worse.
constexpr int kPositionalRatings[] = {CPlayer::AttrGettingOpen,   CPlayer::AttrPassing,
                                      CPlayer::AttrOffensiveRead, CPlayer::AttrChecking,
                                      CPlayer::AttrPositioning,   CPlayer::AttrDefensiveRead};

// The candidate of a side for a loose puck and the weight his effort counts with.
struct LooseCandidate
{
    CPlayer* player = nullptr;
    double weight = 1.0;
};

// Most steps of a headless game have no words: an empty part adds nothing.
inline void AddStepText(QString& text, const QString& part)
{
    if (!part.isEmpty())
        text += part;
}

int Effort(const CPlayer* p)
{
    return 2 * p->GetGameAttribute(CPlayer::AttrStrength) + p->GetGameAttribute(CPlayer::AttrPuckhandling) +
           p->GetGameAttribute(CPlayer::AttrDetermination);
}
} // namespace CSimPlayLocal

using namespace CSimPlayLocal;

void CSim::RunPlayStep(QStringList& lines)
{
    CGameInPlay& g = m_Play;
    const int side = g.puckSide;
    g.puckSideBeforeStep = side;
    g.zoneBeforeStep = g.zone;
    g.shotTipped = false;
    g.stepSeconds = 0;
    // Both sides take their places for the puck's zone, the home side first.
    PlaceTeamOnZoneMap(CGameInPlay::Home, side == CGameInPlay::Home, g.zone);
    PlaceTeamOnZoneMap(CGameInPlay::Away, side == CGameInPlay::Away, g.zone);
    // The tactic factors, then the ratings of the moment (the pick lists
    // are built on the way), pushed by each side's physical play.
    ReadStepTactics();
    ApplyRatingsInPlace();
    PushLinePhysicalPlayOf(g, CGameInPlay::Home);
    PushLinePhysicalPlayOf(g, CGameInPlay::Away);
    QString text;
    if (!g.loosePuck)
    {
        // Open play with nobody on the puck is a loose puck.
        if (!g.puckCarrier)
            g.loosePuck = true;
        else
        {
            g.defender = PickMatchedDefender(side);
            if (g_Random.NextReal() <= 0.15 * g.tacticReals[CGameInPlay::TempoFactor])
                ++g.stepSeconds;
            g.currentAction =
                g.defender ? ChooseAction(side, g.puckCarrier, g.defender) : CGameInPlay::ActionNone;
            switch (g.currentAction)
            {
            case CGameInPlay::ActionShot:
                g.shotSequence = 0;
                do
                {
                    AddStepText(text, HandleShot(side, g.shotSequence == 1));
                    if (g.shotSequence == 0)
                        g.shotSequence = 2;
                } while (g.shotSequence < 2);
                break;
            case CGameInPlay::ActionPenalty:
                AddStepText(text, HandlePenalty(side));
                break;
            case CGameInPlay::ActionFight:
                AddStepText(text, HandleFight(side));
                break;
            case CGameInPlay::ActionGiveaway:
                AddStepText(text, HandleGiveaway());
                break;
            case CGameInPlay::ActionTakeaway:
                AddStepText(text, HandleTakeaway());
                break;
            case CGameInPlay::ActionHit:
                AddStepText(text, HandleHit(side));
                break;
            case CGameInPlay::ActionOffside:
                AddStepText(text, HandleOffside());
                break;
            case CGameInPlay::ActionFrozenPuck:
                AddStepText(text, HandleFrozenPuck());
                break;
            case CGameInPlay::ActionPuckOverGlass:
                AddStepText(text, HandlePuckOverGlass(side));
                break;
            case CGameInPlay::ActionPass:
                AddStepText(text, HandlePass(side));
                break;
            case CGameInPlay::ActionMove:
                AddStepText(text, HandleMove(side));
                break;
            case CGameInPlay::ActionDumpIn:
                AddStepText(text, HandleDumpIn(side));
                break;
            case CGameInPlay::ActionClear:
                AddStepText(text, HandleClear(side));
                break;
            case CGameInPlay::ActionIcing:
                AddStepText(text, HandleIcing(side));
                break;
            default:
                ++g.stepSeconds; // no event (ActionNone, ActionNoMovement): the play goes on
                break;
            }
            g.lastAction = g.currentAction;
        }
    }
    if (g.loosePuck && g.phase == CGameInPlay::PhasePuckInPlay)
        AddStepText(text, ResolveLoosePuck(side));
    RestoreStepRatingsInPlace();
    if (!text.isEmpty() && g.stepText)
        lines << text.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    if (!RinkZones::IsZone(g.zone))
    {
        LogLine(QStringLiteral("Match Engine - Puck out of zone index!"));
        // The puck stays on the rink: the zone is a row of every zone table.
        g.zone = std::clamp(g.zone, RinkZones::kFirstZone, RinkZones::kLastZone);
    }
}

namespace CSimPlayLocal
{
// A defenceman up front shoots closer in, a forward on the point from further out.
inline void ShiftShooting(CPlayer* p, int attribute, int by)
{
    uint16_t& v = p->m_Game.m_aAttributes[attribute];
    if (by > 0)
        v = static_cast<uint16_t>(v > 14 ? 20 : v + by);
    else
        v = static_cast<uint16_t>(v < 8 ? 1 : v + by);
}

// A man out of position reads and moves worse for it.
[[gnu::always_inline]] inline void ApplyOutOfPosition(CPlayer* p, int slot)
{
    const int rating = p->GetPositionValue(CGameInPlay::kSlotPositions[slot], 0);
    if (rating >= 20)
        return;
    for (int a : kPositionalRatings)
        p->m_Game.m_aAttributes[a] = OutOfPositionRatings::Scaled(p->m_Game.m_aAttributes[a], rating);
}

// A man rated in his slot for the step: out of position, shooting from
// another place, tired legs (fresh legs, shift energy above 0, cost nothing).
[[gnu::always_inline]] inline void RateInSlot(CPlayer* p, int slot)
{
    if (slot < 5)
        ApplyOutOfPosition(p, slot);
    const bool forward = p->IsForward();
    if (slot != 3 && slot != 4 && !forward)
    {
        ShiftShooting(p, CPlayer::AttrShootingAccuracy, 5);
        ShiftShooting(p, CPlayer::AttrShootingRange, -7);
    }
    else if ((slot == 3 || slot == 4) && forward)
    {
        ShiftShooting(p, CPlayer::AttrShootingAccuracy, -7);
        ShiftShooting(p, CPlayer::AttrShootingRange, 5);
    }
    if (p->m_Game.m_iShiftEnergy <= 0)
        p->ApplyShiftFatigue();
}

// His legs as the ratings of the moment see them: 0 fresh; else the band of
// tiredness his shift energy has sunk to, 1000 more once his time is spent.
inline int HeldLegs(const CPlayer* p)
{
    const int energy = p->m_Game.m_iShiftEnergy;
    if (energy > 0)
        return 0;
    return 1 + (-energy) / 30 + (p->m_Game.m_iGameTimeBudget == 0 ? 1000 : 0);
}

// The seconds more on the ice before his legs could sink into another band
// (or his time run out with his legs spent) and HeldLegs move.
inline int LegsMargin(const CPlayer* p)
{
    const int energy = p->m_Game.m_iShiftEnergy;
    if (energy > 0)
        return energy;
    const int band = energy + 30 * (1 + (-energy) / 30);
    const int budget = p->m_Game.m_iGameTimeBudget;
    return budget > 0 ? std::min(band, budget) : band;
}

// The held men's legs hold for the seconds the margin gives, from now on.
inline void KeepLegsMargin(CGameInPlay& g, int margin)
{
    g.legsMargin = g.legsMarginKept ? margin : 0;
    g.legsMarginSkated = g.iceSkated;
    g.legsMarginJolts = g.legsJolts;
    g.legsMarginReading = g.slotReadings;
}

// His game ratings are those the step's restore puts him back to. His game
// index comes from the reading of the slots, whose men are all dressed men
// with an entry in the snapshot.
inline bool IsPutBack(const CGameInPlay& g, const CPlayer* p, int index)
{
    const CGameInPlay::RatingsSnapshot& entry = g.snapshot.constData()[index];
    if (entry.player != p->GetId())
        return false;
    const uint16_t* ratings = p->m_Game.m_aAttributes;
    using Ratings = std::array<uint16_t, CGameInPlay::kRatings>;
    return SameBytes(*reinterpret_cast<const Ratings*>(ratings), entry.ratings) &&
           ratings[CPlayer::AttrTeamplayer] == p->m_aAttributes[CPlayer::AttrTeamplayer] &&
           ratings[CPlayer::AttrAggression] == p->m_aAttributes[CPlayer::AttrAggression];
}

// The one pass over the slots, the away side first: each man noted and
// rated, each side's toughest fighter before the push of its line found on
// the way (the rating gives a man's fighting). A man goes into his side's
// pick list and is noted for the step's restore with his game index, the
// entry of his snapshot; the count of men noted is kept in hand and written
// as it grows (the slots hold as many men as the notes have room for), the
// notes written on the way could stand for it.
template <class Rate> void RateInOnePass(CGameInPlay& g, const CGameInPlay::ClockIce& reading, Rate rate)
{
    static_assert(decltype(g.playersOnIce)::kCapacity == 2 * CGameInPlay::kSlots);
    int noted = 0;
    g.playersOnIce.Clear();
    for (int side : {CGameInPlay::Away, CGameInPlay::Home})
    {
        int picks = 0;
        int toughest = 0;
        for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
        {
            CPlayer* p = g.onIce[side][slot];
            if (!p)
                continue;
            g.pickList[side][picks++] = p;
            g.ratedIndex[noted] = reading.index[side][slot];
            g.playersOnIce.items[noted++] = p;
            g.playersOnIce.count = noted;
            toughest = std::max<int>(toughest, rate(side, slot, p));
        }
        g.pickCount[side] = picks;
        g.toughestBeforePush[side] = toughest;
    }
}

// The toughest men are known, before any push of the tactics.
inline void KnowToughestBeforePush(CGameInPlay& g)
{
    g.toughestKnown = true;
    g.fightingPush = {};
    g.fightingPushed = {};
}

// The pick lists of both sides handed out again as they were held: sixteen
// bytes at a time, the way SameBytes reads them. A plain copy of the pair of
// lists went through a string move, slow to start for so few bytes, at
// nearly every play step.
inline void CopyPickLists(std::array<std::array<CPlayer*, CGameInPlay::kSlots>, 2>& to,
                          const std::array<std::array<CPlayer*, CGameInPlay::kSlots>, 2>& from)
{
    using Block = uint64_t __attribute__((vector_size(16)));
    constexpr int kBlocks = sizeof from / sizeof(Block);
    static_assert(sizeof from == kBlocks * sizeof(Block), "whole blocks of sixteen bytes");
    auto* x = reinterpret_cast<unsigned char*>(&to);
    const auto* y = reinterpret_cast<const unsigned char*>(&from);
    Block blocks[kBlocks];
#pragma GCC unroll 16
    for (int i = 0; i < kBlocks; ++i)
        std::memcpy(&blocks[i], y + i * sizeof(Block), sizeof(Block));
#pragma GCC unroll 16
    for (int i = 0; i < kBlocks; ++i)
        std::memcpy(x + i * sizeof(Block), &blocks[i], sizeof(Block));
}

// The ratings a held man's line pushes, as they stand before the push.
inline void NoteBeforePush(const CPlayer* p, CGameInPlay::HeldRatings& h)
{
    const uint16_t* ratings = p->m_Game.m_aAttributes;
    h.aggression = ratings[CPlayer::AttrAggression];
    h.hitting = ratings[CPlayer::AttrHitting];
    h.fighting = ratings[CPlayer::AttrFighting];
}

// A held man takes another push of his line: his pushed ratings start again
// from where they stood before the push he carries.
inline void RepushHeld(CPlayer* p, const CGameInPlay::HeldRatings& h, const std::array<int, 3>& push)
{
    uint16_t* ratings = p->m_Game.m_aAttributes;
    ratings[CPlayer::AttrAggression] = h.aggression;
    ratings[CPlayer::AttrHitting] = h.hitting;
    ratings[CPlayer::AttrFighting] = h.fighting;
    PushLineRatings(p, push);
}

// The held men hand out the ratings, the notes and the pick lists they had.
[[gnu::always_inline]] inline void HandOutHeld(CGameInPlay& g)
{
    CopyPickLists(g.pickList, g.heldPickList);
    g.pickCount = g.heldPickCount;
    g.toughestBeforePush = g.heldToughest;
    g.ratedIndexed = true;
    g.pushCarried = {true, true};
    KnowToughestBeforePush(g);
}

// Most play steps: the men held from the last one stand in the slots of the
// same reading with the same push of their lines, and their legs could not
// have sunk into another band yet. They are handed out as they are, with no
// look at anybody; anything else takes the long look of the hold.
[[gnu::always_inline]] inline bool HeldAsTheyAre(CGameInPlay& g)
{
    if (!g.ratingsHeld || g.heldRatingChanges != g.ratingChanges || g.heldReading != g.slotReadings ||
        !g.stepPushKnown || !SameBytes(g.stepPush, g.heldPush) || g.legsMarginReading != g.slotReadings ||
        g.legsMarginJolts != g.legsJolts ||
        static_cast<int>(g.iceSkated - g.legsMarginSkated) >= g.legsMargin)
        return false;
    g.heldRatingSteps += g.playersOnIce.Size();
    HandOutHeld(g);
    return true;
}

// The men the step rates, for the step's restore: the away side first.
void NoteRatedIce(CGameInPlay& g)
{
    g.playersOnIce.Clear();
    g.ratedIndexed = false;
    for (int side : {CGameInPlay::Away, CGameInPlay::Home})
        for (CPlayer* p : g.onIce[side])
            if (p)
                g.playersOnIce.Append(p);
    g.ratedIce = g.onIce.All();
    g.ratedIceMark = g.onIce.Changes();
}

// Puts back the ratings the man's snapshot entry holds, with his own
// teamwork and aggression.
inline void PutBackRatings(CPlayer* p, const CGameInPlay::RatingsSnapshot& entry)
{
    uint16_t* ratings = p->m_Game.m_aAttributes;
    std::memcpy(ratings, entry.ratings.data(), sizeof entry.ratings);
    ratings[CPlayer::AttrTeamplayer] = p->m_aAttributes[CPlayer::AttrTeamplayer];
    ratings[CPlayer::AttrAggression] = p->m_aAttributes[CPlayer::AttrAggression];
}

// A held man put back from the snapshot entry of the game index, where the
// entry is his; false where it is not.
[[gnu::always_inline]] inline bool PutBackFromEntry(CGameInPlay& g, CPlayer* p, int index)
{
    if (index >= 64 || !IndexWithin(index, g.snapshot.size()) ||
        g.snapshot.constData()[index].player != p->GetId())
        return false;
    // His stamina may come back changed: the clock looks at his legs again.
    g.LegsMoved(uint64_t(1) << index);
    PutBackRatings(p, g.snapshot.constData()[index]);
    return true;
}

// A held man put back by the game index a reading of the slots gave him;
// where that entry is not his, the long way.
[[gnu::always_inline]] inline void PutBackHeldAt(CSim& sim, CGameInPlay& g, CPlayer* p, int index)
{
    if (!PutBackFromEntry(g, p, index))
        sim.PutBackHeldMan(p);
}
} // namespace CSimPlayLocal

void CSim::ApplyRatingsOfTheMoment()
{
    ApplyRatingsInPlace();
}

[[gnu::always_inline]] inline void CSim::ApplyRatingsInPlace()
{
    CGameInPlay& g = m_Play;
    const CGameInPlay::ClockIce* reading =
        g.game && g.ratingsInOnePass ? (ReadingHolds(g) ? &g.clockIce : &RereadSlots()) : nullptr;
    g.toughestKnown = false;
    g.pushCarried = {};
    const bool onePass = reading && reading->bitsHold && reading->distinct;
    if (onePass && g.holdRatings && reading->count <= g.snapshot.size())
    {
        if (!HeldAsTheyAre(g))
            HoldRatingsOfTheMoment(*reading);
        return;
    }
    RateTheMomentAnew(reading, onePass);
}

// Out of line: the held men's common case above stays a few instructions long.
[[gnu::noinline]] void CSim::RateTheMomentAnew(const CGameInPlay::ClockIce* reading, bool onePass)
{
    CGameInPlay& g = m_Play;
    PutBackHeldRatings();
    if (onePass)
    {
        // Every man stands in one slot: each takes his place, his shot and
        // his legs in one go, as the passes below give them to him. The men
        // are noted for the step's restore, the away side first, each with
        // his game index, the entry of his snapshot; each side's pick list,
        // the men of its occupied slots, is built on the way.
        g.ratedIndexed = reading->count <= g.snapshot.size();
        RateInOnePass(g, *reading,
                      [](int, int slot, CPlayer* p)
                      {
                          RateInSlot(p, slot);
                          return p->m_Game.m_aAttributes[CPlayer::AttrFighting];
                      });
        g.ratedIce = g.onIce.All();
        g.ratedIceMark = g.onIce.Changes();
        KnowToughestBeforePush(g);
        return;
    }
    RebuildPickLists();
    // A man out of position reads and moves worse for it.
    for (int slot = 0; slot < 5; ++slot)
        for (int side : {CGameInPlay::Home, CGameInPlay::Away})
            if (CPlayer* p = g.onIce[side][slot])
                ApplyOutOfPosition(p, slot);
    NoteRatedIce(g);
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
        for (int slot : {0, 1, 2, 5})
            if (CPlayer* p = g.onIce[side][slot]; p && !p->IsForward())
            {
                ShiftShooting(p, CPlayer::AttrShootingAccuracy, 5);
                ShiftShooting(p, CPlayer::AttrShootingRange, -7);
            }
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
        for (int slot : {3, 4})
            if (CPlayer* p = g.onIce[side][slot]; p && p->IsForward())
            {
                ShiftShooting(p, CPlayer::AttrShootingAccuracy, -7);
                ShiftShooting(p, CPlayer::AttrShootingRange, 5);
            }
    // Fresh legs (shift energy above 0) cost nothing.
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
        for (CPlayer* p : g.onIce[side])
            if (p && p->m_Game.m_iShiftEnergy <= 0)
                p->ApplyShiftFatigue();
}

void CSim::HoldRatingsOfTheMoment(const CGameInPlay::ClockIce& reading)
{
    CGameInPlay& g = m_Play;
    const std::array<std::array<int, 3>, 2> push =
        g.stepPushKnown ? g.stepPush
                        : std::array<std::array<int, 3>, 2>{LinePhysicalPush(CGameInPlay::Away),
                                                            LinePhysicalPush(CGameInPlay::Home)};
    bool held = g.ratingsHeld && g.heldRatingChanges == g.ratingChanges;
    if (g.ratingsHeld && !held)
        PutBackHeldRatings();
    // The reading of the slots they were rated in still holds, or the same
    // men stand in them again.
    const bool sameIce = held && (g.heldReading == g.slotReadings || g.onIce.Same(g.ratedIce, g.ratedIceMark));
    if (sameIce && SameBytes(push, g.heldPush))
    {
        // Most steps: the same men with the same legs, all held as they
        // are, noted as they were and with the pick lists they had. Their
        // legs are looked at only once they may have sunk into another band.
        bool sameLegs = g.legsMarginReading == g.slotReadings && g.legsMarginJolts == g.legsJolts &&
                        static_cast<int>(g.iceSkated - g.legsMarginSkated) < g.legsMargin;
        if (!sameLegs)
        {
            sameLegs = true;
            int margin = INT_MAX;
            for (int side = 0; side < 2; ++side)
                for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
                    if (const CPlayer* p = g.onIce[side][slot])
                    {
                        sameLegs = sameLegs && HeldLegs(p) == g.heldRatings[side][slot].legs;
                        margin = std::min(margin, LegsMargin(p));
                    }
            if (sameLegs)
                KeepLegsMargin(g, margin);
        }
        if (sameLegs)
        {
            g.heldRatingSteps += g.playersOnIce.Size();
            HandOutHeld(g);
            return;
        }
    }
    // A man held in his slot from the last play step: with the same legs he
    // keeps his ratings (his line's push moved, the puck changed hands: the
    // ratings it pushes go back to where they stood before it and take the
    // new push); with other legs he is put back and rated anew.
    const auto rateHeldMan = [&](int side, int slot, CPlayer* p, int legs, bool pushHeld)
    {
        CGameInPlay::HeldRatings& h = g.heldRatings[side][slot];
        if (h.legs == legs)
        {
            ++g.heldRatingSteps;
            if (!pushHeld)
                RepushHeld(p, h, push[side]);
            return;
        }
        PutBackHeldAt(*this, g, p, reading.index[side][slot]);
        RateInSlot(p, slot);
        NoteBeforePush(p, h);
        PushLineRatings(p, push[side]);
        h.legs = legs;
    };
    // The same men in the slots of the same reading, a man's legs or a
    // side's push moved: only the men whose legs moved are put back and
    // rated anew, only a side whose push moved has its held men take it. The
    // men noted for the step's restore and the pick lists stand as the pass
    // below would note and build them again.
    if (sameIce && g.heldReading == g.slotReadings && g.sameIceRerated)
    {
        int margin = INT_MAX;
        for (int side : {CGameInPlay::Away, CGameInPlay::Home})
        {
            const bool pushHeld = SameBytes(push[side], g.heldPush[side]);
            int toughest = 0;
            for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
            {
                CPlayer* p = g.onIce[side][slot];
                if (!p)
                    continue;
                margin = std::min(margin, LegsMargin(p));
                rateHeldMan(side, slot, p, HeldLegs(p), pushHeld);
                toughest = std::max<int>(toughest, g.heldRatings[side][slot].fighting);
            }
            g.heldToughest[side] = toughest;
        }
        g.ratedIceMark = g.onIce.Changes();
        KeepLegsMargin(g, margin);
        g.heldPush = push;
        HandOutHeld(g);
        return;
    }
    // The men held from the last play step: a slot with another man in it
    // now puts its held man back.
    // Each held man has his entry in the men noted for the step's restore,
    // with the game index of the reading he was rated in.
    if (held && !sameIce)
    {
        int entry = 0;
        for (int side : {CGameInPlay::Away, CGameInPlay::Home})
            for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
                if (CPlayer* p = g.ratedIce[side][slot])
                {
                    if (g.onIce[side][slot] != p)
                    {
                        if (entry < g.playersOnIce.Size() && g.playersOnIce[entry] == p)
                            PutBackHeldAt(*this, g, p, g.ratedIndex[entry]);
                        else
                            PutBackHeldMan(p);
                    }
                    ++entry;
                }
    }
    // As the one pass over the slots notes and rates them; each side's men
    // carry its line's push as they are rated or held.
    g.ratedIndexed = true;
    const std::array<bool, 2> pushHeld = {held && SameBytes(push[0], g.heldPush[0]),
                                          held && SameBytes(push[1], g.heldPush[1])};
    int margin = INT_MAX;
    RateInOnePass(g, reading,
                  [&](int side, int slot, CPlayer* p)
                  {
                      CGameInPlay::HeldRatings& h = g.heldRatings[side][slot];
                      const int legs = HeldLegs(p);
                      margin = std::min(margin, LegsMargin(p));
                      if (held && g.ratedIce[side][slot] == p)
                      {
                          rateHeldMan(side, slot, p, legs, pushHeld[side]);
                          return h.fighting;
                      }
                      // Only ratings given from those he is put back to are held:
                      // the first put-back may give him others than the set-up's.
                      const bool fromPutBack = IsPutBack(g, p, reading.index[side][slot]);
                      RateInSlot(p, slot);
                      NoteBeforePush(p, h);
                      PushLineRatings(p, push[side]);
                      h.legs = fromPutBack ? legs : -1;
                      // A man not held: the next step looks at every man's legs.
                      if (!fromPutBack)
                          margin = 0;
                      return h.fighting;
                  });
    g.ratedIce = g.onIce.All();
    g.ratedIceMark = g.onIce.Changes();
    g.heldReading = g.slotReadings;
    KeepLegsMargin(g, margin);
    g.ratingsHeld = true;
    g.heldPush = push;
    g.heldRatingChanges = g.ratingChanges;
    g.heldPickList = g.pickList;
    g.heldPickCount = g.pickCount;
    g.heldToughest = g.toughestBeforePush;
    g.pushCarried = {true, true};
    KnowToughestBeforePush(g);
}

void CSim::PutBackHeldMan(CPlayer* p)
{
    if (!PutBackFromEntry(m_Play, p, m_Play.GameIndexOf(p)))
        RestoreRatings(p);
}

void CSim::PutBackHeldRatings()
{
    CGameInPlay& g = m_Play;
    if (!g.ratingsHeld)
        return;
    g.ratingsHeld = false;
    for (const auto& ice : g.ratedIce)
        for (CPlayer* p : ice)
            if (p)
                PutBackHeldMan(p);
}

void CSim::MarkRatingsTouched(CPlayer* player)
{
    if (player && !IsOnIce(player))
        m_Play.ratingsTouched.Append(player);
    else if (player)
        ++m_Play.ratingChanges; // every held man is put back
}

void CSim::RestoreRatings(CPlayer* player)
{
    const CGameInPlay& g = m_Play;
    const int index = g.GameIndexOf(player);
    const CGameInPlay::RatingsSnapshot* entry = nullptr;
    if (index >= 0 && index < g.snapshot.size() && g.snapshot.at(index).player == player->GetId())
        entry = &g.snapshot.at(index);
    else
        for (const CGameInPlay::RatingsSnapshot& e : g.snapshot)
            if (e.player == player->GetId())
                entry = &e;
    if (!entry)
        return;
    // His stamina may come back changed: the clock looks at his legs again.
    if (index >= 0 && index < 64 && entry == &g.snapshot.at(index))
        m_Play.LegsMoved(uint64_t(1) << index);
    else
        m_Play.LegsMoved(~uint64_t(0));
    PutBackRatings(player, *entry);
}

void CSim::RestoreStepRatings()
{
    RestoreStepRatingsInPlace();
}

[[gnu::always_inline]] inline void CSim::RestoreStepRatingsInPlace()
{
    CGameInPlay& g = m_Play;
    g.toughestKnown = false;
    g.pushCarried = {};
    g.stepPushKnown = false;
    // With the puck still in play and the same men in the same slots, the
    // men on the ice hold their ratings into the next play step; only the
    // men off the ice a handler touched are put back.
    if (g.ratingsHeld && g.phase == CGameInPlay::PhasePuckInPlay && g.onIce.Same(g.ratedIce, g.ratedIceMark) &&
        g.heldRatingChanges == g.ratingChanges)
    {
        for (CPlayer* p : g.ratingsTouched)
            RestoreRatings(p);
        g.ratingsTouched.Clear();
        return;
    }
    PutBackStepRatings();
}

// Out of line: the held men's common case above stays a few instructions long.
[[gnu::noinline]] void CSim::PutBackStepRatings()
{
    CGameInPlay& g = m_Play;
    g.ratingsHeld = false;
    // Only the players the step may have touched: those on the ice when it
    // began and when it ended, and those a handler marked. Each is put back
    // once, straight from his snapshot entry; the bits mark those done.
    uint64_t restored = 0;
    const int snapshots = static_cast<int>(g.snapshot.size());
    const CGameInPlay::RatingsSnapshot* entries = g.snapshot.constData();
    const auto restore = [&](CPlayer* p)
    {
        const int index = g.GameIndexOf(p);
        if (index >= 64 || !IndexWithin(index, snapshots) || entries[index].player != p->GetId())
        {
            RestoreRatings(p);
            return;
        }
        const uint64_t bit = uint64_t(1) << index;
        if (restored & bit)
            return;
        restored |= bit;
        PutBackRatings(p, entries[index]);
    };
    if (g.ratedIndexed)
    {
        // The men the step rated, each in one slot of his own, with the
        // entries noted when they were rated.
        for (int i = 0; i < g.playersOnIce.Size(); ++i)
        {
            CPlayer* p = g.playersOnIce[i];
            const int index = g.ratedIndex[i];
            if (entries[index].player != p->GetId())
            {
                restore(p);
                continue;
            }
            restored |= uint64_t(1) << index;
            PutBackRatings(p, entries[index]);
        }
    }
    else
        for (CPlayer* p : g.playersOnIce)
            restore(p);
    // Slots that still hold the men the step began with hold nobody new.
    if (!g.onIce.Same(g.ratedIce, g.ratedIceMark))
        for (const auto& ice : g.onIce)
            for (CPlayer* p : ice)
                if (p)
                    restore(p);
    for (CPlayer* p : g.ratingsTouched)
        restore(p);
    g.ratingsTouched.Clear();
    // Their stamina may come back changed: the clock looks at their legs again.
    g.LegsMoved(restored);
}

QString CSim::ResolveLoosePuck(int p)
{
    CGameInPlay& g = m_Play;
    const int o = 1 - p;
    g.stepSeconds += 2;
    double ownBase = 40, otherBase = 40;
    const int s = g.situation;
    if ((p == CGameInPlay::Home && s == CGameInPlay::HomePowerPlay54) ||
        (p == CGameInPlay::Away && s == CGameInPlay::AwayPowerPlay54))
        ownBase = 45, otherBase = 35;
    else if ((p == CGameInPlay::Home && s == CGameInPlay::HomePowerPlay53) ||
             (p == CGameInPlay::Away && s == CGameInPlay::AwayPowerPlay53))
        ownBase = 50, otherBase = 30;

    LooseCandidate candidate[2];
    for (int side : {p, o})
        candidate[side].player = FastestAround(side, g.zone, candidate[side].weight);
    QString text;
    CPlayer* own = candidate[p].player;
    CPlayer* other = candidate[o].player;
    if (!own || !other)
        return text;
    const double wp = candidate[p].weight, wo = candidate[o].weight;
    const int otherValue =
        std::clamp(static_cast<int>(
                       otherBase + wo * (Effort(other) + other->GetGameAttribute(CPlayer::AttrAcceleration)) -
                       wp * Effort(own)),
                   1, 99);
    const int ownValue =
        std::clamp(static_cast<int>(ownBase - wo * Effort(other) +
                                    wp * (Effort(own) + own->GetGameAttribute(CPlayer::AttrAcceleration))),
                   1, 99);
    const int r = static_cast<int>(g_Random.NextRealUpTo(100) + 1);
    CPlayer* winner = nullptr;
    CPlayer* loser = nullptr;
    if (r <= otherValue)
    {
        winner = other, loser = own;
        g.puckCarrier = other;
        g.puckSide = o;
        g.loosePuck = false;
        MirrorZone();
        if (!g.passers[0])
            g.passers[0] = PickLastAssistCandidate(o);
    }
    else if (r <= otherValue + ownValue)
    {
        winner = own, loser = other;
        g.puckCarrier = own;
        g.loosePuck = false;
        if (!g.passers[0])
            g.passers[0] = PickLastAssistCandidate(p);
    }
    else
        return g.stepText ? QStringLiteral("#||") + tr("The puck is still loose!") : QString();
    if (!g.commentary)
        return text;
    PairPhrase phrase = PbpLoosePuckWonPhrase;
    switch (g.lastAction)
    {
    case CGameInPlay::ActionHit:
        phrase = PbpLoosePuckAfterHitPhrase;
        break;
    case CGameInPlay::ActionPass:
        phrase = PbpLoosePuckAfterPassPhrase;
        break;
    case CGameInPlay::ActionDumpIn:
        phrase = PbpLoosePuckAfterDumpInPhrase;
        break;
    case CGameInPlay::ActionClear:
        phrase = PbpLoosePuckAfterClearPhrase;
        break;
    case CGameInPlay::ActionShot:
        if (g.stepResult == CGameInPlay::ShotMissed)
            phrase = PbpLoosePuckAfterSavePhrase;
        else if (g.stepResult == CGameInPlay::ShotBlocked)
            phrase = PbpLoosePuckAfterBlockPhrase;
        else if (g.stepResult == CGameInPlay::ShotReboundWon)
            phrase = PbpLoosePuckAfterReboundPhrase;
        break;
    default:
        break;
    }
    QString line = phrase(g.game, winner, loser);
    const QStringList parts = line.split(QLatin1Char('#'));
    const bool twoParts = parts.size() > 1;
    if (twoParts)
        line = parts[0] + QLatin1Char('#') + parts[1];
    text += QLatin1Char('#');
    if (winner == other || twoParts)
        text += CGameInPlay::HighlightMark();
    text += line;
    return text;
}
