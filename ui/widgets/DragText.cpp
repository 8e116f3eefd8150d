/*
 * Builds, recognises and reads the text that drags carry, and starts the drags themselves. RunDrag
 * packs the text with the process mark through MakeMimeData; on the receiving side IsOwnDrag
 * compares that mark before a drag is accepted. The readers only parse text, so checking the mark
 * is left to their caller.
 */
#include "ui/widgets/DragText.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QStringList>
#include <QWidget>

namespace DragTextFileLocal
{
std::function<void(QDrag*)>& Runner()
{
    static std::function<void(QDrag*)> runner;
    return runner;
}

QByteArray OwnMark()
{
    return QByteArray::number(QCoreApplication::applicationPid());
}
} // namespace DragTextFileLocal

QMimeData* DragText::MakeMimeData(const QString& text)
{
    auto* data = new QMimeData();
    data->setText(text);
    data->setData(QString::fromLatin1(kOwnFormat), DragTextFileLocal::OwnMark());
    return data;
}

bool DragText::IsOwnDrag(const QMimeData* data)
{
    return data && data->hasFormat(QString::fromLatin1(kTextFormat)) &&
           data->data(QString::fromLatin1(kOwnFormat)) == DragTextFileLocal::OwnMark();
}

std::optional<DragText::PlayerDrop> DragText::ReadPlayerDrop(const QString& text)
{
    const QStringList fields = text.split(QLatin1Char('/'));
    // More than three fields would overrun the array below.
    if (fields.size() > 3)
        return std::nullopt;
    int values[3] = {0, 0, 0};
    for (int i = 0; i < fields.size(); ++i)
    {
        // Only the later fields may be empty: "5//3" reads as 5, 0, 3, but an empty text or "/17"
        // is refused.
        if (i > 0 && fields.at(i).isEmpty())
            continue;
        bool ok = false;
        values[i] = fields.at(i).toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (values[2] < 0 || values[2] > 0xFFFF)
        return std::nullopt;
    return PlayerDrop{values[0], values[1], static_cast<uint16_t>(values[2])};
}

std::optional<uint16_t> DragText::ReadPositionDrop(const QString& text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < 0 || value > 0xFFFF)
        return std::nullopt;
    return static_cast<uint16_t>(value);
}

bool DragText::ShouldStartDrag(Qt::MouseButtons held, bool enabled, const QPoint& position,
                               const QPoint& start)
{
    if (held != Qt::LeftButton || !enabled)
        return false;
    // Horizontal and vertical distance are added: 6 across and 4 down make 10.
    return (position - start).manhattanLength() >= QApplication::startDragDistance();
}

void DragText::RunDrag(QWidget* source, const QString& text, QDrag*& drag, QMimeData*& data)
{
    // Both pointers are stored before the drag runs, so the caller's members are already set
    // during it. The drag takes ownership of the data.
    drag = new QDrag(source);
    data = MakeMimeData(text);
    drag->setMimeData(data);
    if (DragTextFileLocal::Runner())
        DragTextFileLocal::Runner()(drag);
    else
        drag->exec(Qt::CopyAction);
}

void DragText::SetDragRunner(std::function<void(QDrag*)> runner)
{
    DragTextFileLocal::Runner() = std::move(runner);
}

void DragText::AcceptOwnDrag(QDragEnterEvent* event)
{
    if (IsOwnDrag(event->mimeData()))
        event->acceptProposedAction();
}
