#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QDrag;
class QDragEnterEvent;
class QMimeData;
class QWidget;

// The 16-bit codes of line slots, positions and zones that the labels' signals carry.
using USHORT = uint16_t;

// The plain-text payload of the game's drags and the check that a drop comes
// from this program. Every drag source (the list widgets, the line slots, the
// position markers) makes its data here: besides the text it carries a mark
// with this process's id, so that text dragged in from another program, or a
// mark left by an earlier run, is never read as a player or a position.
namespace DragText
{
inline constexpr const char* kTextFormat = "text/plain";
inline constexpr const char* kOwnFormat = "application/x-rimeholt-drag";

// A new data object with the text and this program's mark.
QMimeData* MakeMimeData(const QString& text);
// True when the data has a text and this program's mark.
bool IsOwnDrag(const QMimeData* data);

// The fields of a "first/player/slot" drag text; a missing field reads as 0,
// a field that is not a number refuses the whole text.
struct PlayerDrop
{
    int first = 0;
    int player = 0;
    uint16_t slot = 0;
};
std::optional<PlayerDrop> ReadPlayerDrop(const QString& text);
// The number of a position marker's text. A text that is not one number (a
// list widget's "0/17", a word) or a number outside 0..65535 is refused.
std::optional<uint16_t> ReadPositionDrop(const QString& text);

// A drag starts once the pointer, with the left button alone held, has moved
// at least the platform's start distance from where the button went down.
bool ShouldStartDrag(Qt::MouseButtons held, bool enabled, const QPoint& position, const QPoint& start);
// Starts a copy drag of the text from the widget and keeps the drag and its
// data in the given members; returns when the drag ends.
void RunDrag(QWidget* source, const QString& text, QDrag*& drag, QMimeData*& data);
// Tests replace how a started drag is run (the platform's drag loop waits for
// the pointer); an empty function restores it.
void SetDragRunner(std::function<void(QDrag*)> runner);
// Accepts the proposed action of a drag of this program's text.
void AcceptOwnDrag(QDragEnterEvent* event);
} // namespace DragText
