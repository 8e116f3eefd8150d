#pragma once

#include <QWidget>

class QLabel;

// "Error": the confirmation's box without picture or button, its line in
// "standartBlue"; a click anywhere closes it.
class ErrorDialog : public QWidget
{
    Q_OBJECT
public:
    explicit ErrorDialog(QWidget* parent, const QString& text = QString());

    QString Text() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_pLine = nullptr;
};
