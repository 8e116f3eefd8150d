/*
 * Builds a status line, a progress bar and a hint once, then refreshes all three whenever the code
 * doing the work calls UpdateProgress.
 */
#include "ui/dialogs/ProgressDialog.h"

#include "core/database/ShellServices.h"

#include <QLabel>
#include <QProgressBar>

ProgressDialog::ProgressDialog(QWidget* parent, int max, int width, int height)
    : BaseDialog(parent, width, height, QString(), QString(), QString(), QString(), QString())
{
    auto* header = new QLabel(tr("Please Wait ..."), m_pBox);
    header->setObjectName(QStringLiteral("dialog_header"));
    header->setGeometry(20, 5, 120, 33);

    m_pStatus = new QLabel(m_pBox);
    m_pStatus->setTextFormat(Qt::PlainText);
    m_pStatus->setAlignment(Qt::AlignCenter);
    m_pStatus->setGeometry(10, 85, 540, 30);

    m_pBar = new QProgressBar(m_pBox);
    m_pBar->setAlignment(Qt::AlignCenter);
    // Steps should stay within 0 and max, as QProgressBar ignores a value outside its range. A max
    // of 0 turns the bar into a busy indicator.
    m_pBar->setRange(0, max);
    m_pBar->setValue(0);
    m_pBar->setGeometry(20, 115, 540, 30);

    m_pHint = new QLabel(g_strCurrentHint, m_pBox);
    m_pHint->setObjectName(QStringLiteral("hint_text"));
    m_pHint->setWordWrap(true);
    m_pHint->setGeometry(20, 135, 540, 100);
}

void ProgressDialog::UpdateProgress(int step, const QString& desc)
{
    m_pBar->setValue(step);
    m_pStatus->setText(desc);
    // The hint is read from the global again at each step, so a change made during the work shows
    // up.
    m_pHint->setText(g_strCurrentHint);
}
