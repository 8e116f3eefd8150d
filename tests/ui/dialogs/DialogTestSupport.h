#pragma once

#include "core/database/GlobalState.h"

#include <QPushButton>
#include <QWidget>
#include <cstdint>

namespace dialog_test
{
// Sets the main window's size for one test and puts the old one back.
class WindowSize
{
public:
    WindowSize(int width, int height) : m_usWidth(g_usWindowWidth), m_usHeight(g_usWindowHeight)
    {
        g_usWindowWidth = static_cast<uint16_t>(width);
        g_usWindowHeight = static_cast<uint16_t>(height);
    }
    ~WindowSize()
    {
        g_usWindowWidth = m_usWidth;
        g_usWindowHeight = m_usHeight;
    }

private:
    uint16_t m_usWidth;
    uint16_t m_usHeight;
};

// The dialog's button with that object name; null when it has none.
inline QPushButton* Button(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

// True when the dialog draws into a picture of its size.
inline bool Renders(QWidget& dialog)
{
    const QPixmap picture = dialog.grab();
    return !picture.isNull() && picture.size() == dialog.size();
}
} // namespace dialog_test
