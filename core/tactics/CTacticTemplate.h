#pragma once

#include "core/database/FileVersions.h"
#include "core/tactics/TacticBlock.h"

#include <QString>
#include <cstdint>

class QDataStream;

// A named, stored set of tactics. The user applies one to his club on the
// tactics screen; the in-game coach switches a computer-run club to one whose
// situation code suits the score and the run of play. Templates belong to the
// open game ("tactic_templates.dat"); a template's id is its index in the list.
class CTacticTemplate
{
public:
    static constexpr int kFileVersion = kTacticTemplatesFileVersion;
    static constexpr uint16_t kNoSituation = 11;
    // A stored entry: tag, id, name, 123 settings, 4,608 zone bytes, code.
    static constexpr qint64 kMinEntryBytes = 4 + 4 + 2 * TacticBlock::kSettings + TacticBlock::kZoneBytes;
    static QString FormatTag() { return QStringLiteral("rmh2_tactic_template"); }

    CTacticTemplate();

    int m_iId = 0;
    QString m_sName;
    // The game situation the template suits (0..10, see MatchesSituation); 11 none,
    // which the tactics screen lists for the user.
    uint16_t SituationCode = kNoSituation;
    QString m_sTag = FormatTag();
    TacticBlock m_Tactics = TacticBlock::TemplateDefaults();

    void SetDefaultZones() { m_Tactics.SetDefaultZones(); }

    // Whether the template suits a score class (0 far behind, 1 behind, 2 ahead,
    // 3 far ahead, 4 close) and a strength class (0..2; -1 ignores it).
    bool MatchesSituation(uint16_t scoreClass, int strengthClass) const;

    // A club's tactics take the template's whole block, zone tables included;
    // its name, id and situation code stay with the template.
    void ApplyTo(TacticBlock& clubTactics) const;
    // A new template of a club's tactics at the end of the open game's list,
    // named "Template <id>", for no situation of the coach's.
    static CTacticTemplate* AddFromClub(const TacticBlock& clubTactics);

    // --- Stored entry (CTacticTemplate_File.cpp) ---
    // Writes one entry in the current form.
    bool Save(QDataStream& out) const;
    // Reads one entry of the file's version, all or nothing: a short or damaged
    // entry gives false and leaves the template as it was. Values outside their
    // ranges are brought back into them with one log line.
    bool Load(QDataStream& in, int version = kFileVersion);
    // The least an entry of that version takes in a file.
    static qint64 MinEntryBytes(int version);
};
