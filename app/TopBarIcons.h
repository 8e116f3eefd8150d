#pragma once

#include <QIcon>

// The pictures of the top bar's four small buttons, drawn in the bar's white
// so that they need no files of the skin: back, next, home and search.
namespace TopBarIcons
{
enum Kind
{
    Back,
    Next,
    Home,
    Search
};
QIcon Make(Kind kind);
} // namespace TopBarIcons
