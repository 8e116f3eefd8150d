/*
 * Gives an injury's name and description in the player's language, falling back to the stored
 * English text when there is no translation. The member functions pass a stored string to one
 * helper, which looks it up through Qt under the context "CInjuryType" and answers with an empty
 * string for "nothing found"; each caller then picks its own fallback. The word table is not read
 * at run time: it marks the strings so that Qt's translation tools collect them under that same
 * context. Nothing is cached, so a translator installed or removed later takes effect at the next
 * call.
 */
#include "core/database/CInjuryType.h"

#include <QCoreApplication>

namespace InjuryNamesLocal
{
// The names and descriptions of the shipped injuries, named here for the
// translators; the file's English words stay the key.
[[maybe_unused]] const char* const kShippedWords[] = {
    QT_TRANSLATE_NOOP("CInjuryType", "Bruised Thigh"),
    QT_TRANSLATE_NOOP("CInjuryType", "a bruised thigh"),
    QT_TRANSLATE_NOOP("CInjuryType", "Bruised Hand"),
    QT_TRANSLATE_NOOP("CInjuryType", "a bruised hand"),
    QT_TRANSLATE_NOOP("CInjuryType", "Bruised Foot"),
    QT_TRANSLATE_NOOP("CInjuryType", "a bruised foot from a blocked shot"),
    QT_TRANSLATE_NOOP("CInjuryType", "Pulled Muscle"),
    QT_TRANSLATE_NOOP("CInjuryType", "a pulled muscle in his leg"),
    QT_TRANSLATE_NOOP("CInjuryType", "Groin Strain"),
    QT_TRANSLATE_NOOP("CInjuryType", "a strained groin"),
    QT_TRANSLATE_NOOP("CInjuryType", "Hamstring Strain"),
    QT_TRANSLATE_NOOP("CInjuryType", "a strained hamstring"),
    QT_TRANSLATE_NOOP("CInjuryType", "Hip Flexor Strain"),
    QT_TRANSLATE_NOOP("CInjuryType", "a strained hip flexor"),
    QT_TRANSLATE_NOOP("CInjuryType", "Sprained Knee"),
    QT_TRANSLATE_NOOP("CInjuryType", "a sprained knee"),
    QT_TRANSLATE_NOOP("CInjuryType", "High Ankle Sprain"),
    QT_TRANSLATE_NOOP("CInjuryType", "a high ankle sprain"),
    QT_TRANSLATE_NOOP("CInjuryType", "Sprained Ankle"),
    QT_TRANSLATE_NOOP("CInjuryType", "a sprained ankle"),
    QT_TRANSLATE_NOOP("CInjuryType", "Torn MCL"),
    QT_TRANSLATE_NOOP("CInjuryType", "a torn medial collateral ligament"),
    QT_TRANSLATE_NOOP("CInjuryType", "Ruptured Achilles Tendon"),
    QT_TRANSLATE_NOOP("CInjuryType", "a ruptured Achilles tendon"),
    QT_TRANSLATE_NOOP("CInjuryType", "Torn ACL"),
    QT_TRANSLATE_NOOP("CInjuryType", "a torn anterior cruciate ligament"),
    QT_TRANSLATE_NOOP("CInjuryType", "Torn Hip Labrum"),
    QT_TRANSLATE_NOOP("CInjuryType", "a torn labrum in his hip"),
    QT_TRANSLATE_NOOP("CInjuryType", "Broken Foot"),
    QT_TRANSLATE_NOOP("CInjuryType", "a broken foot"),
    QT_TRANSLATE_NOOP("CInjuryType", "Broken Leg"),
    QT_TRANSLATE_NOOP("CInjuryType", "a broken leg"),
    QT_TRANSLATE_NOOP("CInjuryType", "Knee Contusion"),
    QT_TRANSLATE_NOOP("CInjuryType", "a knee contusion"),
    QT_TRANSLATE_NOOP("CInjuryType", "Sore Wrist"),
    QT_TRANSLATE_NOOP("CInjuryType", "a sore wrist"),
    QT_TRANSLATE_NOOP("CInjuryType", "Broken Hand"),
    QT_TRANSLATE_NOOP("CInjuryType", "a broken hand"),
    QT_TRANSLATE_NOOP("CInjuryType", "Broken Finger"),
    QT_TRANSLATE_NOOP("CInjuryType", "a broken finger"),
    QT_TRANSLATE_NOOP("CInjuryType", "Broken Wrist"),
    QT_TRANSLATE_NOOP("CInjuryType", "a broken wrist"),
    QT_TRANSLATE_NOOP("CInjuryType", "Sprained Wrist"),
    QT_TRANSLATE_NOOP("CInjuryType", "a sprained wrist"),
    QT_TRANSLATE_NOOP("CInjuryType", "Elbow Injury"),
    QT_TRANSLATE_NOOP("CInjuryType", "an elbow injury"),
    QT_TRANSLATE_NOOP("CInjuryType", "Separated Shoulder"),
    QT_TRANSLATE_NOOP("CInjuryType", "a separated shoulder"),
    QT_TRANSLATE_NOOP("CInjuryType", "Dislocated Shoulder"),
    QT_TRANSLATE_NOOP("CInjuryType", "a dislocated shoulder"),
    QT_TRANSLATE_NOOP("CInjuryType", "Torn Shoulder Labrum"),
    QT_TRANSLATE_NOOP("CInjuryType", "a torn labrum in his shoulder"),
    QT_TRANSLATE_NOOP("CInjuryType", "Broken Collarbone"),
    QT_TRANSLATE_NOOP("CInjuryType", "a broken collarbone"),
    QT_TRANSLATE_NOOP("CInjuryType", "Bruised Ribs"),
    QT_TRANSLATE_NOOP("CInjuryType", "bruised ribs"),
    QT_TRANSLATE_NOOP("CInjuryType", "Cracked Ribs"),
    QT_TRANSLATE_NOOP("CInjuryType", "cracked ribs"),
    QT_TRANSLATE_NOOP("CInjuryType", "Back Spasms"),
    QT_TRANSLATE_NOOP("CInjuryType", "back spasms"),
    QT_TRANSLATE_NOOP("CInjuryType", "Abdominal Strain"),
    QT_TRANSLATE_NOOP("CInjuryType", "an abdominal strain"),
    QT_TRANSLATE_NOOP("CInjuryType", "Sports Hernia"),
    QT_TRANSLATE_NOOP("CInjuryType", "a sports hernia"),
    QT_TRANSLATE_NOOP("CInjuryType", "Facial Cut"),
    QT_TRANSLATE_NOOP("CInjuryType", "a cut to the face"),
    QT_TRANSLATE_NOOP("CInjuryType", "Concussion"),
    QT_TRANSLATE_NOOP("CInjuryType", "a concussion"),
    QT_TRANSLATE_NOOP("CInjuryType", "Severe Concussion"),
    QT_TRANSLATE_NOOP("CInjuryType", "a severe concussion"),
    QT_TRANSLATE_NOOP("CInjuryType", "Post-Concussion Syndrome"),
    QT_TRANSLATE_NOOP("CInjuryType", "post-concussion syndrome"),
    QT_TRANSLATE_NOOP("CInjuryType", "Broken Nose"),
    QT_TRANSLATE_NOOP("CInjuryType", "a broken nose"),
    QT_TRANSLATE_NOOP("CInjuryType", "Broken Jaw"),
    QT_TRANSLATE_NOOP("CInjuryType", "a broken jaw"),
    QT_TRANSLATE_NOOP("CInjuryType", "Eye Injury"),
    QT_TRANSLATE_NOOP("CInjuryType", "an eye injury"),
    QT_TRANSLATE_NOOP("CInjuryType", "Neck Strain"),
    QT_TRANSLATE_NOOP("CInjuryType", "a strained neck"),
    QT_TRANSLATE_NOOP("CInjuryType", "Upper-Body Injury"),
    QT_TRANSLATE_NOOP("CInjuryType", "an upper-body injury"),
    QT_TRANSLATE_NOOP("CInjuryType", "Lower-Body Injury"),
    QT_TRANSLATE_NOOP("CInjuryType", "a lower-body injury"),
    QT_TRANSLATE_NOOP("CInjuryType", "Undisclosed Injury"),
    QT_TRANSLATE_NOOP("CInjuryType", "an undisclosed injury"),
    QT_TRANSLATE_NOOP("CInjuryType", "Spinal Injury"),
    QT_TRANSLATE_NOOP("CInjuryType", "a career-threatening spinal injury"),
    QT_TRANSLATE_NOOP("CInjuryType", "Shattered Knee"),
    QT_TRANSLATE_NOOP("CInjuryType", "a knee injury that threatens his career"),
    QT_TRANSLATE_NOOP("CInjuryType", "Career-Threatening Concussion"),
    QT_TRANSLATE_NOOP("CInjuryType", "a concussion that threatens his career"),
    QT_TRANSLATE_NOOP("CInjuryType", "Illness"),
    QT_TRANSLATE_NOOP("CInjuryType", "an illness"),
    QT_TRANSLATE_NOOP("CInjuryType", "Flu"),
    QT_TRANSLATE_NOOP("CInjuryType", "the flu"),
    QT_TRANSLATE_NOOP("CInjuryType", "Food Poisoning"),
    QT_TRANSLATE_NOOP("CInjuryType", "food poisoning"),
    QT_TRANSLATE_NOOP("CInjuryType", "Stiff Back"),
    QT_TRANSLATE_NOOP("CInjuryType", "a stiff back from practice"),
    QT_TRANSLATE_NOOP("CInjuryType", "Twisted Ankle"),
    QT_TRANSLATE_NOOP("CInjuryType", "an ankle he twisted in practice"),
    QT_TRANSLATE_NOOP("CInjuryType", "Sore Knee"),
    QT_TRANSLATE_NOOP("CInjuryType", "a sore knee"),
    QT_TRANSLATE_NOOP("CInjuryType", "Mononucleosis"),
    QT_TRANSLATE_NOOP("CInjuryType", "mononucleosis"),
    QT_TRANSLATE_NOOP("CInjuryType", "Knee Surgery"),
    QT_TRANSLATE_NOOP("CInjuryType", "a knee that needs surgery"),
    QT_TRANSLATE_NOOP("CInjuryType", "Shoulder Surgery"),
    QT_TRANSLATE_NOOP("CInjuryType", "a shoulder that needs surgery"),
    QT_TRANSLATE_NOOP("CInjuryType", "Hip Surgery"),
    QT_TRANSLATE_NOOP("CInjuryType", "a hip that needs surgery"),
    QT_TRANSLATE_NOOP("CInjuryType", "Heart Condition"),
    QT_TRANSLATE_NOOP("CInjuryType", "a heart condition"),
};

// The text in the player's language; empty when the language has no word for it.
QString Translated(const QString& english)
{
    // An empty text skips the lookup and gives the same empty answer as a missing translation, so
    // callers have one case to test.
    if (english.isEmpty())
        return QString();
    // The bytes need a named variable: constData() points into this array, which has to live until
    // the lookup has read it. Qt reads the source text as UTF-8, hence toUtf8().
    const QByteArray key = english.toUtf8();
    // The context has to match the one in the table above letter for letter, and so does the text,
    // capitals included: "Flu" and "the flu" are separate entries. A text from the data that the
    // table lacks can still be looked up, but finds something only if a loaded translation has it
    // under this context.
    const QString shown = QCoreApplication::translate("CInjuryType", key.constData());
    // Qt hands back the source text when no translator knows it, so equality is the sign of a
    // miss. A translation spelled exactly like the English therefore counts as a miss too.
    return shown == english ? QString() : shown;
}
} // namespace InjuryNamesLocal

using namespace InjuryNamesLocal;

// Never empty unless the stored name is: a miss returns m_sName unchanged, with its capitals.
QString CInjuryType::ShownName() const
{
    const QString shown = Translated(m_sName);
    return shown.isEmpty() ? m_sName : shown;
}

// Tells a caller whether ShownName() would return something other than the stored English. It is
// false for an empty name, with no translator loaded, and for a translation identical to the
// English.
bool CInjuryType::HasShownName() const
{
    return !Translated(m_sName).isEmpty();
}

// For use in the middle of a sentence. A translation keeps the case its translator gave it, since
// some languages, such as German, capitalise nouns there; only the English fallback is lowered.
QString CInjuryType::ShownDescription() const
{
    const QString shown = Translated(m_sDescription);
    // The file writes its descriptions in lower case for the inside of a sentence.
    return shown.isEmpty() ? m_sDescription.toLower() : shown;
}

// The form that opens a sentence. It looks up the same key as ShownDescription(), so translators
// supply one text for both, and the capital is made here.
QString CInjuryType::ShownDescriptionCapital() const
{
    QString shown = Translated(m_sDescription);
    // The fallback is a stored field of its own, returned as it stands; m_sDescription serves only
    // as the key here. This return also guards the indexing below, which needs at least one
    // character.
    if (shown.isEmpty())
        return m_sDescriptionCapital;
    // Only the first character changes: "eine geprellte Hand" becomes "Eine geprellte Hand". The
    // string is a local copy, so neither the translation nor the record is altered.
    shown[0] = shown[0].toUpper();
    return shown;
}
