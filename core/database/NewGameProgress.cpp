/*
 * Passes progress to optional callbacks; Open and Update run the progress hook even when their
 * callback is empty.
 */
#include "core/database/NewGameProgress.h"

#include "core/database/ShellServices.h"

void NewGameProgress::Open(int max) const
{
    if (open)
        open(max);
    RunProgressHook();
}

void NewGameProgress::Update(int step, const QString& text) const
{
    if (update)
        update(step, text);
    RunProgressHook();
}

void NewGameProgress::Close() const
{
    if (close)
        close();
}
