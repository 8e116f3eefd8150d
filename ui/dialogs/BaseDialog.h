#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The frame of the game's dialogs: a child of the screen manager that covers
// the whole window, so nothing beneath can be clicked while it is shown, with
// a box of the given size ("PopupBg") in the middle, an optional heading and
// the CANCEL, OK and HELP buttons at the box's bottom. A button exists only
// for a non-empty string, but always reads the frame's own word. The frame's
// widgets and those of the dialogs built on it are children of the box.
// Escape anywhere in a dialog with CANCEL acts as CANCEL.
class BaseDialog : public QWidget
{
    Q_OBJECT
public:
    BaseDialog(QWidget* parent, int width, int height, const QString& title, const QString& displayText,
               const QString& okButton, const QString& cancelButton, const QString& helpButton);

    QLabel* Frame() const { return m_pBox; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }
    QPushButton* HelpButton() const { return m_pHelp; }
    const QString& DisplayText() const { return m_sDisplayText; }

    // The box's left edge in a window of that width: centred on a wide
    // window; a narrow one sets it off by the box's height.
    static int BoxX(int windowWidth, int width, int height);

signals:
    void closeDialog();

public slots:
    virtual void cancelReactionSlot();
    virtual void okReactionSlot();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

    QLabel* m_pBox = nullptr;

private:
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pHelp = nullptr;
    QString m_sDisplayText;
};
