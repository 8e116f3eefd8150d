// The entry of a tactic template in "tactic_templates.dat", with the readers of
// its older forms. Files come with saved games and quick-start sets, which a
// player may have made or edited himself: an entry is read whole before the
// template takes it, and its values are brought into their ranges.
#include "core/tactics/CTacticTemplate.h"

#include "core/database/GameStream.h"
#include "core/database/Log.h"

#include <QDataStream>

bool CTacticTemplate::Save(QDataStream& out) const
{
    out << m_sTag << static_cast<int32_t>(m_iId) << m_sName;
    m_Tactics.WriteSettings(out);
    m_Tactics.WriteZones(out);
    out << SituationCode;
    return StreamOk(out);
}

bool CTacticTemplate::Load(QDataStream& in, int version)
{
    CTacticTemplate t;
    if (version >= kTacticTemplatesV3Tag)
        in >> t.m_sTag;
    int32_t id = 0;
    in >> id >> t.m_sName;
    t.m_iId = id;
    t.m_Tactics.ReadSettings(in);
    t.SetDefaultZones();
    t.m_Tactics.ReadZones(in, version < kTacticTemplatesV1ByteZones);
    if (version == kTacticTemplatesV2SituationCode)
    {
        bool unused = false;
        in >> unused;
    }
    if (version >= kTacticTemplatesV2SituationCode)
        in >> t.SituationCode;
    if (!StreamOk(in))
        return false;
    if (const int changed = t.m_Tactics.ClampToRanges())
        LogLine(QStringLiteral("CTacticTemplate::Load - template %1 \"%2\": %3 values out of range were "
                               "brought into range ")
                    .arg(id)
                    .arg(t.m_sName)
                    .arg(changed));
    *this = std::move(t);
    return true;
}

qint64 CTacticTemplate::MinEntryBytes(int version)
{
    // Without the tag and code the least is the id, an empty name and the block.
    if (version < kTacticTemplatesV1ByteZones)
        return kMinEntryBytes + TacticBlock::kZoneBytes;
    return kMinEntryBytes;
}
