#include "ui/dialogs/ProgressDialog.h"

#include "core/database/ShellServices.h"

#include <QLabel>
#include <QProgressBar>

ProgressDialog::ProgressDialog(QWidget* parent, int max, int width, int height)
    : BaseDialog(parent, width, height, QString(), QString(), QString(), QString(), QString())
{
    const QRect frame = FrameRect();
    auto* header = new QLabel(tr("Please Wait ..."), this);
    header->setObjectName(QStringLiteral("dialog_header"));
    header->setAlignment(Qt::AlignCenter);
    header->setGeometry(frame.x(), frame.y(), frame.width(), 34);

    m_pStatus = new QLabel(this);
    m_pStatus->setObjectName(QStringLiteral("progress_status"));
    m_pStatus->setAlignment(Qt::AlignCenter);
    m_pStatus->setGeometry(frame.x() + 20, frame.y() + 50, frame.width() - 40, 24);

    m_pBar = new QProgressBar(this);
    m_pBar->setObjectName(QStringLiteral("progress_bar"));
    m_pBar->setRange(0, max);
    m_pBar->setValue(0);
    m_pBar->setTextVisible(false);
    m_pBar->setGeometry(frame.x() + 30, frame.y() + 84, frame.width() - 60, 18);

    m_pHint = new QLabel(g_strCurrentHint, this);
    m_pHint->setObjectName(QStringLiteral("hint_text"));
    m_pHint->setWordWrap(true);
    m_pHint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pHint->setGeometry(frame.x() + 30, frame.y() + 120, frame.width() - 60, frame.height() - 136);
}

void ProgressDialog::Update(int step, const QString& desc)
{
    m_pBar->setValue(step);
    m_pStatus->setText(desc);
    m_pHint->setText(g_strCurrentHint);
}
