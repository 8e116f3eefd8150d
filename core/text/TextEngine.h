#pragma once

// The phrase store of the open game, made from the text-template file when a game
// is opened and freed when it closes.
class TextEngine
{
public:
    virtual ~TextEngine() = default;
};

extern TextEngine* g_pTextEngine;
