#include "core/database/CRandom.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/league/CPenaltyType.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/text/PbpPhrases.h"

#include <algorithm>

// A referee's call: usually against the side without the puck, sometimes
// against a hot-head of the side that has it. A minor, a double minor or a
// major, perhaps with a misconduct, perhaps an ejection after a major.

namespace CSimPenaltyLocal
{
// The kinds of call, as the box knows them.
using PenaltyKind = CSim::PenaltyKind;
constexpr auto PenaltyMinor = CSim::PenaltyMinor;
constexpr auto PenaltyMajor = CSim::PenaltyMajor;
constexpr auto PenaltyMisconduct = CSim::PenaltyMisconduct;
constexpr auto PenaltyGameMisconduct = CSim::PenaltyGameMisconduct;
constexpr auto PenaltyFightingMajor = CSim::PenaltyFightingMajor;
constexpr auto PenaltyDoubleMinor = CSim::PenaltyDoubleMinor;
constexpr int kPenaltyNoType = 9999;
constexpr double kPenaltyDefaultFights = 0.4;

int PenaltyRoll()
{
    return static_cast<int>(g_Random.NextReal() * 100 + 1);
}

int PenaltyAttr(const CPlayer* p, int attribute)
{
    return p->GetGameAttribute(attribute);
}

QString PenaltyLengthWords(int minutes)
{
    switch (minutes)
    {
    case 2:
        return CSim::tr("two minute minor ");
    case 4:
        return CSim::tr("four minute double minor ");
    case 5:
        return CSim::tr("five minute major ");
    default:
        return QString();
    }
}
} // namespace CSimPenaltyLocal

using namespace CSimPenaltyLocal;

CSkaterGameEntry CSim::PenaltyCredit(int kind, int minutes)
{
    CSkaterGameEntry credit;
    const bool usual = minutes == kPenaltyNoType;
    const bool counts = usual || minutes > 0;
    auto setMinutes = [&](int usualMinutes)
    { credit.m_iPenaltyMinutes = static_cast<uint16_t>(usual ? usualMinutes : minutes); };
    switch (kind)
    {
    case PenaltyMinor:
        setMinutes(2);
        credit.m_iMinorPenalties = counts ? 1 : 0;
        break;
    case PenaltyDoubleMinor:
        setMinutes(4);
        credit.m_iMinorPenalties = counts ? 1 : 0;
        break;
    case PenaltyMajor:
        setMinutes(5);
        credit.m_iMajorPenalties = counts ? 1 : 0;
        break;
    case PenaltyMisconduct:
        setMinutes(10);
        credit.m_iMisconducts = counts ? 1 : 0;
        break;
    case PenaltyGameMisconduct:
        setMinutes(10);
        credit.m_iGameMisconducts = counts ? 1 : 0;
        break;
    case PenaltyFightingMajor:
        setMinutes(5);
        credit.m_iMajorPenalties = 1;
        credit.m_iFights = 1;
        break;
    default:
        break;
    }
    return credit;
}

QString CSim::PenaltyAnnouncement(const CPenaltyType& type, const CPlayer* player)
{
    // An English name reads in lower case within the sentence; a translated
    // one is written as its language writes it there.
    const QString name = type.ShownName();
    return tr("We have a %1penalty to %2 for %3.")
        .arg(PenaltyLengthWords(type.m_iMinutes), player->GetLastName(),
             name == type.m_sName ? name.toLower() : name);
}

QString CSim::HandlePenalty(int a)
{
    CGameInPlay& g = m_Play;
    if (!g.defender)
        return tr("No Defender - no Penalty");
    ++g.stepSeconds;
    if (PenaltyRoll() > 100)
        return QString();
    PenaltyRoll(); // the referee looks twice; the second look changes nothing

    // Who is called: a hot-head of the side with the puck loses his temper, or
    // the side without it is caught.
    int s = 1 - a;
    CPlayer* offender = nullptr;
    const CPlayer* calmest = PickLowestTemperamentPlayer(a);
    const int temper = PenaltyRoll();
    if (calmest && 20 - PenaltyAttr(calmest, CPlayer::AttrTemperament) >= temper)
    {
        s = a;
        offender = PickHotheadPlayer(a);
    }
    else
        offender = PickPenalizedPlayer(s, g.defender);
    if (!offender)
    {
        LogLine(QStringLiteral("CSim::HandlePenalty - offender -> NULL "));
        return QString();
    }

    const double dirty = std::max(0.0, (20.0 - PenaltyAttr(offender, CPlayer::AttrSportmanship)) / 20.0);
    const bool major = dirty * 1.4 > PenaltyRoll();
    bool ejected = false, misconduct = false;
    if (major)
        ejected = g_Random.NextReal() < 0.1;
    else
    {
        const double fights =
            g.league ? g.league->m_adEngineAverages[CLeague::EngineFightsPerGame] : kPenaltyDefaultFights;
        misconduct = (fights - 0.32 + 5) * dirty > PenaltyRoll();
    }

    // The referees call different infractions on a power play than at even strength.
    const int column = g.EvenStrengthPlay() ? 0 : g.OnPowerPlay(a) ? 2 : 1;
    int kind = major ? PenaltyMajor : PenaltyMinor;
    int typeId = g.league
                     ? g.league->ChoosePenaltyType(static_cast<uint16_t>(kind), static_cast<uint16_t>(column))
                     : kPenaltyNoType;
    const CPenaltyType* type = GetPenaltyType(typeId);
    if (type && !major && !misconduct && type->m_sName == QLatin1String("Hi-Sticking") &&
        g_Random.NextReal() <= 0.15)
    {
        // Drawing blood makes it a double minor.
        kind = PenaltyDoubleMinor;
        typeId = g.league->ChoosePenaltyType(PenaltyDoubleMinor, 0);
        type = GetPenaltyType(typeId);
    }
    if (type)
        kind = type->m_iClass;
    else
        typeId = kPenaltyNoType;

    // A player who gets a misconduct or is thrown out leaves his minor or major
    // to a team-mate to serve; without one on the ice he serves it himself.
    CPlayer* server = misconduct || ejected ? PickWeakestForward(s, offender) : nullptr;

    QString text;
    if (g.commentary)
    {
        text = PbpPenaltyCallPhrase(g.game, nullptr);
        if (type)
            text += QLatin1Char('#') + PenaltyAnnouncement(*type, offender);
        if (misconduct)
            text += QLatin1Char('#') + tr("Looks like there is an additional Misconduct penalty.");
        if (ejected)
            text += QLatin1Char('#') + tr("%1 is out of the game!").arg(offender->GetLastName());
        text += QLatin1Char('#') + tr("And we'll have a faceoff.");
    }

    g.zone = StoppageFaceoffZone();
    g.phase = CGameInPlay::PhaseFaceoff;
    g.penaltyStoppage = true;

    g.eventState = PenaltyCredit(kind, type ? type->m_iCode : kPenaltyNoType);
    WritePenaltyEvent(offender, s, typeId, server ? server->GetId() : -1);
    if (misconduct || ejected)
    {
        const int extraKind = misconduct ? PenaltyMisconduct : PenaltyGameMisconduct;
        const int extraId =
            g.league ? g.league->ChoosePenaltyType(static_cast<uint16_t>(extraKind), 0) : kPenaltyNoType;
        const CPenaltyType* extra = GetPenaltyType(extraId);
        g.eventState =
            PenaltyCredit(extra ? extra->m_iClass : extraKind, extra ? extra->m_iCode : kPenaltyNoType);
        WritePenaltyEvent(offender, s, extra ? extraId : kPenaltyNoType, -1);
        // The clock sends him off for the misconduct or for the rest of the game,
        // whatever the league calls the extra penalty.
        (misconduct ? g.misconducts : g.ejections).append(offender);
        AddPenaltyRecord(s, 0, (server ? server : offender)->GetId(), type, offender->GetId());
    }
    else
        AddPenaltyRecord(s, 0, offender->GetId(), type, -1);
    return text;
}
