#pragma once

#include <QLabel>

// The background of a box on the tactics and lineup screens, with its title in
// the child label "BoxHeaderLabel" across the top. The owner sets the box's
// geometry and style.
class BackgroundLabel : public QLabel
{
    Q_OBJECT
public:
    BackgroundLabel(QWidget* parent, const QString& title);

protected:
    // The title runs across the box's width and no further.
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_pHeader;
};
