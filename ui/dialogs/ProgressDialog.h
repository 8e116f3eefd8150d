#pragma once

#include "ui/dialogs/BaseDialog.h"

class QLabel;
class QProgressBar;

// "Please Wait ...": the step of long work, its bar and the current loading
// hint. No buttons: nothing can be clicked while the work runs.
class ProgressDialog : public BaseDialog
{
    Q_OBJECT
public:
    ProgressDialog(QWidget* parent, int max, int width, int height);

    // Sets the bar to the step, the step line to the text and shows the hint
    // that is current now.
    void UpdateProgress(int step, const QString& desc);

    QProgressBar* Bar() const { return m_pBar; }
    QLabel* Status() const { return m_pStatus; }
    QLabel* Hint() const { return m_pHint; }

private:
    QProgressBar* m_pBar = nullptr;
    QLabel* m_pStatus = nullptr;
    QLabel* m_pHint = nullptr;
};
