#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The English a player of another language still meets on a screen: every
// text a visible widget shows (labels, buttons, headings, tabs, drop-down
// items, list rows, tool tips) whose words include an interface word that
// is English and nowhere used in that language's translations. Names of the
// world (clubs, people, leagues, places) and the shared abbreviations pass.
namespace census
{
QStringList EnglishLeft(QWidget* window, const QString& screen, const QString& language);
// The words of a text as the check reads them, folded to lower case.
QStringList Words(const QString& text);
} // namespace census
