#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The frame of the game's dialogs: a child of the screen manager that covers
// the whole window, so nothing beneath can be clicked while it is shown, with
// a frame of the given size in the middle, a heading and up to three buttons.
// A button exists only for a non-empty text.
class BaseDialog : public QWidget
{
    Q_OBJECT
public:
    BaseDialog(QWidget* parent, int width, int height, const QString& title, const QString& displayText,
               const QString& okButton, const QString& cancelButton, const QString& helpButton);

    QLabel* Frame() const { return m_pFrame; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }
    const QString& DisplayText() const { return m_sDisplayText; }

signals:
    void closeDialog();

public slots:
    virtual void okReactionSlot();
    virtual void cancelReactionSlot();

protected:
    // The frame's rectangle in the dialog's coordinates.
    QRect FrameRect() const;
    // Shows the display text word-wrapped between the heading and the buttons.
    QLabel* AddDisplayText();

private:
    QLabel* m_pFrame = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pHelp = nullptr;
    QString m_sDisplayText;
};
