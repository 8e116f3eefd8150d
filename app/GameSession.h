#pragma once

class BaseScreen;

// Entering and leaving a game at the screen manager.
namespace GameSession
{
// When the open game has days played since its last save, the end of the
// program asks first whether to save (SAVE, DON'T SAVE, CANCEL) and true is
// returned; false when nothing would be lost and the plain quit question
// follows. An autosave still being written is waited for first; when the
// disk failed it, the failure is shown instead and true is returned.
bool AskToSaveBeforeQuitting(BaseScreen* screens);

// After a load: whether the player must choose his manager at the login
// rather than go on as the saved one, because the game has several human
// managers or one whose login is protected by a password.
bool LoginAsksForManager();
} // namespace GameSession
